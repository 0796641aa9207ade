/*
 * Tallies the records left out of a game file and words the result for a warning, a fault of the
 * whole file taking precedence over the count.
 */
#include "gamedata/file_faults.h"

void leave_out(FileFaults* faults, const std::string& why)
{
    // The count is 0 at the first call alone, so later reasons are counted but not kept.
    if (faults->left_out++ == 0)
        faults->first = why;
}

bool used_whole(const FileFaults& faults)
{
    return faults.unreadable.empty() && faults.left_out == 0;
}

std::string fault_words(const FileFaults& faults)
{
    if (!faults.unreadable.empty())
        return faults.unreadable;
    if (faults.left_out == 0)
        return "";
    if (faults.left_out == 1)
        return "1 of its records cannot stand and is left out: " + faults.first;
    return std::to_string(faults.left_out) +
           " of its records cannot stand and are left out, the first: " + faults.first;
}
