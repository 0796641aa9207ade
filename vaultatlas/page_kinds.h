// Every kind of page the atlas writes, one row each. A new kind of page is
// its own file, its row here, and its facts in the model.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"

struct PageKind {
    const char* style;  // its rules, added to the style sheet every page shares
    int page_count;
    std::string (*file_name)(int page);  // page 0 to page_count - 1
    std::string (*write)(const AtlasContents& contents, int page);
    // Whether the atlas holds the page, for pages of parts the game's
    // files may leave out; null: every page.
    bool (*written)(const AtlasContents& contents, int page);
};

constexpr int page_kind_count = 8;

// Whether the atlas writes the page of the kind.
bool page_written(const PageKind& kind, const AtlasContents& contents, int page);
extern const PageKind page_kinds[page_kind_count];

// The atlas's one style sheet: the rules every page shares, then each kind's
// in the order of the table.
std::string style_sheet_text();
