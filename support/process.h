// Running a built program in a folder of its own, for end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int status;          // exit status, or 128 + signal number
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs program with the arguments in the folder and collects both outputs.
ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& folder);

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::vector<unsigned char> read_file(const std::string& path);
void write_file(const std::string& path, const std::vector<unsigned char>& bytes);
bool file_exists(const std::string& path);
