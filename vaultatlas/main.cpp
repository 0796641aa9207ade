#include "base/message.h"
#include "vaultatlas/atlas_run.h"
#include "vaultatlas/atlas_settings.h"

int main(int argc, char** argv)
{
    send_diagnostics_to_standard_error("vaultatlas");
    AtlasSettings settings;
    int status = parse_atlas_arguments(argc - 1, argv + 1, &settings);
    if (status != 0)
        return status;
    return run_atlas(&settings);
}
