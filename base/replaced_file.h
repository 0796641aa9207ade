// Files replaced whole: each is written under a temporary name beside its
// target and renamed over the target only once every byte is written and the
// close succeeded, so a failed run never leaves a half-written file in place
// of a good one. Once the run is interrupted (base/interruption.h), no file
// is begun or closed any more: each function that would ends without a
// line, the temporary file removed, and the targets stay as they were.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The temporary file of target T is T + replacement_suffix, in T's folder,
// so that the rename never crosses file systems.
inline constexpr const char* replacement_suffix = ".tmp";

struct ReplacedFile {
    std::FILE* stream = nullptr;  // the temporary file while it is written
    std::string target;
    std::string temporary;
    std::uintmax_t bytes = 0;  // the new file's length, once it is closed
};

// What the files put in place add up to.
struct ReplacedFileTally {
    int files = 0;
    std::uintmax_t bytes = 0;
};

// From now on every file renamed over its target is counted in the tally;
// null stops the counting.
void tally_replaced_files(ReplacedFileTally* tally);

// The line that reports a temporary file that cannot be renamed over its
// target: "error: rename '%s'", or "error: write '%s'" where putting the file
// in place counts as part of writing it. With failures explained
// (base/file_failure.h) both are "error: write '%s': REASON".
enum class RenameFailure { rename_line, write_line };

// Opens the temporary file for the target. 0, or -1 after
// "error: open '%s'" with the target (explained: "error: write '%s':
// REASON").
int open_replacement(const std::string& target, ReplacedFile* file);

// Closes the stream; written says whether every write before succeeded. 0
// when the temporary file holds the whole new file, or -1 after
// "error: write '%s'" (explained: with the reason of the failed write) with
// the temporary file removed.
int close_replacement(ReplacedFile* file, bool written);

// Renames the closed temporary file over the target. 0, or -1 after the
// failure's line with the temporary file removed.
int rename_replacement(const ReplacedFile& file, RenameFailure failure);

// close_replacement, then rename_replacement with "error: rename '%s'".
int finish_replacement(ReplacedFile* file, bool written);

// Removes the closed temporary file, if it is still there, when a later
// failure means it is not to replace its target after all.
void discard_replacement(const ReplacedFile& file);

// The whole text as the file at path, by way of its temporary file. 0 or -1,
// as finish_replacement.
int write_text_file(const std::string& path, const std::string& text);

// Creates the folder and any missing parents; a folder already there is
// fine. 0, or -1 after "error: create folder '%s'" (explained: "error:
// create folder '%s': REASON", the reason "'PART' is not a folder" where a
// part of the path is a file).
int make_folder(const std::string& path);

// Whether the folder could be made as far as what is there already tells:
// 0, or -1 after "error: create folder '%s': 'PART' is not a folder" where
// the path or a folder on the way to it is a file. Makes nothing.
int check_folder_path(const std::string& path);
