// Files of the atlas, each written under a temporary name in its target's
// folder and renamed over the target only when every byte is written, so a
// failed run never leaves a half-written file in place of a good one.
#pragma once

#include <cstdio>
#include <string>

struct OutputFile {
    std::FILE* stream;
    std::string target;
    std::string temporary;
};

// Opens the temporary file for the target. 0, or -1 after "error: open '%s'".
int open_output(const std::string& target, OutputFile* file);

// Closes the stream and, when written is set and the close succeeds, renames
// the temporary file over the target. 0, or -1 after "error: write '%s'" or
// "error: rename '%s'", with the temporary file removed.
int finish_output(OutputFile* file, bool written);

// The whole text as the file at path. 0 or -1, as above.
int write_text_file(const std::string& path, const std::string& text);

// Creates the folder and any missing parents. 0, or -1 after
// "error: create folder '%s'".
int make_output_folder(const std::string& path);
