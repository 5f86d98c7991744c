#include "vymemory.h"

#include <cstdlib>

namespace {
// The GUI thread is the only caller, as for every host service.
int g_skip = 0;
int g_fail = 0;
}

void* vyMalloc(size_t size)
{
    if (g_fail > 0) {
        if (g_skip > 0)
            --g_skip;
        else {
            --g_fail;
            return nullptr;
        }
    }
    return std::malloc(size ? size : 1);
}

void vyFree(void* pointer)
{
    std::free(pointer);
}

void vyFailAllocations(int skip, int count)
{
    g_skip = skip > 0 ? skip : 0;
    g_fail = count > 0 ? count : 0;
}

int vyPendingAllocationFailures()
{
    return g_fail;
}
