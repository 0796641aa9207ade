/*
 * Parses the arguments, then draws the levels unless parsing already settled the exit status.
 */
#include "vaultplan/level_plan.h"

int main(int argc, char** argv)
{
    LevelSettings settings;
    int status = parse_level_arguments(argc - 1, argv + 1, &settings);
    if (status != 0)
        return status;
    return run_levels(&settings);
}
