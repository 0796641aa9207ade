// Writes the sample data set of the vaultcell benchmark into a folder:
// room_sample FOLDER TILE-SIZE
#include <cstdio>
#include <cstdlib>

#include "fixtures/room_sample.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("usage: room_sample FOLDER TILE-SIZE\n");
        return 1;
    }
    int tile_size = std::atoi(argv[2]);
    if (tile_size < 1 || tile_size > 64) {
        std::printf("tile size must be 1 to 64\n");
        return 1;
    }
    write_sample_data(argv[1], tile_size);
    return 0;
}
