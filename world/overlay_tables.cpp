/*
 * Reads the game's data overlay from memory into an OverlayTables. read_overlay_tables clears the
 * result, insists on the exact file size because the table offsets are fixed, then runs one reader
 * per group of tables. That size check is what lets the readers here copy table bytes without
 * bounds checks of their own. Names go through table_string, which follows a 16-bit offset to a
 * string and filters it with game_text. A string that cannot be read is noted in the FileFaults
 * and left empty, and reading goes on.
 */
#include "world/overlay_tables.h"

#include <cstring>

#include "base/byte_order.h"
#include "world/places.h"
#include "world/world_file.h"

const char* const overlay_file_name = "DATA.OVL";

namespace {

// A table's view of the file.
struct OverlayBytes {
    const std::uint8_t* bytes;
    std::size_t size;
    FileFaults* faults;
};

// The string of entry `entry` of a table of 16-bit offsets, empty for an
// offset of 0; one that cannot be read is empty too, and left out.
std::string table_string(const OverlayBytes& file, int table, int entry, const std::string& what)
{
    // The entry itself is read unchecked, so both its bytes must lie inside the file. Entry 3 of
    // the place names, for example, is at 0x1E4A + 6 = 0x1E50.
    const unsigned offset = get_le16(file.bytes + table + 2 * entry);
    if (offset == 0)
        return "";
    const std::size_t at = offset + overlay_string_base;
    // In a file of 48,464 bytes, offset 0xBD3F leads to 48463, the last byte, and 0xBD40 to 48464,
    // already past the end. Testing this first keeps the unsigned file.size - at from wrapping
    // round.
    const void* end = at < file.size ? std::memchr(file.bytes + at, 0, file.size - at) : nullptr;
    if (end == nullptr) {
        leave_out(file.faults, what + " (offset " + hex_text(offset, 4) +
                                   (at < file.size ? ") has no NUL before the end of the file"
                                                   : ") lies past the end of the file"));
        return "";
    }
    const auto length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) -
                                                 (file.bytes + at));
    return game_text({reinterpret_cast<const char*>(file.bytes + at), length});
}

void read_place_tables(const OverlayBytes& file, OverlayTables* tables)
{
    std::memcpy(tables->chunk_index, file.bytes + overlay_chunk_table, world_chunks);
    std::memcpy(tables->entry_map, file.bytes + overlay_entry_maps, small_map_place_count);
    std::memcpy(tables->place_x, file.bytes + overlay_place_x, place_count);
    std::memcpy(tables->place_y, file.bytes + overlay_place_y, place_count);
    // The built-in name only words the fault message, so that a bad offset can be told by its
    // place; an offset of 0 gives an empty name and no fault.
    for (int p = 0; p < place_count; ++p)
        tables->place_names[p] = table_string(file, overlay_place_names, p,
                                              std::string("the name of ") + built_in_place_name(p));
}

void read_shrine_tables(const OverlayBytes& file, OverlayTables* tables)
{
    std::memcpy(tables->shrine_x, file.bytes + overlay_shrine_x, shrine_count);
    std::memcpy(tables->shrine_y, file.bytes + overlay_shrine_y, shrine_count);
    for (int s = 0; s < shrine_count; ++s) {
        const std::string number = std::to_string(s + 1);
        tables->virtues[s] =
            table_string(file, overlay_shrine_names, s, "the name of virtue " + number);
        // The mantras follow the virtues in the same table: virtue 1 has entry 0, and its mantra
        // entry 8.
        tables->mantras[s] = table_string(file, overlay_shrine_names, shrine_count + s,
                                          "the mantra of virtue " + number);
    }
}

void read_common_words(const OverlayBytes& file, OverlayTables* tables)
{
    for (int code = 0; code < common_word_count; ++code)
        tables->common_words[code] = table_string(file, overlay_common_words, code,
                                                  "common word " + std::to_string(code));
}

void read_power_words(const OverlayBytes& file, OverlayTables* tables)
{
    for (int d = 0; d < power_word_count; ++d)
        tables->power_words[d] = table_string(file, overlay_power_words, d,
                                              "the word of power of dungeon " +
                                                  std::to_string(d + 1));
}

// The sign's two strings, the second right after the first's NUL, both
// within the sign's bytes; decoded as one text.
void read_overlay_sign(const OverlayBytes& file, OverlayTables* tables)
{
    const std::uint8_t* start = file.bytes + overlay_sign;
    const std::uint8_t* limit = start + overlay_sign_bytes;
    std::string text;
    const std::uint8_t* at = start;
    for (int string = 0; string < 2; ++string) {
        const void* end = std::memchr(at, 0, static_cast<std::size_t>(limit - at));
        if (end == nullptr) {
            leave_out(file.faults, "the sign at " + hex_text(overlay_sign, 4) + ": its " +
                                       (string == 0 ? "first" : "second") +
                                       " string has no NUL within its " +
                                       std::to_string(overlay_sign_bytes) + " bytes");
            return;
        }
        const auto* nul = static_cast<const std::uint8_t*>(end);
        text.append(reinterpret_cast<const char*>(at), static_cast<std::size_t>(nul - at));
        at = nul + 1;
        // When the first NUL is the last of the sign's 104 bytes, nothing is left to search; going
        // round again would report a missing NUL for the second string.
        if (at == limit && string == 0)
            break;  // the first string fills the sign: there is no second
    }
    // Reached only when no NUL was missing; the early return above leaves both fields as the reset
    // in read_overlay_tables made them.
    tables->sign_read = true;
    tables->sign =
        decode_sign_text(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

std::string overlay_table_string(const std::uint8_t* bytes, std::size_t size, int table,
                                 int entry, const std::string& what, FileFaults* faults)
{
    return table_string({bytes, size, faults}, table, entry, what);
}

// Bytes outside printable ASCII are dropped, not replaced, so the result can be shorter than the
// input, even empty. Bytes from 0x80 up fail one of the two tests whether char is signed or not.
std::string game_text(std::string_view bytes)
{
    std::string text;
    for (char c : bytes)
        if (c >= ' ' && c <= '~')
            text += c;
    return text;
}

int read_overlay_tables(const std::uint8_t* bytes, std::size_t size, OverlayTables* tables,
                        FileFaults* faults)
{
    *tables = OverlayTables{};
    if (size != static_cast<std::size_t>(overlay_file_bytes)) {
        faults->unreadable = std::to_string(size) + " bytes, not the " +
                             std::to_string(overlay_file_bytes) +
                             " of the tables' file, whose tables would lie elsewhere";
        return file_unreadable;
    }
    const OverlayBytes file = {bytes, size, faults};
    read_place_tables(file, tables);
    read_shrine_tables(file, tables);
    read_common_words(file, tables);
    read_overlay_sign(file, tables);
    read_shop_tables(bytes, size, &tables->shops, faults);
    read_power_words(file, tables);
    // This is 0 even when single strings were left out; those show only in faults.
    return 0;
}
