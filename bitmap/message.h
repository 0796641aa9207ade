// Every line the library and the programs print goes out through
// print_message, to standard output; tests can catch the lines instead.
#pragma once

#include <string>

// Prints whole lines: the format ends in "\n".
void print_message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While a capture is open, lines go into it instead of standard output.
struct MessageCapture {
    std::string text;
    MessageCapture* outer;
};
void begin_message_capture(MessageCapture* capture);
void end_message_capture(MessageCapture* capture);
