#include <cstdio>

#include "bitmap/message.h"
#include "gamedata/gamedata.h"
#include "vaultcell/usage.h"

const char* const vaultcell_version = VAULT_VERSION;

void print_room_usage()
{
    print_message(MessageStream::data, "usage: vaultcell [options] [SHAPE-BMP [MASK-BMP]]\n"
                "option: --pc|--pc98|--x68k      specify port of Ultima\n"
                "                                    --pc    PC/AT (default)\n"
                "                                    --pc98  PC-9801\n"
                "                                    --x68k  X68000\n"
                "        --disk DISK-IMG         read room map from specified image\n"
                "                                default image filename is\n"
                "                                    %s (PC-9801)\n"
                "                                    %s (X68000)\n"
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
                "read shape data from 'vaultcell.bmp' if not specified\n",
                default_image_name[0], default_image_name[1]);
}

void print_room_version()
{
    print_message(MessageStream::data, "vaultcell version %s\n", vaultcell_version);
}
