/*
 * Builds the atlas's index page as one HTML string. index_page writes its sections from top to
 * bottom into a single HtmlPage: the world, the dungeons with their pictures, the bestiary, the
 * links to further pages and the quests. The bestiary is first gathered from the combat rooms,
 * merged by name and sorted, and only then written out. The page keeps a stack of open elements,
 * so each section has to close what it opened before the next one begins.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/figure_tiles.h"
#include "dungeon/sheet_layout.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/world_pages/index_world.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_census.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/quest_sections.h"
#include "vaultatlas/town_pages/goods_page.h"
#include "vaultatlas/world_pages/world_links.h"

// Each kind of the bestiary shows its tile of the room sheet beside its
// name; the sheet's picture is scaled to 16 x 32 tiles of the tile's size.
// The world maps' pictures are shrunk smoothly: whole pixels would drop
// most of a map's tiles.
const char index_page_style[] =
    ".dungeons .shown { display: block; font-size: 0.85rem; color: #5a5346; }\n"
    ".bestiary dt { font-weight: bold; margin-top: 0.5rem; display: flex; "
    "align-items: center; gap: 0.5rem; }\n"
    ".bestiary dd { margin-left: 2.5rem; }\n"
    ".bestiary .t { width: 2rem; flex: none; background-size: 1600% 3200%; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    ".worlds { display: flex; flex-wrap: wrap; gap: 1.5rem; list-style: none; padding: 0; }\n"
    ".worlds img { width: 12rem; height: auto; image-rendering: auto; }\n"
    ".worlds a { display: block; text-align: center; text-decoration: none; }\n"
    ".places { padding-left: 1.2rem; }\n"
    ".places li { margin: 0.15rem 0; }\n";

namespace {

// The dungeon is counted among those with combat rooms, so map_dungeon_of has to turn it into a
// map dungeon before its name can be looked up. Rooms count from 1.
struct RoomCount {
    int room_dungeon;
    int room;
    // The sum over all the tiles in the room that share the kind's name.
    int count;
};

// A kind of monster or item by its name, with every room that holds it.
struct BestiaryKind {
    std::string name;  // "an orc"
    std::string noun;  // "orc", what the kinds are sorted by
    int tile;          // the tile the room pictures draw it with, of the first room that holds it
    // Ordered by dungeon and then by room, without repeats. count_kind and add_rooms both rely on
    // it.
    std::vector<RoomCount> rooms;
};

// The two lists are counted apart, so a name found in both would make a kind in each.
struct Bestiary {
    std::vector<BestiaryKind> monsters;
    std::vector<BestiaryKind> items;
};

// Tiles that share a name are one kind: a reader looks for the name.
void count_kind(std::vector<BestiaryKind>* kinds, const std::string& name, int tile,
                RoomCount where)
{
    // The whole name is compared, article included.
    auto kind = std::find_if(kinds->begin(), kinds->end(),
                             [&](const BestiaryKind& k) { return k.name == name; });
    // The kind keeps the tile it is first met with; later tiles of the same name add only to its
    // rooms.
    if (kind == kinds->end()) {
        kinds->push_back({name, bare_noun(name.c_str()), tile, {}});
        // push_back may move the vector's contents, which makes the old iterator invalid, so it is
        // taken anew.
        kind = kinds->end() - 1;
    }
    // Looking at the last entry is enough, because the calls come room by room. Two tiles of one
    // name that stand 2 and 1 times in a room become one entry of 3.
    if (!kind->rooms.empty() && kind->rooms.back().room_dungeon == where.room_dungeon &&
        kind->rooms.back().room == where.room)
        kind->rooms.back().count += where.count;
    else
        kind->rooms.push_back(where);
}

// Names in the order a reader looks them up: letters without regard to their
// case, and numbers by their value, so that "tile 9" comes before "tile 10".
bool reads_before(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // isdigit and tolower are defined only for the values of an unsigned char and EOF; a plain
        // char may be negative.
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[j]);
        if (std::isdigit(x) && std::isdigit(y)) {
            // The search gives npos when the digits run to the end of the string, which the next
            // lines turn into its size.
            std::size_t end_a = a.find_first_not_of("0123456789", i);
            std::size_t end_b = b.find_first_not_of("0123456789", j);
            end_a = end_a == std::string::npos ? a.size() : end_a;
            end_b = end_b == std::string::npos ? b.size() : end_b;
            const std::string number_a = a.substr(i, end_a - i);
            const std::string number_b = b.substr(j, end_b - j);
            // Of two numbers without leading zeros the one with more digits is larger: "9" has one
            // and "10" has two, so 9 comes first. Nothing is converted, so a long number cannot
            // overflow.
            if (number_a.size() != number_b.size())
                return number_a.size() < number_b.size();
            // With as many digits in each, the order of the text is the order of the values.
            if (number_a != number_b)
                return number_a < number_b;
            // The numbers are equal, so the comparison goes on behind them.
            i = end_a;
            j = end_b;
            continue;
        }
        if (std::tolower(x) != std::tolower(y))
            return std::tolower(x) < std::tolower(y);
        ++i;
        ++j;
    }
    // At least one string has run out, and the one with less left comes first: "orc" before "orc
    // chief". Equal strings give false, which std::sort needs of its comparison.
    return a.size() - i < b.size() - j;
}

void sort_by_noun(std::vector<BestiaryKind>* kinds)
{
    // std::sort, which takes no memory of its own: a stable sort's buffer
    // would be an allocation that can fail.
    std::sort(kinds->begin(), kinds->end(), [](const BestiaryKind& a, const BestiaryKind& b) {
        // True when the nouns differ to a reader; nouns that differ only in case count as equal
        // and go on to the name.
        if (reads_before(a.noun, b.noun) || reads_before(b.noun, a.noun))
            return reads_before(a.noun, b.noun);
        // count_kind leaves no two kinds of one list with the same name, so this settles every tie
        // and the order does not depend on how std::sort treats equals.
        return a.name < b.name;
    });
}

// Takes a census of each combat room and feeds it into the two lists, which are sorted once all
// rooms are in.
Bestiary take_bestiary(const AtlasContents& contents)
{
    Bestiary bestiary;
    // Dungeons outside and rooms inside: this is the order count_kind needs to find a room's
    // earlier entry at the back of the list.
    for (int d = 0; d < room_dungeons; ++d)
        for (int room = 1; room <= rooms_per_dungeon; ++room) {
            const RoomCensus census =
                take_room_census(room_record_of(contents.room_file, d, room));
            for (int i = 0; i < census.monster_kinds; ++i) {
                // The name is looked up by the tile the census gives, while the picture uses its
                // substitute.
                const int tile = census.monsters[i].tile;
                count_kind(&bestiary.monsters, tile_name(&contents.names, tile),
                           substitute_figure_tile(tile), {d, room, census.monsters[i].count});
            }
            // The census counts these apart from its kinds, so they go in as a single kind with a
            // fixed name and the first of their tiles.
            if (census.random_monsters > 0)
                count_kind(&bestiary.monsters, random_monster_name, first_random_monster_tile,
                           {d, room, census.random_monsters});
            for (int i = 0; i < census.item_kinds; ++i)
                count_kind(&bestiary.items, tile_name(&contents.names, census.items[i].tile),
                           census.items[i].tile, {d, room, census.items[i].count});
        }
    // Sorting moves whole kinds, so the order of the rooms within each stays as it was.
    sort_by_noun(&bestiary.monsters);
    sort_by_noun(&bestiary.items);
    return bestiary;
}

// "Deceit: room 2 (1), room 4 (2); Wrong: room 1 (1)", each room a link.
void add_rooms(HtmlPage* page, const std::vector<RoomCount>& rooms)
{
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const RoomCount& where = rooms[i];
        // The dungeon's name is written once, before the first of its rooms. Testing i == 0 first
        // keeps rooms[i - 1] from reading before the start.
        const bool new_dungeon = i == 0 || rooms[i - 1].room_dungeon != where.room_dungeon;
        if (i > 0)
            add_text(page, new_dungeon ? "; " : ", ");
        if (new_dungeon)
            add_text(page, std::string(dungeons[map_dungeon_of(where.room_dungeon)].name) + ": ");
        // The link's text, such as "room 2", can occur under several dungeons, so the label gives
        // the full title to those who hear the link by itself.
        add_element(page, "a",
                    {{"href", room_page_name(where.room_dungeon, where.room)},
                     {"aria-label", room_title(where.room_dungeon, where.room)}},
                    "room " + std::to_string(where.room));
        add_text(page, " (" + std::to_string(where.count) + ")");
    }
}

void add_kinds(HtmlPage* page, const AtlasContents& contents, const char* heading,
               const std::vector<BestiaryKind>& kinds)
{
    // An empty list leaves no heading without content behind.
    if (kinds.empty())
        return;
    add_element(page, "h3", {}, heading);
    begin_element(page, "dl", {{"class", "bestiary"}});
    for (const BestiaryKind& kind : kinds) {
        begin_element(page, "dt");
        // Without a sheet the kind is shown by its name alone. The tile is decoration beside that
        // name, so it is hidden from screen readers.
        if (contents.room_sheet != nullptr)
            add_element(page, "span",
                        {{"class", "t"},
                         {"style", sheet_tile_style(contents.room_sheet, kind.tile,
                                                    room_sheet_tile_rows, contents.room_width,
                                                    contents.room_height)},
                         {"aria-hidden", "true"}},
                        "");
        // The noun and not the name: "an orc" is headed "Orc".
        add_text(page, capitalised(kind.noun));
        end_element(page);
        begin_element(page, "dd");
        add_rooms(page, kind.rooms);
        end_element(page);
    }
    end_element(page);
}

// Every kind of monster and item of the room file, and where it stands.
void add_bestiary(HtmlPage* page, const AtlasContents& contents)
{
    const Bestiary bestiary = take_bestiary(contents);
    add_element(page, "h2", {{"id", "bestiary"}}, "Bestiary");
    // Where only one of the lists is empty, add_kinds drops that one's heading by itself.
    if (bestiary.monsters.empty() && bestiary.items.empty()) {
        add_element(page, "p", {}, "The combat rooms hold no monster and no item.");
        return;
    }
    add_element(page, "p", {},
                "Every monster and item of the combat rooms, with the rooms that hold it and, "
                "in brackets, how many of it each room holds.");
    add_kinds(page, contents, "Monsters", bestiary.monsters);
    add_kinds(page, contents, "Items", bestiary.items);
}

// Beside the bestiary, where the towns' pages are written.
void add_people_link(HtmlPage* page, bool keywords)
{
    add_element(page, "h2", {{"id", "people"}}, "People");
    begin_element(page, "p");
    add_text(page, "Who lives where, and what they do: ");
    add_element(page, "a", {{"href", people_page_name}},
                "everybody with a name, and the keepers of shops and services");
    add_text(page, ".");
    end_element(page);
    // The second paragraph would link to a page that was not written.
    if (!keywords)
        return;
    begin_element(page, "p");
    add_text(page, "Who knows about what: ");
    add_element(page, "a", {{"href", keyword_page_name}},
                "every keyword people answer, with who answers it");
    add_text(page, ".");
    end_element(page);
}

// Where to buy what, for the shops of every place.
void add_goods_link(HtmlPage* page)
{
    add_element(page, "h2", {{"id", "goods"}}, "Goods");
    begin_element(page, "p");
    add_text(page, "Where to buy what: ");
    add_element(page, "a", {{"href", goods_page_name}},
                "every good with its list price and the shops that sell it");
    add_text(page, ".");
    end_element(page);
}

}  // namespace

std::string index_page(const AtlasContents& contents)
{
    // Decides both the title and the dungeons' own heading; without a world the title already says
    // that the page is about dungeons.
    const bool world = index_holds_world(contents);
    const char* title = world ? "Atlas of Britannia" : "Dungeon atlas";
    HtmlPage page;
    begin_atlas_page(&page, title);
    add_element(&page, "h1", {}, title);
    add_world_sections(&page, contents);
    if (world)
        add_element(&page, "h2", {{"id", "dungeons"}}, "Dungeon levels");
    begin_element(&page, "ul", {{"class", "dungeons"}});
    // Goes over all the map dungeons, so one without combat rooms is listed too.
    for (int d = 0; d < map_dungeons; ++d) {
        const std::string name = dungeons[d].name;
        begin_element(&page, "li");
        begin_element(&page, "a", {{"href", dungeon_page_name(d)}});
        // Levels count from 0 in the code and from 1 for the reader, so index 0 is "level 1".
        add_picture(&page, level_picture_name(d, 0), name + ", level 1", contents.level_width,
                    contents.level_height);
        add_text(&page, name);
        add_element(&page, "span", {{"class", "shown"}}, "map of level 1");
        end_element(&page);
        end_element(&page);
    }
    end_element(&page);
    add_bestiary(&page, contents);
    // The keywords' link sits inside the people's section, so it appears only where both pages are
    // written.
    if (people_page_written(contents))
        add_people_link(&page, keyword_page_written(contents));
    if (goods_page_written(contents))
        add_goods_link(&page);
    add_quest_section(&page, contents);
    // Closes what is still open and moves the text out of the page, which is not used again.
    return end_page(&page);
}
