// Files replaced whole: each is written under a temporary name beside its
// target and renamed over the target only once every byte is written and the
// close succeeded, so a failed run never leaves a half-written file in place
// of a good one.
#pragma once

#include <cstdio>
#include <string>

// The temporary file of target T is T + replacement_suffix, in T's folder,
// so that the rename never crosses file systems.
inline constexpr const char* replacement_suffix = ".tmp";

struct ReplacedFile {
    std::FILE* stream = nullptr;  // the temporary file while it is written
    std::string target;
    std::string temporary;
};

// The line that reports a temporary file that cannot be renamed over its
// target: "error: rename '%s'", or "error: write '%s'" where putting the file
// in place counts as part of writing it.
enum class RenameFailure { rename_line, write_line };

// Opens the temporary file for the target. 0, or -1 after
// "error: open '%s'" with the target.
int open_replacement(const std::string& target, ReplacedFile* file);

// Closes the stream; written says whether every write before succeeded. 0
// when the temporary file holds the whole new file, or -1 after
// "error: write '%s'" with the temporary file removed.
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
// fine. 0, or -1 after "error: create folder '%s'".
int make_folder(const std::string& path);
