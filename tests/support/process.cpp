/*
 * Forks a child that runs a program with its output and error streams on pipes, and gives back
 * both texts and the exit status. The StartedProgram constructor forks and keeps the read ends;
 * finish() empties them, reaps the child and decodes its wait status, and run_program is those two
 * steps in one call. ended() and finish() share reaped_, so a child already reaped is not waited
 * for again. The rest makes and removes temporary folders and lists picture files.
 */
#include "tests/support/process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Waits on both pipes at once: reading one to its end first could hang, with the child blocked on
// the other, full one.
void drain(int fds[2], std::string* out[2])
{
    pollfd polls[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    int open_count = 2;
    char chunk[65536];
    while (open_count > 0) {
        if (poll(polls, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (polls[i].fd < 0 || polls[i].revents == 0)
                continue;
            ssize_t n = read(polls[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                out[i]->append(chunk, static_cast<std::size_t>(n));
            } else {
                // At end of file the entry's fd becomes -1, which poll skips, so the loop goes on
                // with the other pipe alone.
                close(polls[i].fd);
                polls[i].fd = -1;
                --open_count;
            }
        }
    }
}

// In the child, before the program starts: the extra environment and,
// for root, the switch to the unprivileged user (groups first, then the
// group, then the user, since the user switch gives up the right to the rest).
bool prepare_child(const RunOptions& options)
{
    for (const std::string& setting : options.environment) {
        std::string::size_type equals = setting.find('=');
        if (equals == std::string::npos ||
            setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1) != 0)
            return false;
    }
    // An ignored signal stays ignored through execv, so the defaults are set here.
    for (int signal_number : {SIGINT, SIGTERM})
        signal(signal_number, SIG_DFL);
    // The mask of blocked signals lasts through execv too.
    sigset_t signals;
    sigemptyset(&signals);
    sigprocmask(SIG_SETMASK, &signals, nullptr);
    if (!options.unprivileged || geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(unprivileged_user) == 0 &&
           setuid(unprivileged_user) == 0;
}

}  // namespace

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& folder)
{
    return run_program(program, args, folder, RunOptions{});
}

bool running_as_root()
{
    return geteuid() == 0;
}

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& folder, const RunOptions& options)
{
    StartedProgram started(program, args, folder, options);
    return started.finish();
}

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::string& folder, const RunOptions& options)
{
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // A program that reads its input meets the end of it at once.
        int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        // _exit leaves out the parent's exit handlers and its copied, unwritten stdio buffers. The
        // codes 125, 126 and 127 tell setup, folder and start failures apart in the result's
        // status.
        if (!prepare_child(options))
            _exit(125);
        // Comes after the user switch, so the folder's rights are tested for that user; a relative
        // program path then counts from this folder.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held a write end open, drain would wait for an end of file that cannot
    // come.
    close(out_pipe[1]);
    close(err_pipe[1]);
    outputs_[0] = out_pipe[0];
    outputs_[1] = err_pipe[0];
}

StartedProgram::~StartedProgram()
{
    if (!reaped_) {
        // Killed first, or finish() would wait for as long as the program cares to run.
        kill(pid_, SIGKILL);
        finish();
    }
}

bool StartedProgram::ended()
{
    if (!reaped_ && waitpid(pid_, &wait_status_, WNOHANG) == pid_)
        reaped_ = true;
    return reaped_;
}

bool StartedProgram::catches(int signal_number) const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) {
            // The mask is hexadecimal with signal n at bit n - 1: SIGTERM, 15, is bit 14, so 4000
            // means caught.
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            return (caught >> (signal_number - 1) & 1) != 0;
        }
    return false;
}

ProgramResult StartedProgram::finish()
{
    ProgramResult result{-1, {}, {}};
    std::string* outs[2] = {&result.output, &result.errors};
    if (outputs_[0] >= 0)
        drain(outputs_, outs);
    outputs_[0] = outputs_[1] = -1;
    if (!reaped_)
        waitpid(pid_, &wait_status_, 0);
    reaped_ = true;
    // A program killed by SIGKILL, 9, gives 137.
    if (WIFEXITED(wait_status_))
        result.status = WEXITSTATUS(wait_status_);
    else if (WIFSIGNALED(wait_status_))
        result.status = 128 + WTERMSIG(wait_status_);
    return result;
}

TempFolder::TempFolder()
{
    // mkdtemp writes the name it chose over the X's, in the string itself.
    std::string pattern = (std::filesystem::temp_directory_path() / "vault-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // A test may have made the folder read-only; give the rights back first.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> pictures_in(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        std::string name = item.path().filename().string();
        // is_regular_file follows links, so a link to a picture has to be ruled out by itself.
        if (name.rfind("u5.", 0) == 0 && item.is_regular_file() && !item.is_symlink())
            names.insert(name);
    }
    return names;
}
