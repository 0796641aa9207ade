/*
 * Compresses bytes greedily: encode_lzw extends the current string while the dictionary knows it,
 * then emits its code, adds the longer string and starts again from the byte that did not fit. The
 * encoder tracks two next-code counters, its own and that of a decoder, which runs one entry
 * behind; the second sets the code width. BitWriter packs the codes, and pack_lzw_codes uses it
 * directly.
 */
#include "support/lzw_encoder.h"

#include <algorithm>
#include <unordered_map>

#include "gamedata/tiles_file.h"

namespace {

struct BitWriter {
    std::vector<std::uint8_t> bytes;
    // Starting at 8 means no byte is open, so the first bit appends one.
    int used_bits = 8;

    void put(int code, int width)
    {
        for (int i = 0; i < width; ++i) {
            if (used_bits == 8) {
                bytes.push_back(0);
                used_bits = 0;
            }
            // The lowest code bit goes first: 0x100 at 9 bits gives the bytes 0x00 and 0x01, with
            // seven bits of the second still free.
            bytes.back() |= static_cast<std::uint8_t>((code >> i & 1) << used_bits);
            ++used_bits;
        }
    }
};

class Encoder {
public:
    Encoder(const LzwEncodeOptions& options) : options_(options) { reset_tables(); }

    void emit(int code)
    {
        writer_.put(code, width_);
        stream_.codes.push_back({code, width_});
        stream_.widest = std::max(stream_.widest, width_);
        if (code == lzw_reset_code || code == lzw_end_code)
            return;
        // Here the code is one the decoder is only about to define. The input "AAA" does this:
        // after A, the code for "AA" follows at once.
        if (code == decoder_next_ && !first_after_reset_)
            ++stream_.next_free_codes;
        // A decoder cannot add an entry for the first code after a reset, as it has no previous
        // string. The width grows only after the code is written, so the next code is the first
        // wider one.
        if (!first_after_reset_ && decoder_next_ < lzw_code_count) {
            ++decoder_next_;
            if ((decoder_next_ == 0x200 || decoder_next_ == 0x400 || decoder_next_ == 0x800) &&
                width_ < lzw_last_width)
                ++width_;
        }
        first_after_reset_ = false;
        ++codes_since_reset_;
    }

    void add(int prefix, std::uint8_t byte)
    {
        if (next_ == lzw_code_count)
            return;
        table_[key(prefix, byte)] = next_++;
        if (next_ == lzw_code_count)
            stream_.filled = true;
    }

    bool wants_reset() const
    {
        return (options_.reset_every > 0 && codes_since_reset_ >= options_.reset_every) ||
               (options_.reset_when_full && next_ == lzw_code_count);
    }

    void reset()
    {
        // Must come before reset_tables, because the reset code itself is still written at the old
        // width.
        emit(lzw_reset_code);
        ++stream_.resets;
        reset_tables();
    }

    int find(int prefix, std::uint8_t byte) const
    {
        auto entry = table_.find(key(prefix, byte));
        return entry == table_.end() ? -1 : entry->second;
    }

    LzwStream finish()
    {
        if (options_.end_code)
            emit(lzw_end_code);
        stream_.bytes = writer_.bytes;
        return stream_;
    }

private:
    static std::uint32_t key(int prefix, std::uint8_t byte)
    {
        // The byte fills the low 8 bits, so each pair has its own key: prefix 0x102 with byte 0x41
        // gives 0x10241.
        return static_cast<std::uint32_t>(prefix) << 8 | byte;
    }

    void reset_tables()
    {
        table_.clear();
        next_ = lzw_first_free_code;
        decoder_next_ = lzw_first_free_code;
        width_ = lzw_first_width;
        first_after_reset_ = true;
        codes_since_reset_ = 0;
    }

    LzwEncodeOptions options_;
    BitWriter writer_;
    LzwStream stream_;
    std::unordered_map<std::uint32_t, int> table_;
    int next_ = 0;
    int decoder_next_ = 0;
    int width_ = 0;
    bool first_after_reset_ = true;
    int codes_since_reset_ = 0;
};

}  // namespace

LzwStream encode_lzw(const std::vector<std::uint8_t>& data, const LzwEncodeOptions& options)
{
    Encoder encoder(options);
    int current = -1;
    for (std::uint8_t byte : data) {
        if (current < 0) {
            current = byte;
            continue;
        }
        int longer = encoder.find(current, byte);
        if (longer >= 0) {
            current = longer;
            continue;
        }
        encoder.emit(current);
        encoder.add(current, byte);
        // A reset fits here because the next string starts with a single byte, whose code needs no
        // table entry.
        if (encoder.wants_reset())
            encoder.reset();
        current = byte;
    }
    // Empty input leaves current at -1, so no data code is written.
    if (current >= 0)
        encoder.emit(current);
    return encoder.finish();
}

std::vector<std::uint8_t> pack_lzw_codes(const std::vector<LzwCode>& codes)
{
    BitWriter writer;
    for (const LzwCode& code : codes)
        writer.put(code.code, code.width);
    return writer.bytes;
}

std::vector<std::uint8_t> tile_file_image(std::uint32_t declared_length,
                                          const std::vector<std::uint8_t>& stream)
{
    std::vector<std::uint8_t> file;
    // Lowest byte first. The length is not compared with the stream, so the two may disagree.
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(declared_length >> (8 * i)));
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}
