#include "dungeon/map_cell.h"

namespace {

constexpr int ceiling_hole_bit = 0x08;
constexpr int low_three_bits = 0x07;

// Indexed by CellKind: the kind in a phrase and in the notes' name alike.
// The phrases name the variants of fountains, traps, fields and scenery
// walls in place of their kind.
constexpr const char* kind_words[16] = {
    "passage",
    "ladder up",
    "ladder down",
    "ladder up and down",
    "chest",
    "fountain",
    "trap",
    "open chest",
    "magic field",
    "unused",
    "cleared room",
    "wall",
    "scenery wall",
    "secret door",
    "door",
    "combat room entrance",
};

// Lower nibble 0..3; anything else tastes bad.
constexpr FountainKind fountain_kinds[4] = {FountainKind::cures_poison, FountainKind::heals,
                                            FountainKind::poisons, FountainKind::tastes_bad};
constexpr const char* fountain_words[4] = {"cures poison", "heals", "poisons", "tastes bad"};

// The low three bits of a trap, 8, 9 and A being 0, 1 and 2 with the hole.
// One fan engine swaps the hidden pit and the bomb; this follows the reading
// of the game's code.
constexpr TrapKind trap_kinds[3] = {TrapKind::open_pit, TrapKind::hidden_pit, TrapKind::bomb};
constexpr const char* trap_words[4] = {"open pit", "hidden pit trap", "bomb trap",
                                      "unknown trap"};

// One fan engine swaps sleep and poison; this follows the reading of the
// game's code.
constexpr FieldKind field_kinds[4] = {FieldKind::sleep, FieldKind::poison, FieldKind::fire,
                                      FieldKind::electric};
constexpr const char* field_words[5] = {"sleep field", "poison field", "fire field",
                                        "electric field", "unknown field"};

// What the notes call a byte of a variant they do not name.
constexpr const char* unknown_kind = "unknown";

// What a player takes a hidden thing for.
constexpr int seen_secret_door = 0xB0;  // a plain wall
constexpr int seen_hidden_trap = 0x00;  // a plain passage

// Indexed by Scenery.
constexpr const char* scenery_phrases[3] = {"scenery: a dripping stalactite",
                                            "scenery: a caved-in passage",
                                            "scenery: the skeleton of an adventurer"};

// Bit 0x08 of a ladder is the ceiling hole, as on a passage: the reading of
// a trapped ladder has no support in the game's code.
bool takes_ceiling_hole(CellKind kind)
{
    return kind == CellKind::passage || kind == CellKind::ladder_up ||
           kind == CellKind::ladder_down || kind == CellKind::ladder_up_down ||
           kind == CellKind::trap;
}

// The kind with its variant: "fountain" and the joint before the
// fountain's kind ("fountain: heals"), a trap's or a field's own words
// ("bomb trap", "unknown field"), the kind's words for the other kinds.
std::string kind_and_variant(const MapCell& cell, const char* fountain_joint)
{
    switch (cell.kind) {
    case CellKind::fountain:
        return std::string("fountain") + fountain_joint +
               fountain_words[static_cast<int>(cell.fountain)];
    case CellKind::trap:
        return trap_words[static_cast<int>(cell.trap)];
    case CellKind::magic_field:
        return field_words[static_cast<int>(cell.field)];
    default:
        return kind_words[static_cast<int>(cell.kind)];
    }
}

bool is_unknown_variant(const MapCell& cell)
{
    return (cell.kind == CellKind::trap && cell.trap == TrapKind::unknown) ||
           (cell.kind == CellKind::magic_field && cell.field == FieldKind::unknown);
}

const char* chamber_name_of(int low, int map_dungeon)
{
    const Dungeon& dungeon = dungeons[map_dungeon];
    if (low == 0 || low > dungeon.chamber_name_count)
        return nullptr;
    return dungeon.chamber_names[low - 1];
}

}  // namespace

MapCell read_map_cell(int byte, int map_dungeon)
{
    byte &= 0xFF;
    const int low = byte & 0x0F;
    MapCell cell = {};
    cell.byte = byte;
    cell.kind = static_cast<CellKind>(byte >> 4);
    cell.room = -1;
    cell.ceiling_hole = takes_ceiling_hole(cell.kind) && (low & ceiling_hole_bit) != 0;
    switch (cell.kind) {
    case CellKind::fountain:
        cell.fountain = low < 4 ? fountain_kinds[low] : FountainKind::tastes_bad;
        break;
    case CellKind::trap: {
        const int kind = low & low_three_bits;
        cell.trap = kind < 3 ? trap_kinds[kind] : TrapKind::unknown;
        break;
    }
    case CellKind::magic_field:
        cell.field = low < 4 ? field_kinds[low] : FieldKind::unknown;
        break;
    case CellKind::wall:
        cell.chamber = low;
        cell.chamber_name = chamber_name_of(low, map_dungeon);
        break;
    case CellKind::scenery_wall:
        cell.scenery = dungeons[map_dungeon].scenery;
        break;
    case CellKind::room_entrance:
        cell.room = low;
        break;
    default:
        break;
    }
    cell.hidden = cell.ceiling_hole || cell.kind == CellKind::secret_door ||
                  (cell.kind == CellKind::trap &&
                   (cell.trap == TrapKind::hidden_pit || cell.trap == TrapKind::bomb));
    return cell;
}

bool only_during_play(CellKind kind)
{
    return kind == CellKind::open_chest || kind == CellKind::cleared_room;
}

std::string map_cell_phrase(const MapCell& cell)
{
    std::string phrase = kind_and_variant(cell, ": ");
    if (cell.kind == CellKind::wall && cell.chamber_name != nullptr)
        phrase = phrase + ": " + cell.chamber_name;
    if (cell.kind == CellKind::scenery_wall)
        phrase = scenery_phrases[static_cast<int>(cell.scenery)];
    if (cell.ceiling_hole)
        phrase += ", hole in the ceiling";
    return phrase;
}

MapCell seen_map_cell(const MapCell& cell, int map_dungeon)
{
    if (cell.kind == CellKind::secret_door)
        return read_map_cell(seen_secret_door, map_dungeon);
    if (cell.kind == CellKind::trap &&
        (cell.trap == TrapKind::hidden_pit || cell.trap == TrapKind::bomb))
        return read_map_cell(seen_hidden_trap, map_dungeon);
    // What is left hidden is the hole in the ceiling.
    MapCell seen = cell;
    seen.ceiling_hole = false;
    seen.hidden = false;
    return seen;
}

std::string map_byte_kind(int byte)
{
    // Any dungeon reads the kind alike: only the names and the scenery differ.
    const MapCell cell = read_map_cell(byte, 0);
    if (is_unknown_variant(cell))
        return unknown_kind;
    std::string name = kind_and_variant(cell, " that ");
    if (only_during_play(cell.kind))
        name += " (only during play)";
    if (cell.kind == CellKind::wall && cell.chamber != 0)
        name += " with a chamber name";
    if (cell.ceiling_hole)
        name += " with a ceiling hole";
    return name;
}
