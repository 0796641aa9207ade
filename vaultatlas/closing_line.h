// The line on standard output that ends a run which wrote the atlas: how
// many files it wrote, what their bytes add up to, and the page to open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/replaced_file.h"

// "wrote 839 files (12.1 MB) into 'atlas': open atlas/index.html" (a
// megabyte of a million bytes), and, where parts of the game's files that
// are there were left out, "...; left out: the castles' people, Britannia".
// The index's path is the folder as given, without a separator at its end;
// one that a shell would split is in double quotes.
std::string closing_line(const ReplacedFileTally& written, const std::string& folder,
                         const std::vector<std::string>& left_out);
