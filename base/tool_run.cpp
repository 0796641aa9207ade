/*
 * Switches process-wide settings on before a run; afterwards a noted signal takes precedence over
 * the run's own status.
 */
#include "base/tool_run.h"

#include "base/file_failure.h"
#include "base/interruption.h"
#include "base/message.h"

void begin_tool_run(const char* program)
{
    send_diagnostics_to_standard_error(program);
    explain_file_failures(true);
    note_interruptions();
}

int end_tool_run(const char* program, int status)
{
    return interrupted() ? end_interrupted_run(program) : status;
}
