// What the sample's people say: the .TLK of each small-map file, made up,
// in the sample's common words. Together the four files hold every rule of
// the scripts: every command with its operands (gold, items of every kind
// the game names and the word codes it leaves empty as operands, karma up
// and down repeated, the guards, joining the party, the end of the
// conversation, the player's name asked and known, pauses, keys, runes,
// line breaks), OR lines, keywords of one to seven letters and the same
// four letters in several scripts, labels reached by a jump, by 0x8C and by
// 0xFE, with gaps between them, statements and questions, strays, commands
// inside the fixed lines, names with closing punctuation and going on after
// their quote, looks going on with first words or a question, empty
// greetings and jobs, a job and a bye that jump, bytes the coding does not
// define, a last line without its NUL, the game's three faults (an answer
// split by an extra NUL, a missing keyword, an OR out of place), a
// statement followed by a line no answer reaches, creatures that talk and
// one script that two people share.
#pragma once

#include "fixtures/town_files.h"

// The .TLK of the group: 0 TOWNE, 1 DWELLING, 2 CASTLE, 3 KEEP.
TownBytes make_sample_talk(int group);
