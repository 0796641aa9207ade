/*
 * Turns the decoded record of a room into English phrases for its page. The functions build on
 * each other: places become "(x, y)", lists of places are joined, and the phrases about hidden
 * cells and triggers are put together from these and the tile names. They return new strings and
 * keep no state. Most results are fragments in lower case, which the page makes into sentences
 * with capitalised and ended_sentence.
 */
#include "vaultatlas/dungeon_pages/room_words.h"

#include <cctype>
#include <cstdio>

#include "dungeon/figure_tiles.h"
#include "dungeon/sheet_layout.h"
#include "vaultatlas/dungeon_pages/room_census.h"

namespace {

// The table is indexed row first, [y][x], while a place holds x first. Places come out in reading
// order: (6, 2) before (0, 3).
std::vector<RoomPlace> hidden_places(const RoomRecord& record)
{
    std::vector<RoomPlace> places;
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x)
            if (record.hidden[y][x])
                places.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    return places;
}

}  // namespace

std::string capitalised(std::string words)
{
    // toupper is undefined for negative values, which a plain char may hold for bytes above 127;
    // the inner cast rules that out.
    if (!words.empty())
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

bool in_room(RoomPlace place)
{
    return place.x < room_cells && place.y < room_cells;
}

int changed_places(const RoomTrigger& trigger, RoomPlace places[2])
{
    int count = 0;
    // Comparing with places[0] is enough because at most two places are kept. It is read only once
    // count is above 0. Changed cells (3, 3) and (3, 3) give one place.
    for (RoomPlace place : trigger.changed)
        if (in_room(place) && (count == 0 || place.x != places[0].x || place.y != places[0].y))
            places[count++] = place;
    return count;
}

std::string place_words(RoomPlace place)
{
    // Coordinates of up to three digits fit: "(255, 255)" takes 10 characters and the terminator.
    char words[16];
    std::snprintf(words, sizeof words, "(%d, %d)", place.x, place.y);
    return words;
}

std::string listed_words(const std::vector<std::string>& parts, const char* last_joint)
{
    std::string words;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Starting from a std::string lets + join the pieces, which two plain literals could not
        // do.
        if (i > 0)
            words += i + 1 == parts.size() ? std::string(" ") + last_joint + " " : ", ";
        words += parts[i];
    }
    return words;
}

std::string unit_words(const RoomUnit& unit, const TileNames* names)
{
    // A random monster is settled first and gets one shared name. Other monsters go by the first
    // tile of their kind, so the frame stored in the record does not change the name. Callers have
    // to leave out empty units themselves.
    if (unit.kind == UnitKind::random_monster)
        return random_monster_name;
    if (unit.kind == UnitKind::monster)
        return tile_name(names, first_figure_tile + unit.monster_kind * tiles_per_figure);
    return tile_name(names, unit.tile);
}

int hidden_cell_count(const RoomRecord& record)
{
    return static_cast<int>(hidden_places(record).size());
}

std::string hidden_cells_words(const RoomRecord& record)
{
    const std::vector<RoomPlace> places = hidden_places(record);
    if (places.empty())
        return "";
    std::vector<std::string> cells;
    for (RoomPlace place : places)
        cells.push_back(place_words(place));
    if (places.size() == 1)
        return "a hidden cell, at " + cells[0] + ": the pictures do not show what stands on it";
    return std::to_string(places.size()) + " hidden cells, at " + listed_words(cells) +
           ": the pictures do not show what stands on them";
}

std::string hidden_units_words(const RoomRecord& record, const TileNames* names)
{
    std::string words;
    for (const RoomUnit& unit : record.units) {
        // The order of the tests matters: in_room has to hold before the place may index the
        // hidden table, or the read would fall outside it.
        if (unit.kind == UnitKind::empty || !in_room(unit.place) ||
            !record.hidden[unit.place.y][unit.place.x])
            continue;
        if (!words.empty())
            words += ", ";
        words += unit_words(unit, names) + " at " + place_words(unit.place);
    }
    return words;
}

std::string random_monster_words(const TileNames* names)
{
    std::vector<std::string> choices;
    for (int tile : random_monster_picks)
        choices.push_back(tile_name(names, tile));
    return "When you enter the room, the game picks what each small monster drawn at random "
           "is: " +
           listed_words(choices, "or") + ". The pictures cannot know the pick and show " +
           tile_name(names, first_random_monster_tile) + " in its place.";
}

std::string trigger_words(const RoomTrigger& trigger, const TileNames* names)
{
    RoomPlace places[2];
    const int count = changed_places(trigger, places);
    std::vector<std::string> cells;
    for (int c = 0; c < count; ++c)
        cells.push_back(place_words(places[c]));
    // The plate alone decides between "turns" and "would turn". A plate at (200, 3) reads "a plate
    // at (200, 3), outside the room where nothing can step on it, would turn ...", whose second
    // comma closes the inserted clause.
    const bool fires = in_room(trigger.plate);
    const std::string plate =
        fires ? "a hidden plate at " + place_words(trigger.plate)
              : "a plate at " + place_words(trigger.plate) +
                    ", outside the room where nothing can step on it,";
    // With no changed cell inside the room there is nothing to turn into a tile, so the tile is
    // not named.
    if (cells.empty())
        return plate + (fires ? " changes" : " would change") + " no cell of the room";
    return plate + (fires ? " turns " : " would turn ") + listed_words(cells) + " into " +
           tile_name(names, trigger.tile);
}

std::string changed_cell_words(const RoomTrigger& trigger, const TileNames* names)
{
    const std::string tile = tile_name(names, trigger.tile);
    if (in_room(trigger.plate))
        return "turned into " + tile + " by the hidden plate at " + place_words(trigger.plate);
    return "would be turned into " + tile + " by the plate at " + place_words(trigger.plate) +
           ", which nothing can step on";
}

std::string ended_sentence(const std::string& words)
{
    // Steps back over closing quotes and spaces to find the character that decides, so that a full
    // stop before a quote counts as an end. For "it opens, " the space is passed over and the
    // comma found: the text is cut to "it opens,", loses the comma and gets its stop, "it opens.".
    // Empty words give a lone ".".
    std::size_t end = words.size();
    while (end > 0 && (words[end - 1] == '"' || words[end - 1] == '\'' || words[end - 1] == ' '))
        --end;
    const bool ended = end > 0 && (words[end - 1] == '.' || words[end - 1] == '!' ||
                                   words[end - 1] == '?');
    // Words that have their own end are kept whole, with the quote that follows it.
    std::string sentence = words.substr(0, ended ? words.size() : end);
    while (!ended && !sentence.empty() && (sentence.back() == ',' || sentence.back() == ';' ||
                                           sentence.back() == ':'))
        sentence.pop_back();
    return ended ? sentence : sentence + ".";
}
