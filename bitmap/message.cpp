/*
 * Formats messages to standard output or, while a capture is open, onto the end of the innermost
 * capture's text; open captures form a stack linked through outer, so they are ended in reverse
 * order.
 */
#include "bitmap/message.h"

#include <cstdarg>
#include <cstdio>

namespace {

MessageCapture* open_capture = nullptr;

}  // namespace

void print_message(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    if (open_capture == nullptr) {
        std::vprintf(format, args);
    } else {
        std::va_list again;
        // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real
        // pass.
        va_copy(again, args);
        int length = std::vsnprintf(nullptr, 0, format, again);
        va_end(again);
        if (length > 0) {
            std::size_t start = open_capture->text.size();
            // One extra byte takes the terminating null and is cut off afterwards.
            open_capture->text.resize(start + static_cast<std::size_t>(length) + 1);
            std::vsnprintf(&open_capture->text[start], static_cast<std::size_t>(length) + 1, format,
                           args);
            open_capture->text.resize(start + static_cast<std::size_t>(length));
        }
    }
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
