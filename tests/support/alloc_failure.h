// Allocation failure injection: the global nothrow operator new and new[]
// are replaced so that one chosen allocation gives null, as an exhausted heap
// would. Linked into the failure test programs and the *_failalloc program
// variants only; the throwing forms are left alone.
//
// A program variant reads two environment variables at start:
//   VAULT_FAIL_ALLOCATION  n: the nth nothrow allocation of the run fails
//   VAULT_ALLOCATION_COUNT a file that receives, at exit, the number of
//                          nothrow allocations the run made
#pragma once

#include <cstddef>

// From now on, the nth nothrow allocation (1 = the next one) gives null; 0
// lets every allocation through. Restarts the count.
void fail_allocation(long n);

// Nothrow allocations made since the count last restarted.
long allocation_count();

// The bytes the last nothrow allocation asked for, whether given or not.
std::size_t last_allocation_bytes();
