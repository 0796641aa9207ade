// The names DATA.OVL keeps in capitals, in the case a reader expects.
#pragma once

#include <string>
#include <string_view>

// Each word begins with a capital and goes on in lower case, but for "of"
// and "the" after the first word: "SKARA BRAE" -> "Skara Brae", "IOLO'S
// HUT" -> "Iolo's Hut", "THE LYCAEUM" -> "The Lycaeum".
std::string reader_case(std::string_view capitals);
