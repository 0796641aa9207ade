// The line of a failed step on a file or a folder. vaultplan's and
// vaultcell's lines are bare, "error: open 'FILE'"; once the mains of
// vaulttiles and vaultatlas have turned on explained failures, each line
// says what was being done, the path and the system's reason:
// "error: write 'vaultcell.bmp': Permission denied".
#pragma once

#include <string>
#include <system_error>

enum class FileStep { read, write, create_folder };

void explain_file_failures(bool explained);
bool file_failures_explained();

// The system's words for an errno value or an error code, such as
// "Permission denied".
std::string system_reason(int error_number);
std::string system_reason(const std::error_code& error);

// "error: BARE 'PATH'", where bare is the step's word in vaultplan's and
// vaultcell's lines ("open", "write", "create folder"), or, with failures
// explained, "error: STEP 'PATH': REASON".
void print_file_failure(const char* bare, FileStep step, const std::string& path,
                        const std::string& reason);
