// The checked allocation: the size product is checked before anything is
// allocated, and every refused product costs no allocation at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/buffer.h"
#include "tests/support/alloc_failure.h"

namespace {

constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

struct ProductCase {
    const char* label;
    std::int64_t a, b, c, d;
    bool fits;
    std::size_t size;  // when it fits
};

const ProductCase product_cases[] = {
    {"four factors", 3, 5, 7, 2, true, 210},
    {"defaults of one", 12, 34, 1, 1, true, 408},
    {"a zero factor", 0, int64_max, int64_max, 5, true, 0},
    {"a negative factor", 4, -1, 1, 1, false, 0},
    {"a negative factor after a zero", 0, 4, -3, 1, false, 0},
    {"two halves of the address space", std::int64_t{1} << 32, std::int64_t{1} << 32, 1, 1, false,
     0},
    {"the last factor overflows", 1 << 16, 1 << 16, 1 << 16, 1 << 16, false, 0},
};

TEST(CheckedAllocation, RefusesEveryProductPastSizeT)
{
    for (const ProductCase& c : product_cases) {
        SCOPED_TRACE(c.label);
        std::size_t size = 77;
        EXPECT_EQ(checked_size(&size, c.a, c.b, c.c, c.d), c.fits);
        EXPECT_EQ(size, c.fits ? c.size : 77u);
    }
}

TEST(CheckedAllocation, AllocatesOnlyWhatTheCheckPasses)
{
    for (const ProductCase& c : product_cases) {
        if (c.fits && c.size > 4096)
            continue;
        SCOPED_TRACE(c.label);
        std::size_t size = 77;
        fail_allocation(0);
        OwnedBuffer buffer(allocate_checked(&size, c.a, c.b, c.c, c.d));
        const long made = allocation_count();
        if (c.fits) {
            ASSERT_NE(buffer.get(), nullptr);
            EXPECT_EQ(size, c.size);
            EXPECT_EQ(made, 1);
            // The whole size is usable; the sanitizer build sees any shortfall.
            std::memset(buffer.get(), 0x5A, size);
        } else {
            EXPECT_EQ(buffer.get(), nullptr);
            EXPECT_EQ(made, 0);
        }
    }
}

TEST(CheckedAllocation, GivesNullWhenMemoryIsExhausted)
{
    std::size_t size = 0;
    fail_allocation(1);
    OwnedBuffer buffer(allocate_checked(&size, 16, 16));
    fail_allocation(0);
    EXPECT_EQ(buffer.get(), nullptr);
    EXPECT_EQ(size, 256u);
}

constexpr std::size_t huge_page = std::size_t{1} << 21;
constexpr std::size_t block_header = 16;

// A buffer of size bytes from each allocation.
std::uint8_t* plain_buffer(std::size_t size)
{
    return allocate_buffer(size);
}

std::uint8_t* checked_buffer(std::size_t size)
{
    std::size_t checked = 0;
    std::uint8_t* buffer = allocate_checked(&checked, static_cast<std::int64_t>(size), 1);
    EXPECT_EQ(checked, size);
    return buffer;
}

std::uint8_t* pixel_buffer(std::size_t size)
{
    std::size_t checked = 0;
    std::uint8_t* buffer = allocate_pixel_buffer(&checked, static_cast<std::int64_t>(size), 1);
    EXPECT_EQ(checked, size);
    return buffer;
}

struct AllocationKind {
    const char* label;
    std::uint8_t* (*allocate)(std::size_t size);
    bool huge_pages;  // where the platform gives them
};

const AllocationKind allocation_kinds[] = {
    {"allocate_buffer", plain_buffer, false},
    {"allocate_checked", checked_buffer, false},
    {"allocate_pixel_buffer", pixel_buffer, true},
};

// Only a sheet's pixels of a huge page and more start on a huge-page
// boundary, at the cost of a huge page more, on Linux (the sanitizer build
// keeps them tight too); every other buffer costs its size and the block's
// header alone. Every buffer is aligned for any pixel, made by one
// allocation, usable to its last byte and released whatever its kind.
TEST(CheckedAllocation, OnlyLargePixelBuffersStartOnAHugePage)
{
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    constexpr bool huge_pages_given = true;
#else
    constexpr bool huge_pages_given = false;
#endif
    const std::size_t sizes[] = {0, 1, 4096, huge_page - 1, huge_page, huge_page + 1,
                                 3 * huge_page + 12345};
    for (const AllocationKind& kind : allocation_kinds) {
        for (std::size_t size : sizes) {
            SCOPED_TRACE(std::string(kind.label) + " of " + std::to_string(size));
            const bool huge = kind.huge_pages && huge_pages_given && size >= huge_page;
            fail_allocation(0);
            OwnedBuffer buffer(kind.allocate(size));
            ASSERT_NE(buffer.get(), nullptr);
            EXPECT_EQ(allocation_count(), 1);
            EXPECT_EQ(last_allocation_bytes(), size + block_header + (huge ? huge_page : 0));
            const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(buffer.get());
            EXPECT_EQ(address % 16, 0u);
            if (huge) {
                EXPECT_EQ(address % huge_page, 0u);
            }
            std::memset(buffer.get(), 0x5A, size);
        }
    }
}

// The pixel allocation checks its product as allocate_checked does, and a
// refused product or exhausted memory gives null.
TEST(CheckedAllocation, RefusesPixelBuffersItCannotMake)
{
    std::size_t size = 77;
    fail_allocation(0);
    OwnedBuffer refused(allocate_pixel_buffer(&size, std::int64_t{1} << 32, std::int64_t{1} << 32));
    EXPECT_EQ(refused.get(), nullptr);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(allocation_count(), 0);
    OwnedBuffer negative(allocate_pixel_buffer(&size, 16, -1, 3));
    EXPECT_EQ(negative.get(), nullptr);
    EXPECT_EQ(allocation_count(), 0);

    fail_allocation(1);
    OwnedBuffer exhausted(allocate_pixel_buffer(&size, 1024, 1024, 3));
    fail_allocation(0);
    EXPECT_EQ(exhausted.get(), nullptr);
    EXPECT_EQ(size, 3u << 20);
}

TEST(CheckedAllocation, RefusesASizeItCannotPlace)
{
    fail_allocation(0);
    OwnedBuffer buffer(allocate_buffer(std::numeric_limits<std::size_t>::max() - 8));
    EXPECT_EQ(buffer.get(), nullptr);
    EXPECT_EQ(allocation_count(), 0);
}

}  // namespace
