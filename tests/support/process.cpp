/*
 * Runs a program as a child process and returns its exit status with all it wrote, and makes the
 * temporary folders such runs work in. The child ties its streams to two pipes, applies the
 * options, changes folder and starts the program; the parent drains both pipes and then collects
 * the status. A step that fails in the child shows as status 125 (options), 126 (folder) or 127
 * (start), while a failed pipe or fork throws.
 */
#include "tests/support/process.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads both pipes at once, each into its own string. A child blocks on a full pipe, so reading
// one to its end before the other could leave parent and child waiting for each other.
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
                close(polls[i].fd);
                // poll passes over a negative descriptor, so only the other pipe is still watched.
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
        // Splits at the first '=': A=b=c sets A to b=c. A setting without one makes the child exit
        // with 125.
        std::string::size_type equals = setting.find('=');
        if (equals == std::string::npos ||
            setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1) != 0)
            return false;
    }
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
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A program that reads its input meets the end at once instead of waiting on a terminal.
        int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        if (!prepare_child(options))
            _exit(125);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        // chdir came first, so a relative program path is looked up from folder. execv returns
        // only when it fails.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // While the parent holds a write end open, read never reports the end of the pipe and drain
    // would not return.
    close(out_pipe[1]);
    close(err_pipe[1]);
    ProgramResult result{-1, {}, {}};
    int fds[2] = {out_pipe[0], err_pipe[0]};
    std::string* outs[2] = {&result.output, &result.errors};
    drain(fds, outs);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    // A program ended by signal 11 gives 139.
    if (WIFEXITED(wait_status))
        result.status = WEXITSTATUS(wait_status);
    else if (WIFSIGNALED(wait_status))
        result.status = 128 + WTERMSIG(wait_status);
    return result;
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vault-test-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, which then holds the folder's real name.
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
        // is_regular_file follows links, so a link to a picture has to be ruled out separately.
        if (name.rfind("u5.", 0) == 0 && item.is_regular_file() && !item.is_symlink())
            names.insert(name);
    }
    return names;
}
