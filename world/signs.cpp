/*
 * Walks the records of a sign file held in memory and puts each sign in the list or its fault in
 * the faults. The table of offsets is stepped over unread, and the length of each text gives the
 * start of the next record. A record whose text has no end therefore stops the walk, while one
 * that is merely misplaced is reported and passed.
 */
#include "world/signs.h"

#include <cstring>
#include <string>

#include "world/world_file.h"

const char* const signs_file_name = "SIGNS.DAT";

namespace {

constexpr std::size_t record_head_bytes = 4;  // place, z, x, y; also the end's zero bytes

bool all_zero(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Why the sign cannot stand where it says it stands; empty when it can.
std::string misplaced(const Sign& sign)
{
    if (sign.place >= sign_places)
        return sign_at(sign.offset) + " names place " + std::to_string(sign.place) +
               ", not one of 0 to " + std::to_string(sign_places - 1);
    // The sign's level is checked here for the world alone, and its coordinates for small maps
    // alone.
    if (sign.place == world_sign_place && sign.z != surface_level && sign.z != underworld_level)
        return sign_at(sign.offset) + " of the world is on level " + std::to_string(sign.z) +
               ", not 0 (the surface) or -1 (the underworld)";
    if (sign.place != world_sign_place && (sign.x >= small_map_side || sign.y >= small_map_side))
        return sign_at(sign.offset) + " at (" + std::to_string(sign.x) + ", " +
               std::to_string(sign.y) + ") lies off its 32 x 32 map";
    return "";
}

}  // namespace

std::string sign_at(std::size_t offset)
{
    return "the sign at " + hex_text(offset, 4);
}

int read_signs(const std::uint8_t* bytes, std::size_t size, SignList* list, FileFaults* faults)
{
    *list = SignList{};
    if (size < static_cast<std::size_t>(sign_table_bytes)) {
        faults->unreadable = std::to_string(size) + " bytes, shorter than its table of " +
                             std::to_string(sign_places) + " offsets";
        return file_unreadable;
    }
    std::size_t at = sign_table_bytes;
    for (;;) {
        // at never exceeds size, because the NUL found before it lies inside the file, so the
        // subtraction cannot wrap. With nothing left, all_zero is true of the empty range and the
        // missing end is reported.
        if (size - at < record_head_bytes) {
            if (!all_zero(bytes + at, size - at))
                leave_out(faults, sign_at(at) + " runs past the end of the file");
            else
                leave_out(faults, "the list has no end (four zero bytes) before the end of the file");
            return 0;
        }
        if (all_zero(bytes + at, record_head_bytes))
            return 0;
        Sign sign{};
        sign.offset = static_cast<int>(at);
        sign.place = bytes[at];
        // The cast makes 0xFF into -1, the underworld; without it the level would be 255 and the
        // sign refused.
        sign.z = static_cast<std::int8_t>(bytes[at + 1]);
        sign.x = bytes[at + 2];
        sign.y = bytes[at + 3];
        const std::size_t text = at + record_head_bytes;
        const void* end = std::memchr(bytes + text, 0, size - text);
        if (end == nullptr) {
            leave_out(faults, "the text of " + sign_at(at) + " has no NUL before the end of the file");
            return 0;
        }
        const auto length =
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (bytes + text));
        sign.text = decode_sign_text(bytes + text, length);
        const std::string why = misplaced(sign);
        if (why.empty())
            list->signs.push_back(sign);
        else
            leave_out(faults, why);
        // A record at 0x42 with a text of 5 bytes has its text at 0x46 and its NUL at 0x4B, so the
        // next begins at 0x4C.
        at = text + length + 1;
    }
}
