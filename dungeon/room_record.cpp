/*
 * Copies a raw room record into a RoomRecord, gathering values that the bytes keep in parallel
 * arrays into one struct per unit, party place and trigger. read_room_record drives the helpers.
 * Coordinates are not range-checked and pass through as stored.
 */
#include "dungeon/room_record.h"

namespace {

constexpr int first_item_byte = 0x01;
constexpr int last_item_byte = 0x0F;
constexpr int corpse_byte = 0x1E;
constexpr int blood_byte = 0x1F;
constexpr int doom_marker_byte = 0x3C;
constexpr int first_monster_byte = 0x40;

RoomUnit read_unit(const CombatRoom* room, int slot)
{
    RoomUnit unit = {};
    // Slot 2, for instance, gathers bytes 173, 205 and 237 of the record.
    unit.byte = room[room_unit_tile + slot];
    unit.place = {room[room_unit_x + slot], room[room_unit_y + slot]};
    unit.kind = unit_kind_of(unit.byte);
    unit.tile = unit.kind == UnitKind::empty ? -1 : unit.byte + unit_tile_base;
    // Random monsters get a kind too: byte 0xEC is tile 492, so its kind is (492 - 320) / 4 = 43.
    unit.monster_kind = unit.byte >= first_monster_byte
                            ? (unit.tile - first_figure_tile) / tiles_per_figure
                            : -1;
    return unit;
}

RoomTrigger read_trigger(const CombatRoom* room, int k)
{
    RoomTrigger trigger = {};
    trigger.tile = room[room_trigger_tile + k];
    // A trigger without a tile still has its coordinates copied below, so test present before
    // using them.
    trigger.present = trigger.tile != 0;
    trigger.plate = {room[room_trigger_x + k], room[room_trigger_y + k]};
    trigger.changed[0] = {room[room_target1_x + k], room[room_target1_y + k]};
    trigger.changed[1] = {room[room_target2_x + k], room[room_target2_y + k]};
    return trigger;
}

}  // namespace

UnitKind unit_kind_of(int byte)
{
    if (byte == 0)
        return UnitKind::empty;
    // Must come before the monster test, whose open range from 0x40 up also covers 0xEC to 0xEF.
    if (byte >= first_random_monster_byte && byte <= last_random_monster_byte)
        return UnitKind::random_monster;
    if (byte >= first_monster_byte)
        return UnitKind::monster;
    if (byte >= first_item_byte && byte <= last_item_byte)
        return UnitKind::item;
    if (byte == corpse_byte || byte == blood_byte)
        return UnitKind::corpse;
    if (byte == doom_marker_byte)
        return UnitKind::doom_marker;
    return UnitKind::other_item;
}

RoomRecord read_room_record(const CombatRoom* room)
{
    RoomRecord record = {};
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x) {
            record.terrain[y][x] = room[terrain_offset(x, y)];
            record.hidden[y][x] = is_hidden_terrain(record.terrain[y][x]);
        }
    for (int j = 0; j < room_unit_slots; ++j)
        record.units[j] = read_unit(room, j);
    // The direction none must stay out of this loop: its block offset is -1, which would read
    // ahead of the record.
    for (EntryDirection direction : entrance_directions)
        for (int m = 0; m < room_party_slots; ++m)
            record.party[static_cast<int>(direction)][m] = {party_x(room, direction)[m],
                                                            party_y(room, direction)[m]};
    for (int k = 0; k < room_trigger_slots; ++k)
        record.triggers[k] = read_trigger(room, k);
    return record;
}
