// vaultcell's command line: any list of arguments (the input split at its
// zero bytes). A run only starts with settings inside the ranges that the
// room run and the compositing rely on.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/arguments.h"
#include "fuzz/fuzz_input.h"
#include "vaultcell/settings.h"

namespace {

// Every bit of the low byte set. check_settings takes this exact value or 1 to 127, so 128 to 254
// fail, and so does 0, which would select nothing.
constexpr int all_dungeons = 255;
constexpr int named_dungeons = 127;  // Despise has no option

// Marks are a set of flags within four bits. mark_bg and mark_bg_mesh exclude each other: either
// alone passes, both together fail, whatever the other bits are.
bool marks_valid(int marks)
{
    return marks >= 0 && marks <= 15 && (marks & (mark_bg | mark_bg_mesh)) != (mark_bg | mark_bg_mesh);
}

// Slots hold 0..3 up to the first empty one (-1), and stay empty after it;
// the first slot is never empty.
bool party_order_valid(const int order[room_party_slots])
{
    if (order[0] < 0 || order[0] > 3)
        return false;
    // Once an empty slot is seen, a later number fails: 2, -1, 0 is refused at the 0. Repeated
    // numbers pass, as only range and gaps are checked.
    bool empty = false;
    for (int m = 1; m < room_party_slots; ++m) {
        if (order[m] == -1)
            empty = true;
        else if (empty || order[m] < 0 || order[m] > 3)
            return false;
    }
    return true;
}

// Holds only for settings from a parse that returned 0. Most checks tie one setting to another, so
// a new option that changes one of a pair has to keep the other in step.
void check_settings(const RoomSettings& s, const ArgumentList& arguments)
{
    FUZZ_CHECK(s.port == Port::pc || s.port == Port::pc98 || s.port == Port::x68k);
    FUZZ_CHECK(std::strcmp(s.room_file, "DUNGEON.CBT") == 0);
    FUZZ_CHECK(std::strcmp(s.room_sheet, "vaultcell.bmp") == 0 || arguments.holds(s.room_sheet));
    FUZZ_CHECK(s.mask_file == nullptr || arguments.holds(s.mask_file));
    FUZZ_CHECK(s.disk_image == nullptr || arguments.holds(s.disk_image));
    // 0 x 0 stands for no size given. One side alone set is not enough: 16 x 0 enters the check
    // and fails on the height.
    const bool size_given = s.draw.tile_width != 0 || s.draw.tile_height != 0;
    if (size_given)
        FUZZ_CHECK(s.draw.tile_width >= 1 && s.draw.tile_width <= 64 && s.draw.tile_height >= 1 &&
                   s.draw.tile_height <= 64);
    FUZZ_CHECK(!s.draw.show_hidden_items || s.draw.draw_items);
    FUZZ_CHECK(s.draw.enemy_mode == EnemyMode::none || s.draw.enemy_mode == EnemyMode::drawn ||
               s.draw.enemy_mode == EnemyMode::random);
    FUZZ_CHECK(!s.draw.show_hidden_enemies || s.draw.enemy_mode != EnemyMode::none);
    FUZZ_CHECK(s.draw.trick_mode == TrickMode::off || s.draw.trick_mode == TrickMode::marks_only ||
               s.draw.trick_mode == TrickMode::new_tiles);
    FUZZ_CHECK(marks_valid(s.draw.switch_tile_marks) && marks_valid(s.draw.change_tile_marks));
    // Marks of either kind need a trick mode other than off; a trick mode without marks is fine.
    if (s.draw.switch_tile_marks != 0 || s.draw.change_tile_marks != 0)
        FUZZ_CHECK(s.draw.trick_mode != TrickMode::off);
    // Compared as a number, so that a value cast from outside the enumerators is caught too.
    const int direction = static_cast<int>(s.draw.entry_direction);
    FUZZ_CHECK(direction >= 0 && direction < entry_direction_count);
    FUZZ_CHECK(party_order_valid(s.draw.party_order));
    FUZZ_CHECK(s.dungeon_mask == all_dungeons ||
               (s.dungeon_mask >= 1 && s.dungeon_mask <= named_dungeons));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArgumentList arguments(data, size);
    RoomSettings settings{};
    RoomRandom random;
    const int status = parse_room_arguments(arguments.count(), arguments.arguments(), &settings, &random);
    FUZZ_CHECK(status == 0 || status == 1);
    // After status 1 nothing is asked of the settings, which may have been filled in part before
    // the refusal.
    if (status == 0)
        check_settings(settings, arguments);
    return 0;
}
