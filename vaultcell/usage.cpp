/*
 * Prints the help of vaultcell in three consecutive pieces, so the synopsis, the lines of
 * print_port_usage and the room options must stay in this order to read as one text.
 */
#include "vaultcell/usage.h"
#include "base/message.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/command_line.h"

void print_room_usage()
{
    print_message(MessageStream::data, "usage: vaultcell [options] [SHAPE-BMP [MASK-BMP]]\n");
    print_port_usage("room map");
    // The only %s takes room_sheet_file_name, so the default sheet named in the text follows that
    // constant.
    print_message(MessageStream::data,
                  "        --item                  draw items\n"
                  "        --show-hidden-item      draw hidden items\n"
                  "        --enemy                 draw enemies\n"
                  "        --show-hidden-enemy     draw hidden enemies\n"
                  "        --srand NUMBER          seed of random\n"
                  "        --help                  print usage\n"
                  "\n"
                  "other options:\n"
                  "        see vaultcell.txt\n"
                  "\n"
                  "read shape data from '%s' if not specified\n",
                  room_sheet_file_name);
}
