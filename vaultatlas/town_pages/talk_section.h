// What the people of a place say, on its page, below its tables: for each
// script spoken there (once, where several people share it) the look, the
// words said at once, the greeting, the name, job and bye, every keyword
// group with its answer, the questions with each answer the game knows and
// its reply to any other, and the statements; every deed where it happens,
// every jump a link to its label, the game's own faults said as what they
// are. A switch (a checkbox, no script) hides the answers for a player who
// wants to find them out in play; the words stay in the page.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"
#include "world/towns/towns.h"

// "talk-3": where the words of the person of slot 3 begin.
std::string person_talk_id(const Resident& resident);

void add_talk_section(HtmlPage* page, const AtlasContents& contents, const TownPlace& place);
