// Running a built program in a folder of its own, for end-to-end tests.
#pragma once

#include <set>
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

// The user id that an unprivileged run takes on (nobody).
constexpr unsigned unprivileged_user = 65534;

struct RunOptions {
    // When the tests run as root, the program runs as unprivileged_user, so
    // that file permissions stop it as they would stop a user; the program
    // and the folder must then be reachable for that user. Without root the
    // program runs as the caller, who is unprivileged already.
    bool unprivileged = false;
    // NAME=value settings added to the program's environment.
    std::vector<std::string> environment;
};

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& folder, const RunOptions& options);

bool running_as_root();

// A program started in a folder, for a test that acts on it while it runs.
// The program starts with SIGINT and SIGTERM at their default actions, as
// from a terminal, whatever the test's own are. A program not finished is
// killed when the object goes.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& folder, const RunOptions& options = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    int pid() const { return pid_; }
    // Whether the program has ended already (its outputs are still to be
    // collected by finish).
    bool ended();
    // Whether the program catches the signal by now (Linux: its
    // /proc/PID/status), that is, has set its handler.
    bool catches(int signal_number) const;
    // Collects both outputs until the program ends, and its status.
    ProgramResult finish();

private:
    int pid_ = -1;
    int outputs_[2] = {-1, -1};  // standard output and standard error
    bool reaped_ = false;
    int wait_status_ = 0;
};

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

// Names of the pictures ("u5.*") in the folder, regular files only.
std::set<std::string> pictures_in(const std::string& folder);
