#include "base/interruption.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "base/message.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

// The signal's number, or 0 before any came. A lock-free atomic is what a
// signal handler, or the console's handler thread on Windows, may store to.
std::atomic<int> noted_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int shell_signal_base = 128;  // a shell's status of a program killed by signal n

#if !defined(_WIN32)
constexpr int noted_signals[] = {SIGINT, SIGTERM};
#endif

#if defined(_WIN32)

// What a console program stopped by Ctrl-C or Ctrl-Break ends with.
constexpr unsigned console_interrupt_status = 0xC000013AU;

BOOL WINAPI note_console_event(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    noted_signal.store(SIGINT);
    return TRUE;
}

void install_handlers()
{
    SetConsoleCtrlHandler(note_console_event, TRUE);
}

int end_by_signal(int)
{
    return static_cast<int>(console_interrupt_status);
}

#elif defined(SA_RESTART)

extern "C" void note_signal(int signal_number)
{
    noted_signal.store(signal_number);
}

// The system calls the signal interrupts go on, so that a read or a write
// never fails for the signal alone: the run stops at its next safe point.
// A signal ignored from the start stays ignored, as for a program that a
// shell started in the background.
void install_handlers()
{
    struct sigaction action = {};
    action.sa_handler = note_signal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal_number : noted_signals)
        sigaddset(&action.sa_mask, signal_number);
    for (int signal_number : noted_signals) {
        struct sigaction before = {};
        if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
    }
}

// The signal's own way out, with its default action, so that a shell or a
// script that runs the program sees it stopped by the signal.
int end_by_signal(int signal_number)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, signal_number);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    raise(signal_number);
    return shell_signal_base + signal_number;
}

#else

// Standard C alone: the handler may be reset by each signal, so it sets
// itself again.
extern "C" void note_signal(int signal_number)
{
    noted_signal.store(signal_number);
    std::signal(signal_number, note_signal);
}

void install_handlers()
{
    for (int signal_number : noted_signals)
        if (std::signal(signal_number, note_signal) == SIG_IGN)
            std::signal(signal_number, SIG_IGN);
}

int end_by_signal(int signal_number)
{
    return shell_signal_base + signal_number;
}

#endif

}  // namespace

void note_interruptions()
{
    install_handlers();
}

bool interrupted()
{
    return noted_signal.load(std::memory_order_relaxed) != 0;
}

int end_interrupted_run(const char* program)
{
    print_message("%s: interrupted\n", program);
    std::fflush(nullptr);
    return end_by_signal(noted_signal.load());
}
