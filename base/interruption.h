// A run that the user stops: Ctrl-C (SIGINT) or SIGTERM, on Windows Ctrl-C
// or Ctrl-Break at the console. The handler only notes the signal; the code
// that writes files (base/replaced_file.h) looks at the note before it
// starts a file, while it writes a large one and before it closes one, and
// stops there with its temporary file removed, so that every file in place
// stays whole, the old one or the new one. Only vaulttiles and vaultatlas
// note signals; vaultplan and vaultcell stop at once, as they always did.
#pragma once

// From now on SIGINT and SIGTERM (on Windows Ctrl-C and Ctrl-Break) are
// noted instead of stopping the program.
void note_interruptions();

// Whether such a signal has come since.
bool interrupted();

// Ends the program after a signal was noted and the run stopped: prints
// "PROGRAM: interrupted" and ends as the signal would have ended it, which
// a shell takes as status 130 for SIGINT and 143 for SIGTERM; on Windows
// with the console's Ctrl-C status, 0xC000013A. Returns the exit status
// only where the platform does not end the program by the signal itself.
int end_interrupted_run(const char* program);
