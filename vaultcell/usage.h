// The usage text that vaultcell prints on request.
#pragma once

void print_room_usage();
