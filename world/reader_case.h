// The names DATA.OVL keeps in capitals, in the case a reader expects; a
// name that holds a small letter (the virtues and mantras, or a place name
// of a patched game) is written as the game keeps it.
#pragma once

#include <string>
#include <string_view>

// Each word begins with a capital and goes on in lower case, but for "of"
// and "the" after the first word: "SKARA BRAE" -> "Skara Brae", "IOLO'S
// HUT" -> "Iolo's Hut", "THE LYCAEUM" -> "The Lycaeum"; "Honesty" and
// "skara brae" stay as they are.
std::string reader_case(std::string_view capitals);
