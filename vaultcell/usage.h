// The texts that vaultcell prints on request.
#pragma once

void print_room_usage();
void print_room_version();
