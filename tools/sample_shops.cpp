/*
 * Fills the shop and quest fields of the OverlayContents that make_overlay_contents in
 * sample_world.cpp passes in, before build_overlay turns it into bytes. The helpers write separate
 * fields through the one pointer, so their order is free; only inside add_goods must the fixed
 * entries follow the loop.
 */
#include "tools/sample_shops.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// Places count from 1 in the shops' table.
constexpr std::uint8_t moonglow = 1;
constexpr std::uint8_t britain = 2;
constexpr std::uint8_t jhelom = 3;
// One more than the place number in sample_towns.cpp, where this castle is place 16.
constexpr std::uint8_t lord_british = 17;
constexpr std::uint8_t serpents_hold = 32;

// By kind, dialogue 129 to 136; mixed case, as the game keeps them.
void add_shop_lists(OverlayContents* contents)
{
    // The first index is the dialogue number less 129, so an inn, 136, goes in shops[7].
    auto& shops = contents->shops;
    shops[0][0] = {"The Sample Anvil", "Brenna Quill", moonglow};
    shops[0][1] = {"Dr. Tolly's Arms & Armour", "Hob Tolly", britain};
    shops[0][2] = {"The Cold Forge", "Ulla Venn", jhelom};
    shops[1][0] = {"The Salted Sample", "Osk Marrow", moonglow};
    shops[1][1] = {"The Sample Hearth", "Pellam Rue", serpents_hold};
    shops[2][0] = {"", "Mags Fenner", moonglow};
    shops[3][0] = {"Sample Keelworks", "Tamsin Hale", moonglow};
    shops[4][0] = {"The Green Phial", "Ivo Thorne", britain};
    shops[5][0] = {"The Guild of Quiet Hands", "Wendel", britain};
    shops[6][0] = {"House of Sample Mending", "Sister Ama", lord_british};
    shops[7][0] = {"The Sleeping Sample", "Cobb Lantern", lord_british};
    shops[7][1] = {"The Hold's Rest", "Nell Brask", serpents_hold};
}

constexpr const char* good_nouns[] = {
    "Dagger", "Sling", "Cudgel", "Crossbow", "Mace", "Axe", "Pike", "Glaive",
    "Shield", "Helm", "Mail", "Plate", "Gloves", "Boots", "Ring", "Amulet",
};
constexpr const char* good_grades[] = {"Plain", "Fine", "Sample"};
// Sixteen nouns times three grades; a larger count would read past good_grades.
constexpr std::size_t good_count = 48;
constexpr std::size_t never_sold = 46;   // named, at price 0
constexpr std::size_t unnamed = 47;      // offset 0

void add_goods(OverlayContents* contents)
{
    for (std::size_t n = 0; n < good_count; ++n) {
        const std::size_t noun = n % std::size(good_nouns);
        const std::size_t grade = n / std::size(good_nouns);
        contents->equipment_names[n] =
            std::string(good_grades[grade]) + " " + good_nouns[noun];
        // Item 17 is noun 1 of grade 1, "Fine Sling", at 5 + 119 + 140 = 264, too much for one
        // byte.
        contents->equipment_prices[n] = static_cast<std::uint16_t>(5 + 7 * n + 140 * grade);
    }
    // These overwrite what the loop wrote, so they must come after it; item 3 keeps its price of
    // 26.
    contents->equipment_names[3] = "Smith's Crossbow";
    contents->equipment_prices[never_sold] = 0;
    contents->equipment_names[unnamed] = "";
    contents->equipment_prices[unnamed] = 0;
    // The numbers are indexes into equipment_names and equipment_prices.
    contents->shop_goods[0] = {0, 1, 3, 8, 9};
    contents->shop_goods[1] = {3, 4, 5, 20, 24, 26, 33, 40};
    contents->shop_goods[2] = {2, 10};
}

void add_stays(OverlayContents* contents)
{
    contents->meal_prices[0] = 4;
    contents->meal_prices[1] = 7;
    contents->inn_nights[0] = 30;
    contents->inn_rooms[0] = 4;
    contents->inn_nights[1] = 45;
    contents->inn_rooms[1] = 2;
}

constexpr const char* power_words[] = {
    "ZORBAL", "KWIMTA", "PLOVEX", "DRASK", "MUNTOR", "QUELLIB", "FRONDA", "YARKOS",
};

}  // namespace

void add_sample_shops(OverlayContents* contents)
{
    add_shop_lists(contents);
    add_goods(contents);
    add_stays(contents);
    // The list's own length sets the bound, so a word added there writes one index further in
    // contents.
    for (std::size_t d = 0; d < std::size(power_words); ++d)
        contents->power_words[d] = power_words[d];
}
