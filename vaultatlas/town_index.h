// The index's sections of the towns, dwellings, castles and keeps: the link
// to the people index, beside the bestiary, and a link to each place's page
// by its group, with the notes of files left out.
#pragma once

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/html.h"

void add_people_link(HtmlPage* page);
void add_town_index(HtmlPage* page, const AtlasContents& contents);
