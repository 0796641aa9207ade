// The text files users write, the level map table of vaulttiles and the
// tile name overrides: read line by line, with numbers and ranges of
// numbers in them.
#pragma once

// Takes one line (which it may change): null when the line is good, else
// what is wrong with it.
using TextLineTaker = const char* (*)(char* line, void* context);

// Hands each line of the file at path to take in turn. 0, or -1 after
// "error: open 'PATH'" (explained, base/file_failure.h: "error: read 'PATH':
// REASON") or "error: KIND 'PATH' line N: what is wrong" for the first line
// refused or longer than 254 characters.
int read_text_lines(const char* path, const char* kind, TextLineTaker take, void* context);

// Decimal, or hexadecimal after 0x; the whole token, from 0 up to limit.
bool parse_number(const char* token, int limit, int* value);

// FIRST or FIRST-LAST, each from 0 up to limit and FIRST <= LAST. The dash
// of the token is overwritten.
bool parse_range(char* token, int limit, int* first, int* last);
