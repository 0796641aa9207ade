/*
 * Turns the raw bytes of the data overlay into an OverlayTables and checks them on the way.
 * load_overlay_tables fetches the file; read_overlay_tables checks its length and then runs one
 * reader per group of tables, stopping at the first that fails. The readers share one problem
 * string, which the failing one fills and read_overlay_tables prints. Strings found through offset
 * tables pass through read_table_string and read_string, while the sign has a fixed place.
 */
#include "world/overlay_tables.h"

#include <cstring>

#include "base/byte_order.h"
#include "world/places.h"
#include "world/world_file.h"

const char* const overlay_file_name = "DATA.OVL";

namespace {

// What a string of a table may hold.
enum class TextRule {
    name,  // capital letters, spaces and apostrophes; never empty
    word,  // no control byte; may be empty
};

// A word may hold bytes from 0x80 up, since only those below a space and 0x7F are refused. A name
// is far stricter: even a small letter fails.
bool allowed_in(TextRule rule, std::uint8_t byte)
{
    // The notes say nothing of the words' letters beyond their NUL: only
    // what cannot be a letter is refused.
    if (rule == TextRule::word)
        return byte >= ' ' && byte != 0x7F;
    return (byte >= 'A' && byte <= 'Z') || byte == ' ' || byte == '\'';
}

// The string at a table's offset. false with what is wrong in *problem,
// after what: "name of Yew has no NUL before the end of the file".
bool read_string(const std::uint8_t* bytes, std::size_t size, unsigned offset, TextRule rule,
                 const std::string& what, std::string* text, std::string* problem)
{
    // Stored offsets do not count the string base: 0x0100 means file byte 0x0110.
    const std::size_t at = offset + overlay_string_base;
    if (at >= size) {
        *problem = what + " lies past the end of the file (offset " + hex_text(offset, 4) + ")";
        return false;
    }
    // The check above leaves at below size, so size - at is at least 1 and cannot wrap round. The
    // search ends with the file.
    const void* end = std::memchr(bytes + at, 0, size - at);
    if (end == nullptr) {
        *problem = what + " has no NUL before the end of the file";
        return false;
    }
    text->assign(reinterpret_cast<const char*>(bytes + at),
                 static_cast<const std::uint8_t*>(end) - (bytes + at));
    if (rule == TextRule::name && text->empty()) {
        *problem = what + " is empty";
        return false;
    }
    // A refused string is still in *text at this point; read_overlay_tables clears the whole
    // result after a failure.
    for (std::size_t i = 0; i < text->size(); ++i) {
        const auto byte = static_cast<std::uint8_t>((*text)[i]);
        if (!allowed_in(rule, byte)) {
            *problem = what + " holds byte " + hex_text(byte, 2) +
                       (rule == TextRule::name ? ", not a capital letter, space or apostrophe"
                                               : ", a control byte");
            return false;
        }
    }
    return true;
}

// The string of entry `entry` of a table of 16-bit offsets; an offset of 0
// gives an empty string when none_allowed, else it is refused.
bool read_table_string(const std::uint8_t* bytes, std::size_t size, int table, int entry,
                       TextRule rule, bool none_allowed, const std::string& what,
                       std::string* text, std::string* problem)
{
    // Entries are two bytes wide: entry 3 of the table at 0x1E4A lies at 0x1E50. There is no
    // bounds check here, so the caller must already know that the file reaches past the table.
    const unsigned offset = get_le16(bytes + table + 2 * entry);
    text->clear();
    if (offset == 0 && none_allowed)
        return true;
    // Without this refusal, offset 0 would be read as a string at file byte 0x10.
    if (offset == 0) {
        *problem = what + " has no offset";
        return false;
    }
    return read_string(bytes, size, offset, rule, what, text, problem);
}

bool read_chunk_table(const std::uint8_t* bytes, OverlayTables* tables, std::string* problem)
{
    std::memcpy(tables->chunk_index, bytes + overlay_chunk_table, world_chunks);
    // next is the index that the following chunk outside the open sea must have. The row 0, open
    // sea, 1, 2 passes, as open sea does not advance it; 0, 2 fails because 1 was due, and 0, 0
    // fails too, so no index can repeat.
    int next = 0;
    for (int chunk = 0; chunk < world_chunks; ++chunk) {
        const int index = tables->chunk_index[chunk];
        if (index == open_sea_chunk)
            continue;
        if (index != next) {
            *problem = "chunk table gives chunk " + std::to_string(chunk) + " index " +
                       std::to_string(index) + " where " + std::to_string(next) +
                       " comes next (the indices count up from 0 without a gap)";
            return false;
        }
        ++next;
    }
    return true;
}

bool read_entry_maps(const std::uint8_t* bytes, OverlayTables* tables, std::string* problem)
{
    std::memcpy(tables->entry_map, bytes + overlay_entry_maps, small_map_place_count);
    // The message uses the built-in place name because this reader runs before read_place_tables
    // has filled the names from the file.
    for (int p = 0; p < small_map_place_count; ++p)
        if (tables->entry_map[p] >= small_file_maps) {
            *problem = std::string("entry map of ") + built_in_place_name(p) + " is " +
                       std::to_string(tables->entry_map[p]) + ", past the " +
                       std::to_string(small_file_maps) + " maps of its file";
            return false;
        }
    return true;
}

bool read_place_tables(const std::uint8_t* bytes, std::size_t size, OverlayTables* tables,
                       std::string* problem)
{
    std::memcpy(tables->place_x, bytes + overlay_place_x, place_count);
    std::memcpy(tables->place_y, bytes + overlay_place_y, place_count);
    // An offset of 0 is accepted here and leaves the place's name empty, so users of place_names
    // must expect that. A string that is present but empty is refused by the name rule.
    for (int p = 0; p < place_count; ++p)
        if (!read_table_string(bytes, size, overlay_place_names, p, TextRule::name, true,
                               std::string("name of ") + built_in_place_name(p),
                               &tables->place_names[p], problem))
            return false;
    return true;
}

bool read_shrine_tables(const std::uint8_t* bytes, std::size_t size, OverlayTables* tables,
                        std::string* problem)
{
    std::memcpy(tables->shrine_x, bytes + overlay_shrine_x, shrine_count);
    std::memcpy(tables->shrine_y, bytes + overlay_shrine_y, shrine_count);
    // One offset table serves both lists: virtue s is entry s and its mantra is entry shrine_count
    // + s. For s = 2 these are entries 2 and 10, and messages call it virtue 3. Neither may be
    // missing.
    for (int s = 0; s < shrine_count; ++s) {
        const std::string number = std::to_string(s + 1);
        if (!read_table_string(bytes, size, overlay_shrine_names, s, TextRule::name, false,
                               "name of virtue " + number, &tables->virtues[s], problem) ||
            !read_table_string(bytes, size, overlay_shrine_names, shrine_count + s,
                               TextRule::name, false, "mantra of virtue " + number,
                               &tables->mantras[s], problem))
            return false;
    }
    return true;
}

bool read_common_words(const std::uint8_t* bytes, std::size_t size, OverlayTables* tables,
                       std::string* problem)
{
    // A code without an offset and one whose string is empty both end as an empty word, so the
    // result does not tell them apart.
    for (int code = 0; code < common_word_count; ++code)
        if (!read_table_string(bytes, size, overlay_common_words, code, TextRule::word, true,
                               "common word " + std::to_string(code),
                               &tables->common_words[code], problem))
            return false;
    return true;
}

// The sign's text ends in a NUL within its bytes or right after them.
bool read_overlay_sign(const std::uint8_t* bytes, OverlayTables* tables, std::string* problem)
{
    const std::uint8_t* text = bytes + overlay_sign;
    // Searching one byte more lets a text fill all 0x66 bytes, with its NUL at position 0x66; the
    // greatest length is therefore 102.
    const void* end = std::memchr(text, 0, overlay_sign_bytes + 1);
    const std::string what = "the sign at " + hex_text(overlay_sign, 4);
    if (end == nullptr) {
        *problem = what + " has no NUL within its " + std::to_string(overlay_sign_bytes) + " bytes";
        return false;
    }
    const auto length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - text);
    // The decoder's own message is kept and put after the sign's offset, so the printed line tells
    // both where and what.
    if (!decode_sign_text(text, length, &tables->sign, problem)) {
        *problem = what + ": " + *problem;
        return false;
    }
    return true;
}

}  // namespace

int read_overlay_tables(const std::uint8_t* bytes, std::size_t size, const char* source,
                        OverlayTables* tables)
{
    *tables = OverlayTables{};
    std::string problem;
    // The sign's NUL may follow its bytes: the file must hold that byte.
    static_assert(overlay_sign + overlay_sign_bytes < overlay_file_bytes);
    // This check must come before the readers: they use fixed offsets, and some do not even take
    // the size. A longer file is accepted.
    if (size < static_cast<std::size_t>(overlay_file_bytes))
        problem = std::to_string(size) + " bytes, shorter than the " +
                  std::to_string(overlay_file_bytes) + " of the tables' file";
    // The && chain stops at the first failure, so problem holds that one message and no later
    // reader replaces it.
    const bool good = problem.empty() && read_chunk_table(bytes, tables, &problem) &&
                      read_entry_maps(bytes, tables, &problem) &&
                      read_place_tables(bytes, size, tables, &problem) &&
                      read_shrine_tables(bytes, size, tables, &problem) &&
                      read_common_words(bytes, size, tables, &problem) &&
                      read_overlay_sign(bytes, tables, &problem);
    // Readers copy values before checking them, so a failure can leave the tables partly filled.
    // Clearing them keeps callers from seeing such a mixture.
    if (!good) {
        *tables = OverlayTables{};
        print_world_problem(source, problem);
        return -1;
    }
    return 0;
}

int load_overlay_tables(Port port, const char* disk_image, OverlayTables* tables)
{
    *tables = OverlayTables{};
    WorldFile file;
    // A nonzero status is passed on unchanged, with the tables already cleared above. The caller
    // can thus get values other than the 0 and -1 of read_overlay_tables if read_world_file
    // returns them.
    const int status = read_world_file(port, disk_image, overlay_file_name, &file);
    if (status != 0)
        return status;
    return read_overlay_tables(file.contents.bytes.get(),
                               static_cast<std::size_t>(file.contents.length), file.source.c_str(),
                               tables);
}
