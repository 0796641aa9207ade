/*
 * Builds each label from a name or kind, any remark that applies, and a position. The labels that
 * give a position all get it from position_words, so its form is the same throughout, and sign
 * labels put their text through sign_what first.
 */
#include "vaultatlas/world_pages/world_words.h"

#include "world/sextant.h"

namespace {

const char* const codex_name = "Shrine of the Codex";

// A sign's lines on one line, as a tooltip shows them.
std::string one_line(const std::string& text)
{
    std::string line;
    // "A\nB" becomes "A / B"; a line break at the end leaves a trailing " / ".
    for (char c : text)
        line += c == '\n' ? std::string(" / ") : std::string(1, c);
    return line;
}

std::string sign_what(const SignText* text, bool signs_read)
{
    // Tested before the null check, since a missing text means "no words" only if the file was
    // read.
    if (!signs_read)
        return ", its words unknown without SIGNS.DAT";
    if (text == nullptr)
        return ", no words in SIGNS.DAT";
    if (text->blank_half)
        return ", the blank half of a two-tile sign";
    return std::string(text->runes ? " in runes, \"" : ", \"") + one_line(text->text) + "\"";
}

}  // namespace

std::string position_words(int x, int y)
{
    // The sextant takes bytes, so only 0 to 255 pass unchanged; 256 would wrap to 0 there yet
    // still print as x 256.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return sextant_words(byte(x), byte(y)) + " (x " + std::to_string(x) + ", y " +
           std::to_string(y) + ")";
}

std::string place_label(const Place& place)
{
    const std::string where = place.on_surface ? "" : ", only in the underworld";
    return place.name + ", " + place_kind_word(place.kind) + where + ": " +
           position_words(place.x, place.y);
}

std::string dungeon_below_label(const Place& dungeon)
{
    return dungeon.name + ": its ladder down from level 8 comes out here: " +
           position_words(dungeon.x, dungeon.y);
}

std::string shrine_label(const Shrine& shrine)
{
    const std::string name = "Shrine of " + shrine.virtue + ", mantra " + shrine.mantra + ": ";
    // The fixed text stands in for the position, so no sextant reading is given for a shrine
    // without a place.
    if (!shrine.on_map)
        return name + "not on the map (at x 0, y 0)";
    return name + position_words(shrine.x, shrine.y);
}

std::string codex_label(MapSpot spot)
{
    return std::string(codex_name) + ": " + position_words(spot.x, spot.y);
}

std::string sign_label(MapSpot spot, bool signpost, const SignText* text, bool signs_read)
{
    return std::string(signpost ? "Signpost" : "Sign") + sign_what(text, signs_read) + ": " +
           position_words(spot.x, spot.y);
}
