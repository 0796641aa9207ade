// What vaulttiles and vaultatlas do around their run, as command-line tools
// do, and vaultplan and vaultcell do not: diagnostics on standard error
// after the program's name, failures of files and folders told with the
// system's reason, and a signal that stops the run at its next safe point.
#pragma once

void begin_tool_run(const char* program);

// The run's exit status, or, when the run was interrupted, the line
// "PROGRAM: interrupted" and the end a signal makes (base/interruption.h).
int end_tool_run(const char* program, int status);
