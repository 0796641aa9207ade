// SIGNS.DAT and sign text on any data. No read past the input; a file that
// cannot be read keeps no sign and says why; a file read gives signs that
// lie inside it, of places 0 to 32, the world's on the surface or the
// underworld, the small maps' on their 32 x 32 tiles; every text decodes to
// single-spaced lines of printable characters, runes only where it has a
// rune letter, and decodes again from its raw bytes to the same.
//
// Input: a mode byte (bit 0: one sign's text, else a whole SIGNS.DAT), then
// the text or the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "world/sign_text.h"
#include "world/signs.h"

namespace {

constexpr int mode_text = 1;

bool text_fits_its_kind(const SignText& sign)
{
    if (sign.blank_half)
        return sign.raw == "\x0A" && sign.text.empty() && !sign.runes;
    for (std::size_t i = 0; i < sign.text.size(); ++i) {
        const char c = sign.text[i];
        if ((c < ' ' || c > '~') && c != '\n')
            return false;
        const bool at_edge = i == 0 || i + 1 == sign.text.size() || sign.text[i - 1] == '\n' ||
                             sign.text[i + 1] == '\n';
        if (c == ' ' && (at_edge || sign.text[i + 1] == ' '))
            return false;
        if (c == '\n' && (at_edge || sign.text[i + 1] == '\n'))
            return false;
    }
    bool rune_letter = false;
    for (std::uint8_t byte : sign.raw)
        rune_letter = rune_letter || (byte >= 'A' && byte <= '_');
    return rune_letter || !sign.runes;
}

bool decodes_again(const SignText& sign)
{
    const SignText again =
        decode_sign_text(reinterpret_cast<const std::uint8_t*>(sign.raw.data()), sign.raw.size());
    return again.text == sign.text && again.runes == sign.runes &&
           again.blank_half == sign.blank_half;
}

void check_text(const std::vector<std::uint8_t>& bytes)
{
    const SignText sign = decode_sign_text(bytes.data(), bytes.size());
    FUZZ_CHECK(sign.raw == std::string(bytes.begin(), bytes.end()));
    FUZZ_CHECK(text_fits_its_kind(sign));
}

void check_file(const std::vector<std::uint8_t>& file)
{
    SignList list;
    FileFaults faults;
    const int status = read_signs(file.data(), file.size(), &list, &faults);
    FUZZ_CHECK(status == 0 || status == file_unreadable);
    FUZZ_CHECK((status == 0) == faults.unreadable.empty());
    FUZZ_CHECK(faults.left_out >= 0 && (faults.left_out == 0) == faults.first.empty());
    if (status != 0) {
        FUZZ_CHECK(list.signs.empty());
        return;
    }
    for (const Sign& sign : list.signs) {
        FUZZ_CHECK(sign.offset >= sign_table_bytes);
        FUZZ_CHECK(static_cast<std::size_t>(sign.offset) + 4 + sign.text.raw.size() < file.size());
        FUZZ_CHECK(sign.place >= 0 && sign.place < sign_places);
        if (sign.place == world_sign_place)
            FUZZ_CHECK(sign.z == surface_level || sign.z == underworld_level);
        else
            FUZZ_CHECK(sign.x < small_map_side && sign.y < small_map_side);
        FUZZ_CHECK(text_fits_its_kind(sign.text));
        FUZZ_CHECK(decodes_again(sign.text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const bool text = (input.byte() & mode_text) != 0;
    // An exact-size copy, so that a read past the end is caught.
    const std::vector<std::uint8_t> bytes(input.rest(), input.rest() + input.rest_size());
    if (text)
        check_text(bytes);
    else
        check_file(bytes);
    return 0;
}
