/*
 * Sends every printed line to the innermost open capture or, when none is open, to standard output
 * or standard error. Both forms of print_message only gather their arguments; send_message makes
 * the choice from the two variables below. Captures form a stack linked through their outer
 * fields, so they are ended in the reverse order of their beginning.
 */
#include "base/message.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The top of the stack. It points at the caller's own object, which must stay alive until its
// capture ends.
MessageCapture* open_capture = nullptr;
bool diagnostics_to_standard_error = false;

void capture_message(const char* format, std::va_list args)
{
    // Measuring uses up a va_list, so it works on a copy and leaves args for the real formatting.
    std::va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    if (length <= 0)
        return;
    std::size_t start = open_capture->text.size();
    // One byte more for the null that vsnprintf adds, cut off again below.
    open_capture->text.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&open_capture->text[start], static_cast<std::size_t>(length) + 1, format, args);
    open_capture->text.resize(start + static_cast<std::size_t>(length));
}

void send_message(MessageStream stream, const char* format, std::va_list args)
{
    if (open_capture != nullptr) {
        capture_message(format, args);
        return;
    }
    const bool to_error = stream == MessageStream::diagnostics && diagnostics_to_standard_error;
    std::vfprintf(to_error ? stderr : stdout, format, args);
}

}  // namespace

void print_out_of_memory()
{
    print_message("error: memory exhaust!\n");
}

void send_diagnostics_to_standard_error()
{
    diagnostics_to_standard_error = true;
}

void print_message(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    send_message(MessageStream::diagnostics, format, args);
    va_end(args);
}

void print_message(MessageStream stream, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    send_message(stream, format, args);
    va_end(args);
}

void begin_message_capture(MessageCapture* capture)
{
    capture->text.clear();
    capture->outer = open_capture;
    open_capture = capture;
}

void end_message_capture(MessageCapture* capture)
{
    if (open_capture == capture)
        open_capture = capture->outer;
}
