/*
 * Parses the arguments into settings and generator, then runs the rooms.
 */
#include "vaultcell/room_run.h"
#include "vaultcell/settings.h"

int main(int argc, char** argv)
{
    RoomSettings settings = {};
    RoomRandom random;
    int status = parse_room_arguments(argc - 1, argv + 1, &settings, &random);
    // Usage and version requests also end here, with status 1.
    if (status != 0)
        return status;
    return run_rooms(&settings, &random);
}
