// The words of the towns' pages and of the people index, from the model:
// spots on a small map, people with what they do and their days, the cells
// of a level with their ladders, stairs and signs. Cells are (x, y) from
// (0, 0) in the north-west corner, as in the map files.
#pragma once

#include <string>

#include "dungeon/tile_names.h"
#include "world/towns/people.h"
#include "world/sign_text.h"
#include "world/towns/small_maps.h"
#include "world/towns/towns.h"

// The place's name: the game's own where DATA.OVL is read, else the
// built-in one.
std::string place_name(const World& world, int place);

// "(3, 4)", with ", first floor" after it where the place has more than
// one level.
std::string spot_words(const TownPlace& place, int x, int y, int level);

// "21:00".
std::string hour_words(int hour);

// "from 21:00 to 7:00 at (6, 6), first floor", "all day at (6, 6)" for a
// part alone.
std::string day_part_words(const TownPlace& place, const DayPart& part);

// Every part of the day in its order, joined by "; ".
std::string day_words(const TownPlace& place, const ScheduleDay& day);

// The name of the person's script; empty without one.
std::string person_name(const TownPerson& person);

// The figure's tile as LOOK2.DAT names it: "a villager", "a rat".
std::string figure_kind(const TownPerson& person, const TileNames* names);

// The script's job on one line; else what the dialogue number says the
// person does: "sells weapons and armour", "is a healer", "stops the party",
// "says nothing".
std::string person_job(const TownPerson& person);

// The shop or service a role keeps, as a heading: "Weapons and armour",
// "Tavern", "Stable", "Shipwright", "Reagents and magic", "Guild",
// "Healer", "Inn"; null for every other role.
const char* service_name(TalkRole role);

// Everything a figure's tooltip says: who, what they do and their day.
// "Marta the Weaver, a tall woman with a cane (a villager). Job: I weave
// cloth for the town. From 7:00 to 12:00 at (10, 12), ground floor; ..."
// A person without a script is named by the name given (a keeper's in the
// shops' tables: "Brenna Quill (a merchant), who sells weapons and armour.")
// or else by their kind ("A merchant, who sells weapons and armour."), a
// creature or thing by its kind and class ("A rat, a creature.").
std::string figure_label(const TownPlace& place, const TownPerson& person,
                         const TileNames* names, const std::string& given_name = "");

// Lines of a text joined by " / ", for words on one line.
std::string one_line(const std::string& text);

// What a sign says: "sign: \"The Sample Inn\"", "sign in runes: \"THE
// ROAD\"", "the blank half of a two-tile sign".
std::string sign_words(const SignText& sign);

// Where a passage leads: "ladder up to the first floor", "stairs down to
// the basement", "stairs up to the first floor, landing one cell aside at
// (11, 3)", "stairs up to the first floor or down to the basement (they
// fit both levels)", "ladder down, leading nowhere: the place has no level
// below", and for a stair no rule places "stairs that lead to no level the
// map shows: ...".
std::string passage_words(const Passage& passage);
