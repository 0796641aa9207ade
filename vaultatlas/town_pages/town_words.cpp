/*
 * Turns the model of places, figures, signs and passages into English phrases for pages and
 * tooltips. The functions build on each other: figure_label joins who_words with day_words, which
 * goes through day_part_words to spot_words and hour_words. Nothing is stored, and each call
 * returns fresh text, apart from service_name, which returns a pointer into a fixed table. Script
 * texts pass through one_line, so their line breaks do not reach the result.
 */
#include "vaultatlas/town_pages/town_words.h"

#include "vaultatlas/dungeon_pages/room_words.h"
#include "world/towns/figures.h"
#include "world/places.h"

namespace {

struct ServiceLine {
    TalkRole role;
    const char* name;
};

constexpr ServiceLine service_lines[] = {
    {TalkRole::weapons, "Weapons and armour"},
    {TalkRole::tavern, "Tavern"},
    {TalkRole::horses, "Stable"},
    {TalkRole::ships, "Shipwright"},
    {TalkRole::magic, "Reagents and magic"},
    {TalkRole::guild, "Guild"},
    {TalkRole::healer, "Healer"},
    {TalkRole::inn, "Inn"},
};

// False when the levels are unknown, so spot_words then gives the cell alone rather than naming a
// level.
bool several_levels(const TownPlace& place)
{
    return place.levels_known && place.levels.map_count > 1;
}

// The words without a full stop at their end, to be followed by more.
std::string without_stop(std::string words)
{
    // Strips stops and spaces in any mix, so "a tall woman. " becomes "a tall woman". A text of
    // nothing else ends up empty, and who_words then leaves out its comma as well.
    while (!words.empty() && (words.back() == '.' || words.back() == ' '))
        words.pop_back();
    return words;
}

std::string who_words(const TownPerson& person, const TileNames* names,
                      const std::string& given_name)
{
    const std::string kind = figure_kind(person, names);
    const std::string name = person_name(person);
    // The order of the cases matters. Creatures and things without a script go first, the negation
    // of is_person in the page's sections; then a missing name is filled by the given one, or else
    // by the kind. What remains has a name, and so a script, which is why the description can be
    // read below.
    if (person.resident.figure != FigureClass::person && !person.has_script)
        return capitalised(kind) + ", a " + figure_class_word(person.resident.figure);
    if (name.empty() && !given_name.empty())
        return given_name + " (" + kind + "), who " + person_job(person);
    if (name.empty())
        return capitalised(kind) + ", who " + person_job(person);
    const std::string description = without_stop(one_line(person.script.description));
    return name + (description.empty() ? "" : ", " + description) + " (" + kind +
           "). Job: " + one_line(person_job(person));
}

}  // namespace

std::string place_name(const World& world, int place)
{
    // The world's list of places is read only once the overlay is ready; until then the built-in
    // names stand in. The index is not checked here.
    if (world.overlay_state == PartState::ready)
        return world.places[place].name;
    return built_in_place_name(place);
}

std::string spot_words(const TownPlace& place, int x, int y, int level)
{
    std::string words = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (several_levels(place))
        words += ", " + level_name(level);
    return words;
}

std::string hour_words(int hour)
{
    return std::to_string(hour) + ":00";
}

std::string day_part_words(const TownPlace& place, const DayPart& part)
{
    // The hours are not put in order: a part from 21 to 7 runs past midnight and reads "from 21:00
    // to 7:00".
    const std::string hours = part.from_hour == part.to_hour
                                  ? "all day"
                                  : "from " + hour_words(part.from_hour) + " to " +
                                        hour_words(part.to_hour);
    return hours + " at " + spot_words(place, part.x, part.y, part.level);
}

std::string day_words(const TownPlace& place, const ScheduleDay& day)
{
    std::string words;
    for (const DayPart& part : day.parts) {
        if (!words.empty())
            words += "; ";
        words += day_part_words(place, part);
    }
    return words;
}

std::string person_name(const TownPerson& person)
{
    // The script's fields are read only behind has_script; callers take an empty result as the
    // sign to look for a name elsewhere.
    return person.has_script ? one_line(person.script.name) : "";
}

std::string figure_kind(const TownPerson& person, const TileNames* names)
{
    return tile_name(names, person.resident.tile);
}

std::string person_job(const TownPerson& person)
{
    if (person.has_script)
        return one_line(person.script.job);
    return talk_role_words(person.resident.role);
}

const char* service_name(TalkRole role)
{
    // A role missing from the table falls through to null, so callers must test the result before
    // using it as text.
    for (const ServiceLine& line : service_lines)
        if (line.role == role)
            return line.name;
    return nullptr;
}

std::string figure_label(const TownPlace& place, const TownPerson& person,
                         const TileNames* names, const std::string& given_name)
{
    return ended_sentence(who_words(person, names, given_name)) + " " +
           capitalised(day_words(place, person.resident.day)) + ".";
}

std::string one_line(const std::string& text)
{
    // Each line break becomes " / ", so two lines "A" and "B" give "A / B". A break at the very
    // end leaves a trailing " / ".
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += " / ";
        else
            line += c;
    }
    return line;
}

std::string sign_words(const SignText& sign)
{
    if (sign.blank_half)
        return "the blank half of a two-tile sign";
    return std::string(sign.runes ? "sign in runes: \"" : "sign: \"") + one_line(sign.text) +
           "\"";
}

std::string passage_words(const Passage& passage)
{
    // Anything that is neither a stair nor a ladder up is worded as a ladder down. The first
    // landing is read only after the count has been found not to be zero.
    if (passage.kind != PassageKind::stair) {
        const bool up = passage.kind == PassageKind::ladder_up;
        const std::string what = up ? "ladder up" : "ladder down";
        if (passage.landing_count == 0)
            return what + ", leading nowhere: the place has no level " + (up ? "above" : "below");
        return what + " to the " + level_name(passage.landings[0].level);
    }
    if (passage.landing_count == 0)
        return "stairs that lead to no level the map shows: no level above or below holds this "
               "stair at this cell or one cell aside";
    std::string words = "stairs";
    // Each landing's direction comes from comparing levels. A stair at (10, 3) on level 0 that
    // lands at (11, 3) on level 1 reads "up", with "landing one cell aside at (11, 3)"; a second
    // landing on level -1 is joined by " or " and reads "down".
    for (int i = 0; i < passage.landing_count; ++i) {
        const Landing& landing = passage.landings[i];
        words += i == 0 ? " " : " or ";
        words += landing.level > passage.level ? "up" : "down";
        words += " to the " + level_name(landing.level);
        if (landing.x != passage.x || landing.y != passage.y)
            words += ", landing one cell aside at (" + std::to_string(landing.x) + ", " +
                     std::to_string(landing.y) + ")";
    }
    if (passage.landing_count > 1)
        words += " (they fit both levels)";
    return words;
}
