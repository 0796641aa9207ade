#include "tests/support/alloc_failure.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

long allocations_made = 0;
long failing_allocation = 0;
std::size_t last_bytes = 0;

// True when this allocation is the one chosen to fail.
bool next_allocation_fails(std::size_t size)
{
    ++allocations_made;
    last_bytes = size;
    return allocations_made == failing_allocation;
}

// The program variants take their settings from the environment and report
// their count when they end, however main returns.
struct EnvironmentSettings {
    const char* count_file = nullptr;

    EnvironmentSettings()
    {
        if (const char* n = std::getenv("VAULT_FAIL_ALLOCATION"))
            failing_allocation = std::strtol(n, nullptr, 10);
        count_file = std::getenv("VAULT_ALLOCATION_COUNT");
    }

    ~EnvironmentSettings()
    {
        if (count_file == nullptr)
            return;
        if (std::FILE* file = std::fopen(count_file, "w")) {
            std::fprintf(file, "%ld\n", allocations_made);
            std::fclose(file);
        }
    }
};

EnvironmentSettings environment_settings;

}  // namespace

void fail_allocation(long n)
{
    allocations_made = 0;
    failing_allocation = n;
}

long allocation_count()
{
    return allocations_made;
}

std::size_t last_allocation_bytes()
{
    return last_bytes;
}

// The nothrow forms hand on to the throwing ones of the same kind (scalar or
// array), so that a sanitizer still pairs every new with its delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (next_allocation_fails(size))
        return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (next_allocation_fails(size))
        return nullptr;
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
