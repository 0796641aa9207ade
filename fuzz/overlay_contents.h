// The made-up DATA.OVL that the overlay's fuzz target spoils and its seeds
// are cut from: the tables of fixtures/world_files.h with a shop of each
// kind (a stable without a name), goods, prices, meals, inns and words of
// power.
#pragma once

#include <cstdint>
#include <string>

#include "fixtures/world_files.h"

inline OverlayContents overlay_fuzz_contents()
{
    OverlayContents contents = made_up_overlay_contents();
    for (std::size_t k = 0; k < contents.shops.size(); ++k)
        contents.shops[k][0] = {k == 2 ? "" : "Shop " + std::to_string(k), "Keeper",
                                static_cast<std::uint8_t>(1 + 4 * k)};
    contents.shops[0][1] = {"Second", "Other", 40};
    for (std::size_t n = 0; n < contents.equipment_names.size(); ++n) {
        contents.equipment_names[n] = "good " + std::to_string(n);
        contents.equipment_prices[n] = static_cast<std::uint16_t>(n * 37);
    }
    contents.shop_goods[0] = {0, 1, 47};
    contents.shop_goods[1] = {2, 3, 4, 5, 6, 7, 8, 9};
    contents.meal_prices[0] = 5;
    contents.inn_nights[0] = 20;
    contents.inn_rooms[0] = 3;
    for (std::size_t d = 0; d < contents.power_words.size(); ++d)
        contents.power_words[d] = "WORD" + std::to_string(d);
    return contents;
}
