// What an entry of a .NPC is, by its type: its tile is type + 256, the first
// of the four animation frames of a figure (or one tile of a thing). The
// tiles from 256 follow the notes' list of item and monster tiles:
// - people: the figures of tiles 320 to 383, wizard to Blackthorn (with the
//   party's own figures, the prisoners and the two unused kinds among them);
// - things: the items below 320 (a chest, a horse, a corpse ...), the four
//   one-tile artefacts (the Shard, Crown, Sceptre, Amulet, 436 to 439) and
//   the four fields (488 to 491);
// - creatures: every other monster tile, from the sea horse (384) to the
//   shadow lord (508).
// The game's own words for each tile are LOOK2.DAT's (dungeon/tile_names.h);
// the kinds here sort and label people.
#pragma once

constexpr int figure_tile_base = 256;  // tile = type + 256

enum class FigureClass { person, creature, thing };

// The people's kinds, four tiles each from 320 (the prisoner eight).
enum class PersonKind {
    wizard,
    bard,
    fighter,
    avatar,
    villager,
    merchant,
    jester,
    bard_playing,
    prisoner,
    child,
    beggar,
    guard,
    unused,
    blackthorn,
    not_a_person,
};

// The class of a figure tile 256 to 511; a thing for any other tile.
FigureClass figure_class(int tile);

// The kind of a person's tile; not_a_person for any tile outside 320 to 383.
PersonKind person_kind(int tile);

// "person", "creature", "thing".
const char* figure_class_word(FigureClass figure);

// "wizard", "bard", "fighter", "Avatar", "villager", "merchant", "jester",
// "bard playing", "prisoner", "child", "beggar", "guard", "figure" (the
// unused kinds), "Blackthorn"; "" for not_a_person.
const char* person_kind_word(PersonKind kind);
