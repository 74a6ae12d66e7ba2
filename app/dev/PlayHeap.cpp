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

// Blocks that hold the heap's start below its first huge page, kept for the whole run.
std::vector<void*>& Fillers() {
    static std::vector<void*> blocks;
    return blocks;
}

// The heap's next blocks start at `boundary` or just below it: the blocks before it are
// taken and never used, so only the first bytes of each are touched. Blocks are cut
// from the heap's top in address order while no free block elsewhere fits them.
void FillUpTo(std::uintptr_t boundary) {
    constexpr std::size_t step = 64 * 1024;
    constexpr std::size_t slack = 256;  // a block's header and rounding, with room
    auto& blocks = Fillers();
    blocks.reserve(64);
    while (blocks.size() < blocks.capacity()) {
        void* probe = std::malloc(step);
        if (!probe) return;
        const auto at = reinterpret_cast<std::uintptr_t>(probe);
        if (at >= boundary) {  // not cut below the boundary after all
            std::free(probe);
            return;
        }
        const std::size_t left = boundary - at;
        if (left <= step + slack) {
            // The last one reaches to just below the boundary.
            std::free(probe);
            if (left > slack) {
                if (void* last = std::malloc(left - slack)) blocks.push_back(last);
            }
            return;
        }
        blocks.push_back(probe);
    }
}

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
    if (to <= from) return;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    // Below the first whole huge page the heap stays in 4 KiB pages, each a fault when
    // first touched: the run's blocks start above it instead.
    FillUpTo(from);
}

}  // namespace Dev
