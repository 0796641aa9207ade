/*
 * Reads a whole sign file held in memory and accepts it only if its table and its list agree. The
 * list is walked from the end of the table, each record starting where the text before it ended;
 * the offsets are never followed, just compared with what the walk found. The checks run in order,
 * later ones relying on earlier ones, and the first to fail supplies the one message printed,
 * while the list goes back to empty.
 */
#include "world/signs.h"

#include <cstring>
#include <string>

#include "base/byte_order.h"
#include "world/places.h"
#include "world/world_file.h"

const char* const signs_file_name = "SIGNS.DAT";

namespace {

constexpr std::size_t record_head_bytes = 4;  // place, z, x, y; also the end's zero bytes

std::string hex(std::size_t offset)
{
    return hex_text(offset, 4);
}

std::string signs_of(int place)
{
    if (place == world_sign_place)
        return "the signs of the world";
    // Sign places count the world as 0, so place 1 is index 0 among the built-in places.
    return std::string("the signs of ") + built_in_place_name(place - 1) + " (place " +
           std::to_string(place) + ")";
}

std::string sign_at(std::size_t offset)
{
    return "the sign at " + hex(offset);
}

// Reads all 33 offsets without looking at the size first, so the file must already be known to
// cover the table. 0 passes, since it stands for no signs; otherwise 0x0041 is refused and 0x0042
// is the lowest that can pass.
bool check_offset_bounds(const std::uint8_t* bytes, std::size_t size, std::string* problem)
{
    for (int place = 0; place < sign_places; ++place) {
        const std::size_t offset = get_le16(bytes + 2 * place);
        const std::string what = "offset of " + signs_of(place) + " (" + hex(offset) + ")";
        if (offset != 0 && offset < static_cast<std::size_t>(sign_table_bytes)) {
            *problem = what + " points into the offset table";
            return false;
        }
        if (offset >= size) {
            *problem = what + " lies past the end of the file";
            return false;
        }
    }
    return true;
}

// Reports success by *problem still being empty, so it must be empty on entry. Place, x and y come
// from unsigned bytes and cannot be negative, so an upper bound is enough.
bool check_sign_place(const Sign& sign, std::string* problem)
{
    if (sign.place >= sign_places)
        *problem = sign_at(sign.offset) + " names place " + std::to_string(sign.place) +
                   ", not one of 0 to " + std::to_string(sign_places - 1);
    else if (sign.place == world_sign_place && sign.z != surface_level &&
             sign.z != underworld_level)
        *problem = sign_at(sign.offset) + " of the world is on level " + std::to_string(sign.z) +
                   ", not 0 (the surface) or -1 (the underworld)";
    else if (sign.place != world_sign_place &&
             (sign.x >= small_map_side || sign.y >= small_map_side))
        *problem = sign_at(sign.offset) + " at (" + std::to_string(sign.x) + ", " +
                   std::to_string(sign.y) + ") lies off its 32 x 32 map";
    return problem->empty();
}

// One sign from its record at *at, which then moves past the record's NUL.
bool read_sign(const std::uint8_t* bytes, std::size_t size, std::size_t* at, Sign* sign,
               std::string* problem)
{
    // The caller has made sure that the four head bytes lie within the file.
    const std::size_t start = *at;
    *sign = Sign{};
    sign->offset = static_cast<int>(start);
    sign->place = bytes[start];
    // 0xFF becomes -1, the underworld; without the signed cast it would be 255.
    sign->z = static_cast<std::int8_t>(bytes[start + 1]);
    sign->x = bytes[start + 2];
    sign->y = bytes[start + 3];
    if (!check_sign_place(*sign, problem))
        return false;
    const std::size_t text = start + record_head_bytes;
    // A head that ends the file leaves 0 bytes to search, which finds nothing and is refused like
    // any text without its end.
    const void* end = std::memchr(bytes + text, 0, size - text);
    if (end == nullptr) {
        *problem = "text of " + sign_at(start) + " has no NUL before the end of the file";
        return false;
    }
    const auto length =
        static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (bytes + text));
    if (!decode_sign_text(bytes + text, length, &sign->text, problem)) {
        *problem = "text of " + sign_at(start) + ": " + *problem;
        return false;
    }
    *at = text + length + 1;
    return true;
}

bool all_zero(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

bool read_list(const std::uint8_t* bytes, std::size_t size, SignList* list, std::string* problem)
{
    std::size_t at = sign_table_bytes;
    for (;;) {
        // Cannot wrap below zero: at starts at 66, which size covers, and read_sign moves it to at
        // most size, one past a NUL it found.
        const std::size_t left = size - at;
        // Fewer than four bytes remain: a nonzero one means a record cut short, while zeros or
        // nothing at all mean the end mark is missing.
        if (left < record_head_bytes && !all_zero(bytes + at, left)) {
            *problem = sign_at(at) + " runs past the end of the file";
            return false;
        }
        if (left < record_head_bytes) {
            *problem = "the list has no end (four zero bytes) before the end of the file";
            return false;
        }
        // A world sign at (0, 0) on the surface would start with the same four zeros, so such a
        // record ends the list.
        if (all_zero(bytes + at, record_head_bytes))
            break;
        Sign sign;
        if (!read_sign(bytes, size, &at, &sign, problem))
            return false;
        list->signs.push_back(sign);
    }
    for (std::size_t after = at + record_head_bytes; after < size; ++after)
        if (bytes[after] != 0) {
            *problem =
                "holds a byte other than zero at " + hex(after) + ", after the end of its list";
            return false;
        }
    return true;
}

// Each place's offset is that of its first sign, or 0 when it has none.
bool check_first_signs(const std::uint8_t* bytes, const SignList& list, std::string* problem)
{
    for (int place = 0; place < sign_places; ++place) {
        // 0 can mean none found yet, because no record starts below 66.
        std::size_t first = 0;
        for (const Sign& sign : list.signs)
            if (sign.place == place && first == 0)
                first = static_cast<std::size_t>(sign.offset);
        const std::size_t offset = get_le16(bytes + 2 * place);
        if (offset == first)
            continue;
        const std::string what = "offset of " + signs_of(place);
        if (offset == 0)
            *problem = what + " is 0 (none), but " + sign_at(first) + " is one of them";
        else if (first == 0)
            *problem = what + " is " + hex(offset) + ", but the list holds none of them";
        else
            *problem = what + " is " + hex(offset) + ", not the start of the first of them (" +
                       hex(first) + ")";
        return false;
    }
    return true;
}

}  // namespace

int read_signs(const std::uint8_t* bytes, std::size_t size, const char* source, SignList* list)
{
    *list = SignList{};
    std::string problem;
    if (size < static_cast<std::size_t>(sign_table_bytes))
        problem = std::to_string(size) + " bytes, shorter than its table of " +
                  std::to_string(sign_places) + " offsets";
    // The order matters: && stops at the first failure, so the table is not read from a file too
    // short to hold it, and the offsets are compared only with a complete list.
    const bool good = problem.empty() && check_offset_bounds(bytes, size, &problem) &&
                      read_list(bytes, size, list, &problem) &&
                      check_first_signs(bytes, *list, &problem);
    // read_list adds signs as it goes, so a failure may leave some of them behind.
    if (!good) {
        *list = SignList{};
        print_world_problem(source, problem);
        return -1;
    }
    return 0;
}

int load_signs(Port port, const char* disk_image, SignList* list)
{
    *list = SignList{};
    WorldFile file;
    const int status = read_world_file(port, disk_image, signs_file_name, &file);
    if (status != 0)
        return status;
    return read_signs(file.contents.bytes.get(), static_cast<std::size_t>(file.contents.length),
                      file.source.c_str(), list);
}
