#include "base/message.h"
#include "vaulttiles/tiles_run.h"

int main(int argc, char** argv)
{
    send_diagnostics_to_standard_error("vaulttiles");
    TilesSettings settings;
    int status = parse_tiles_arguments(argc - 1, argv + 1, &settings);
    if (status != 0)
        return status;
    return run_tiles(&settings);
}
