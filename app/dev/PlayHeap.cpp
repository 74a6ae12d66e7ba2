#include "dev/PlayHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Dev {

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;

char* Break() { return static_cast<char*>(sbrk(0)); }

}  // namespace

void PrepareHeapForPlay(std::size_t bytes) {
    if (bytes == 0 || bytes > std::size_t(INT_MAX / 2)) return;
    // Each growth of the heap takes `bytes` more than it needs, and its top is kept.
    mallopt(M_TRIM_THRESHOLD, int(bytes * 2));
    mallopt(M_TOP_PAD, int(bytes));
    // Small blocks until the heap grows once (each is below the size malloc maps on its
    // own), then given back: the step stays as the heap's free top.
    char* const before = Break();
    if (before == reinterpret_cast<char*>(-1)) return;
    std::vector<void*> held;
    held.reserve(64);
    while (Break() == before && held.size() < 64) {
        void* block = std::malloc(64 * 1024);
        if (!block) break;
        held.push_back(block);
    }
    for (void* block : held) std::free(block);
    char* const after = Break();
    if (after <= before) return;
    // The whole huge pages of the step; the kernel backs them when first touched.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(before) + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(after) & ~(hugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace Dev
