/*
 * Runs the tool from start to end: arguments first, then the run, whose status passes through
 * end_tool_run; a command line that stops returns its status directly.
 */
#include "base/message.h"
#include "base/tool_run.h"
#include "vaulttiles/tiles_run.h"

namespace {

constexpr const char* program_name = "vaulttiles";

}  // namespace

int main(int argc, char** argv)
{
    begin_tool_run(program_name);
    TilesSettings settings;
    int status = 0;
    if (!parse_tiles_arguments(argc - 1, argv + 1, &settings, &status))
        return status;
    print_notes(!settings.quiet);
    status = run_tiles(&settings);
    return end_tool_run(program_name, status);
}
