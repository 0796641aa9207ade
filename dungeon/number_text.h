// Numbers and ranges of numbers in the text files users write: the level map
// table of vaulttiles and the tile name overrides.
#pragma once

// Decimal, or hexadecimal after 0x; the whole token, from 0 up to limit.
bool parse_number(const char* token, int limit, int* value);

// FIRST or FIRST-LAST, each from 0 up to limit and FIRST <= LAST. The dash
// of the token is overwritten.
bool parse_range(char* token, int limit, int* first, int* last);
