#include "base/message.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr const char* note_kind = "note: ";
constexpr const char* message_kinds[] = {"error: ", "warning: ", note_kind};

// Each thread captures its own lines: a writer thread of the atlas hands them
// to the run, which prints them.
thread_local MessageCapture* open_capture = nullptr;
const char* diagnostics_program = nullptr;  // set: diagnostics go to standard error
bool notes_shown = true;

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

bool begins_with(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// A diagnostic line as it reaches standard error: after the program's name
// and its kind. The disk image reader's own lines ("can't find 'X'") carry
// no kind: they are errors, but for the one that says what it ignored.
std::string named_line(const std::string& line)
{
    const std::string name = std::string(diagnostics_program) + ": ";
    if (begins_with(line, name))
        return line;
    for (const char* kind : message_kinds)
        if (begins_with(line, kind))
            return name + line;
    const bool ignored = line.find("... ignored") != std::string::npos;
    return name + (ignored ? "warning: " : "error: ") + line;
}

void send_message(MessageStream stream, const char* format, std::va_list args)
{
    if (open_capture != nullptr) {
        capture_message(format, args);
        return;
    }
    if (stream == MessageStream::data || diagnostics_program == nullptr) {
        std::vfprintf(stdout, format, args);
        return;
    }
    // The line is formatted first, so that it leaves in one write, with its
    // program's name before it.
    MessageCapture line;
    begin_message_capture(&line);
    capture_message(format, args);
    end_message_capture(&line);
    std::string text;
    for (std::size_t start = 0; start < line.text.size();) {
        std::size_t end = line.text.find('\n', start);
        end = end == std::string::npos ? line.text.size() : end + 1;
        const std::string one = line.text.substr(start, end - start);
        if (notes_shown || !begins_with(one, note_kind))
            text += named_line(one);
        start = end;
    }
    std::fputs(text.c_str(), stderr);
}

}  // namespace

void print_out_of_memory()
{
    print_message("error: memory exhaust!\n");
}

void print_notes(bool shown)
{
    notes_shown = shown;
}

void send_diagnostics_to_standard_error(const char* program)
{
    diagnostics_program = program;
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
