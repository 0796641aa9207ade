// The sample's world, town and names files with their texts spoilt where
// the fuzzer says: each pair of input bytes chooses a spot of a file's texts
// and the byte put there (never a terminator, an offset, a count or a
// command's operand). Whatever the texts hold, every reader takes every
// file whole, with as many signs and scripts as before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fixtures/game_texts.h"
#include "fuzz/fuzz_input.h"
#include "tools/sample_names.h"
#include "tools/sample_towns.h"
#include "tools/sample_world.h"

namespace {

const GameTextFiles& sample_texts()
{
    static const GameTextFiles files = [] {
        const SampleWorld world = make_sample_world();
        GameTextFiles made{world.overlay, world.signs, make_sample_look_file(), {}};
        const auto towns = make_sample_towns();
        for (std::size_t t = 0; t < towns.size(); ++t)
            made.talk[t] = towns[t].talk;
        return made;
    }();
    return files;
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
    const int count = 1 + input.pick(32);
    GameTextFiles files = sample_texts();
    spoil_game_texts(&files, count, [&input](std::size_t bound) {
        return static_cast<std::size_t>(input.le24()) % bound;
    });
    FUZZ_CHECK(texts_not_taken(files, sample_texts()).empty());
    return 0;
}
