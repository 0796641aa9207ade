#include "base/file_failure.h"

#include "base/message.h"

namespace {

bool explained_failures = false;

const char* step_word(FileStep step)
{
    switch (step) {
    case FileStep::read:
        return "read";
    case FileStep::write:
        return "write";
    case FileStep::create_folder:
        return "create folder";
    }
    return "use";
}

}  // namespace

void explain_file_failures(bool explained)
{
    explained_failures = explained;
}

bool file_failures_explained()
{
    return explained_failures;
}

std::string system_reason(int error_number)
{
    return std::generic_category().message(error_number);
}

// A platform's own codes (Windows' among them) are told by the errno value
// they stand for wherever there is one, so that a reason reads alike on
// every platform.
std::string system_reason(const std::error_code& error)
{
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return system_reason(condition.value());
    return error.message();
}

void print_file_failure(const char* bare, FileStep step, const std::string& path,
                        const std::string& reason)
{
    if (explained_failures)
        print_message("error: %s '%s': %s\n", step_word(step), path.c_str(), reason.c_str());
    else
        print_message("error: %s '%s'\n", bare, path.c_str());
}
