#include "base/buffer.h"

#include <cstdint>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Each buffer sits in a block that begins with the block's own address, so
// that every buffer, whatever its kind, is released the same way; 16 bytes
// keep the buffer as aligned as the block.
constexpr std::size_t block_header_bytes = 16;

// A fresh page costs a fault on its first touch, and on some machines
// those faults are most of what reading a large sheet costs. The pixels of
// a sheet of a huge page and more start on a huge-page boundary, and the
// kernel is asked to back them with huge pages: 512 times fewer faults.
// Only those: the alignment costs a huge page more, and the advice stays
// on memory that the heap reuses after the buffer is released, which pays
// for a sheet read once from end to end but not for smaller, shorter-lived
// buffers. Elsewhere, and in the sanitizer build, every buffer stays tight
// against the end of its block, so that an overrun is caught.
constexpr std::size_t huge_page_bytes = std::size_t{1} << 21;
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
constexpr bool huge_pages_wanted = true;
#else
constexpr bool huge_pages_wanted = false;
#endif

std::uint8_t* align_to_huge_page(std::uint8_t* address)
{
    const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t mask = huge_page_bytes - 1;
    return address + ((huge_page_bytes - (value & mask)) & mask);
}

// Only advice: where the kernel has no huge pages to give, the buffer is
// an ordinary one.
void advise_huge_pages([[maybe_unused]] std::uint8_t* buffer, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(buffer, size, MADV_HUGEPAGE);
#endif
}

// Every buffer is made here, by the one nothrow allocation that the
// allocation-failure tests hook into.
std::uint8_t* allocate_block(std::size_t size, bool huge)
{
    const std::size_t slack = block_header_bytes + (huge ? huge_page_bytes : 0);
    std::size_t block_size = 0;
    if (__builtin_add_overflow(size, slack, &block_size))
        return nullptr;
    std::uint8_t* block = new (std::nothrow) std::uint8_t[block_size];
    if (block == nullptr)
        return nullptr;
    std::uint8_t* buffer = block + block_header_bytes;
    if (huge) {
        buffer = align_to_huge_page(buffer);
        advise_huge_pages(buffer, size);
    }
    std::memcpy(buffer - sizeof block, &block, sizeof block);
    return buffer;
}

}  // namespace

bool checked_size(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c,
                  std::int64_t d)
{
    const std::int64_t factors[] = {a, b, c, d};
    std::size_t product = 1;
    for (std::int64_t factor : factors) {
        if (factor < 0)
            return false;
        if (__builtin_mul_overflow(product, static_cast<std::size_t>(factor), &product))
            return false;
    }
    *size = product;
    return true;
}

std::uint8_t* allocate_buffer(std::size_t size)
{
    return allocate_block(size, false);
}

std::uint8_t* allocate_checked(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c,
                               std::int64_t d)
{
    if (!checked_size(size, a, b, c, d))
        return nullptr;
    return allocate_block(*size, false);
}

std::uint8_t* allocate_pixel_buffer(std::size_t* size, std::int64_t a, std::int64_t b,
                                    std::int64_t c)
{
    if (!checked_size(size, a, b, c))
        return nullptr;
    return allocate_block(*size, huge_pages_wanted && *size >= huge_page_bytes);
}

void release_buffer(void* buffer)
{
    if (buffer == nullptr)
        return;
    std::uint8_t* block = nullptr;
    std::memcpy(&block, static_cast<std::uint8_t*>(buffer) - sizeof block, sizeof block);
    delete[] block;
}
