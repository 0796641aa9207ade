// The words of a room page: cells as (x, y) counted from 0 as in the room
// file, the hidden cells and what stands on them, what a small monster drawn
// at random may be, and what each trigger plate does.
#pragma once

#include <string>
#include <vector>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"

// The words with their first letter in upper case, for a sentence or a term.
std::string capitalised(std::string words);

// Whether a stored place is one of the room's 11 x 11 cells.
bool in_room(RoomPlace place);

// The cells a trigger changes that lie in the room, each once: 0 to 2 of
// them into places.
int changed_places(const RoomTrigger& trigger, RoomPlace places[2]);

// "(4, 5)".
std::string place_words(RoomPlace place);

// "A", "A and B", "A, B and C"; with "or" for choices.
std::string listed_words(const std::vector<std::string>& parts, const char* last_joint = "and");

// A unit by name: "an orc" for every frame of the kind, "a chest", and
// random_monster_name for a unit of 0xEC to 0xEF.
std::string unit_words(const RoomUnit& unit, const TileNames* names);

int hidden_cell_count(const RoomRecord& record);

// "2 hidden cells, at (4, 5) and (6, 5): the pictures do not show what
// stands on them", in the singular for one; empty for none.
std::string hidden_cells_words(const RoomRecord& record);

// "a chest at (4, 5), an orc at (6, 5)": every unit on a hidden cell; empty
// for none.
std::string hidden_units_words(const RoomRecord& record, const TileNames* names);

// Two sentences for a player: "When you enter the room, the game picks what
// each small monster drawn at random is: a giant rat, ... or a skeleton.",
// then what the pictures show in its place.
std::string random_monster_words(const TileNames* names);

// "a hidden plate at (4, 5) turns (3, 3) and (3, 4) into a passage". Changed
// cells outside the room are left out; a plate outside the room never fires
// and "would turn" them. The trigger is present.
std::string trigger_words(const RoomTrigger& trigger, const TileNames* names);

// What happens to a cell the trigger changes: "turned into a passage by the
// hidden plate at (4, 5)", or "would be turned ..." for a plate outside.
std::string changed_cell_words(const RoomTrigger& trigger, const TileNames* names);

// The words as a sentence: with a full stop at their end unless they end
// in one, or in "!" or "?" (before a closing quote or not); a comma,
// semicolon or colon left at their end gives way to the stop.
std::string ended_sentence(const std::string& words);
