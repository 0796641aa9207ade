// DATA.OVL's tables on any bytes: a made-up overlay with one of its tables
// (or its strings, or its length) replaced by the fuzzer's bytes. No read
// past the file; a file that cannot be read keeps nothing; tables read hold
// printable names and words, the shops' places, goods and words of power
// within their tables, and the places, shrines and maps of the small-map
// places made from them are whole.
//
// Input: a region byte, then the bytes put at the start of that region
// (for the last region, two bytes of a new file length).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/overlay_contents.h"
#include "world/overlay_tables.h"
#include "world/places.h"
#include "world/shrines.h"

namespace {

// Where the fuzzer's bytes go: each table, the strings the made-up overlay
// points at, the sign; the entry maps run on into the names' offsets and
// the places' coordinates, the shops' names into their keepers and places,
// the prices into the goods lists.
constexpr int regions[] = {
    overlay_at::chunk_table, overlay_at::entry_maps, overlay_at::shrine_names,
    overlay_at::common_words, overlay_at::strings, overlay_at::sign,
    overlay_at::shop_names, overlay_at::equipment_prices,
};
constexpr int region_count = static_cast<int>(std::size(regions));

const WorldBytes& overlay_template()
{
    static const WorldBytes overlay = build_overlay(overlay_fuzz_contents());
    return overlay;
}

bool is_printable(const std::string& text)
{
    for (char c : text)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

void check_tables(const OverlayTables& tables)
{
    for (int p = 0; p < place_count; ++p)
        FUZZ_CHECK(is_printable(tables.place_names[p]));
    for (int s = 0; s < shrine_count; ++s)
        FUZZ_CHECK(is_printable(tables.virtues[s]) && is_printable(tables.mantras[s]));
    for (int code = 0; code < common_word_count; ++code)
        FUZZ_CHECK(is_printable(tables.common_words[code]));
    FUZZ_CHECK(tables.sign.raw.size() + 1 <= static_cast<std::size_t>(overlay_sign_bytes));
    const ShopTables& shops = tables.shops;
    FUZZ_CHECK(shops.shops.size() <= static_cast<std::size_t>(shop_kind_count * shop_slot_count));
    for (const TableShop& shop : shops.shops)
        FUZZ_CHECK(shop.place >= 0 && shop.place < place_count && shop.order < shop_slot_count &&
                   is_printable(shop.name) && is_printable(shop.keeper));
    for (const Equipment& good : shops.equipment)
        FUZZ_CHECK(is_printable(good.name) && good.price >= 0 && good.price <= 0xFFFF);
    for (const std::vector<int>& list : shops.goods) {
        FUZZ_CHECK(list.size() <= static_cast<std::size_t>(goods_list_bytes));
        for (int good : list)
            FUZZ_CHECK(good >= 0 && good < equipment_count);
    }
    for (const std::string& word : tables.power_words)
        FUZZ_CHECK(is_printable(word));
}

void check_model(const OverlayTables& tables)
{
    Place places[place_count];
    read_places(tables, nullptr, places);
    for (int p = 0; p < place_count; ++p) {
        FUZZ_CHECK(!places[p].name.empty());
        FUZZ_CHECK(places[p].name.size() == (places[p].game_name.empty()
                                                 ? std::strlen(built_in_place_name(p))
                                                 : places[p].game_name.size()));
        FUZZ_CHECK(is_printable(places[p].name));
        SmallMapLevels levels{};
        if (small_map_levels(places, p, &levels)) {
            FUZZ_CHECK(levels.first_map >= 0 && levels.map_count > 0);
            FUZZ_CHECK(levels.first_map + levels.map_count <= small_file_maps);
            FUZZ_CHECK(levels.first_map - levels.lowest_level == places[p].entry_map);
        }
    }
    Shrine shrines[shrine_count];
    read_shrines(tables, shrines);
    for (const Shrine& shrine : shrines)
        FUZZ_CHECK(!shrine.virtue.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const int region = input.pick(region_count + 1);
    std::vector<std::uint8_t> overlay = overlay_template();
    if (region == region_count) {
        overlay.resize(input.le16());
    } else {
        const std::size_t at = static_cast<std::size_t>(regions[region]);
        const std::size_t count = std::min(input.rest_size(), overlay.size() - at);
        std::memcpy(overlay.data() + at, input.rest(), count);
    }
    // An exact-size copy, so that a read past the end is caught.
    const std::vector<std::uint8_t> file(overlay.begin(), overlay.end());
    auto tables = std::make_unique<OverlayTables>();
    FileFaults faults;
    const int status = read_overlay_tables(file.data(), file.size(), tables.get(), &faults);
    FUZZ_CHECK(status == 0 || status == file_unreadable);
    FUZZ_CHECK((status == 0) == faults.unreadable.empty());
    FUZZ_CHECK((status == 0) == (file.size() == static_cast<std::size_t>(overlay_file_bytes)));
    if (status != 0) {
        FUZZ_CHECK(tables->place_names[0].empty() && tables->common_words[1].empty() &&
                   tables->shops.shops.empty() && tables->power_words[0].empty());
        return 0;
    }
    check_tables(*tables);
    check_model(*tables);
    return 0;
}
