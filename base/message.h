// base/, the ground layer: what every other folder builds on, knowing
// nothing of pictures or the game: messages (this header), buffers with one
// checked allocation, files replaced whole and the lines of their failures,
// the signals that stop a run, text lines and byte order.
//
// Every line the library and the programs print goes out through
// print_message. Diagnostics (errors, warnings, refusals) go to standard
// output, where vaultplan and vaultcell print every line, unless a program
// sends them to standard error, as vaulttiles and vaultatlas do to keep
// their data apart; data a program is asked for (its usage text, its
// version, a table) always goes to standard output. Tests can catch the
// lines instead.
#pragma once

#include <string>

enum class MessageStream { diagnostics, data };

// From now on diagnostics go to standard error, each line after the
// program's name and its kind ("vaultatlas: error: open 'x'"), unless it
// begins with the name already, as a refused command line does.
void send_diagnostics_to_standard_error(const char* program);

// Whether the notes ("note: ...") among the diagnostics on standard error
// are printed: a quiet run leaves them out, and its warnings and errors
// still show.
void print_notes(bool shown);

// Prints whole lines: the format ends in "\n". Without a stream, a diagnostic.
void print_message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void print_message(MessageStream stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The line of every step whose allocation failed: "error: memory exhaust!".
void print_out_of_memory();

// While a capture is open, lines of both streams that its thread prints go
// into it instead.
struct MessageCapture {
    std::string text;
    MessageCapture* outer;
};
void begin_message_capture(MessageCapture* capture);
void end_message_capture(MessageCapture* capture);
