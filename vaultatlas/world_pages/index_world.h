// The index's sections of the world, before its dungeons: the two world
// maps, every place grouped by kind with its sextant position, the shrines,
// and a note for each part the game's files leave out.
#pragma once

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"

// Whether the atlas holds any of the world: a world map or the places.
bool index_holds_world(const AtlasContents& contents);

// Each line of a place carries the place's id (place_anchor), which the
// marks of the world pages link to, and each shrine's its own
// (shrine_anchor, spot_anchor("codex", ...)).
void add_world_sections(HtmlPage* page, const AtlasContents& contents);
