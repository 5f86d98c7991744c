#ifndef VYMEMORY_H
#define VYMEMORY_H

#include "vycore_global.h"
#include <cstddef>

// The host allocator. Plug-ins that keep raw blocks (the block stacks of the
// customize dialog) take them from here and give them back with vyFree.
//
// vyMalloc returns null when the system has no memory, and also when the test
// hook below says so, so that callers' out-of-memory paths can be tested.
// vyFree(nullptr) does nothing.
VYCORE_EXPORT void* vyMalloc(size_t size);
VYCORE_EXPORT void vyFree(void* pointer);

// Test hook: the next `skip` allocations succeed, then the following `count`
// allocations fail (return null). A new call replaces any earlier request;
// vyFailAllocations(0, 0) switches the hook off.
VYCORE_EXPORT void vyFailAllocations(int skip = 0, int count = 1);
// Allocations still set to fail.
VYCORE_EXPORT int vyPendingAllocationFailures();

#endif
