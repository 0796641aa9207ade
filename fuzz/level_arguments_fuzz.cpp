// vaultplan's command line: any list of arguments (the input split at its
// zero bytes). A run only starts with settings the program can use.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/arguments.h"
#include "fuzz/fuzz_input.h"
#include "vaultplan/level_plan.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArgumentList arguments(data, size);
    LevelSettings settings;
    const int status = parse_level_arguments(arguments.count(), arguments.arguments(), &settings);
    FUZZ_CHECK(status == 0 || status == 1);
    if (status != 0)
        return 0;
    FUZZ_CHECK(settings.port == Port::pc || settings.port == Port::pc98 ||
               settings.port == Port::x68k);
    FUZZ_CHECK(std::strcmp(settings.map_file, "DUNGEON.DAT") == 0);
    FUZZ_CHECK(settings.level_sheet != nullptr);
    FUZZ_CHECK(std::strcmp(settings.level_sheet, "vaultplan.bmp") == 0 ||
               arguments.holds(settings.level_sheet));
    FUZZ_CHECK(settings.level_sheet[0] != '-');
    FUZZ_CHECK(settings.disk_image == nullptr || arguments.holds(settings.disk_image));
    return 0;
}
