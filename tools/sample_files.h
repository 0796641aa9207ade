// tools/, on fixtures/: the sample-data tool, which writes the made-up
// sample set and the template sheets, and the demo's scripts.
//
// Writing the files of the sample set into its folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

// Creates FOLDER/NAME, lets write fill it (0 or -1) and closes it. Prints
// "error: open '%s'" or "error: write '%s'" with the path and returns -1 on
// failure, else 0.
int write_sample_file(const char* folder, const char* name,
                      const std::function<int(std::FILE*)>& write);
int write_sample_bytes(const char* folder, const char* name, const std::vector<std::uint8_t>& bytes);
