/*
 * Runs the tool from its arguments: parsing either fills the settings or ends the run with its own
 * status, and run_atlas's status goes through end_tool_run.
 */
#include "base/message.h"
#include "base/tool_run.h"
#include "vaultatlas/atlas_run.h"
#include "vaultatlas/atlas_settings.h"

namespace {

constexpr const char* program_name = "vaultatlas";

}  // namespace

int main(int argc, char** argv)
{
    begin_tool_run(program_name);
    AtlasSettings settings;
    int status = 0;
    if (!parse_atlas_arguments(argc - 1, argv + 1, &settings, &status))
        return status;
    print_notes(!settings.quiet);
    status = run_atlas(&settings);
    return end_tool_run(program_name, status);
}
