// A DATA.OVL held in memory read as the world reads it: the reader's
// status, what it could not take, and its tables.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/file_faults.h"
#include "world/overlay_tables.h"

struct OverlayRead {
    int status;
    FileFaults faults;
    std::unique_ptr<OverlayTables> tables;
};

inline OverlayRead read_overlay(const std::vector<std::uint8_t>& file)
{
    OverlayRead result{0, {}, std::make_unique<OverlayTables>()};
    result.status =
        read_overlay_tables(file.data(), file.size(), result.tables.get(), &result.faults);
    return result;
}
