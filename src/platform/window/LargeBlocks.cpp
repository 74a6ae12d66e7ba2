#include "platform/window/LargeBlocks.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::LargeBlocks {
namespace {

// Blocks from this size on are mapped apart (glibc maps them too).
constexpr std::size_t largeBlock = std::size_t(1) << 20;
// How many freed blocks wait for the window's thread: a page's texture takes the memory
// its decoded pixels, freed after the page before, leave.
constexpr std::size_t keptBlocks = 3;

struct Blocks {
    std::mutex lock;
    std::unordered_map<const void*, std::size_t> lengths;  // each large block's length
    // Large blocks the window's thread freed, their memory still touched, kept for its
    // next ones (the newest last).
    std::vector<std::pair<void*, std::size_t>> kept;
    std::thread::id owner;
    SDL_malloc_func previousMalloc = nullptr;
    SDL_calloc_func previousCalloc = nullptr;
    SDL_realloc_func previousRealloc = nullptr;
    SDL_free_func previousFree = nullptr;
};

Blocks& TheBlocks() {
    static Blocks* blocks = new Blocks;  // never destroyed: SDL may free a block at exit
    return *blocks;
}

std::size_t SmallPage() {
    static const std::size_t page = [] {
        const long size = sysconf(_SC_PAGESIZE);
        return size > 0 ? std::size_t(size) : std::size_t(4096);
    }();
    return page;
}

std::uintptr_t RoundUp(std::uintptr_t value, std::size_t to) { return (value + to - 1) / to * to; }

// Where a block starts in its mapping: half a page in. glibc's own large blocks (a frame
// kept as a vector) sit a few bytes into their page, and copying between two blocks at
// nearly the same place in their pages stalls the processor (each load waits on the
// stores whose address matches it in the low 12 bits): a whole frame's copy took 1.5 ms
// instead of 0.5.
constexpr std::size_t blockOffset = 2048;

// A block mapped on its own (zero) or, on the window's thread, one it freed (not zero).
// `length` is what the mapping holds after the block's start.
void* MapLarge(std::size_t size, bool* reused = nullptr) {
    const std::size_t length = RoundUp(size + blockOffset, SmallPage()) - blockOffset;
    Blocks& blocks = TheBlocks();
    if (std::this_thread::get_id() == blocks.owner) {
        std::lock_guard guard(blocks.lock);
        for (auto it = blocks.kept.rbegin(); it != blocks.kept.rend(); ++it)
            if (it->second >= length && it->second - length <= it->second / 4) {
                void* block = it->first;
                blocks.lengths.emplace(block, it->second);
                blocks.kept.erase(std::next(it).base());
                if (reused) *reused = true;
                return block;
            }
    }
    void* mapped = mmap(nullptr, length + blockOffset, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    void* block = static_cast<char*>(mapped) + blockOffset;
    std::lock_guard guard(blocks.lock);
    blocks.lengths.emplace(block, length);
    return block;
}

// A large block's length, 0 for any other.
std::size_t LengthOf(const void* block) {
    Blocks& blocks = TheBlocks();
    std::lock_guard guard(blocks.lock);
    auto found = blocks.lengths.find(block);
    return found == blocks.lengths.end() ? 0 : found->second;
}

void* PreviousMalloc(std::size_t size) {
    SDL_malloc_func previous = TheBlocks().previousMalloc;
    return previous ? previous(size) : std::malloc(size);
}

}  // namespace

void* Allocate(std::size_t size) { return size >= largeBlock ? MapLarge(size) : PreviousMalloc(size); }

void* AllocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size >= largeBlock) {
        bool reused = false;
        void* block = MapLarge(count * size, &reused);
        if (reused) std::memset(block, 0, count * size);
        return block;
    }
    SDL_calloc_func previous = TheBlocks().previousCalloc;
    return previous ? previous(count, size) : std::calloc(count, size);
}

void* Reallocate(void* block, std::size_t size) {
    if (!block) return Allocate(size);
    const std::size_t length = LengthOf(block);
    if (length == 0) {
        // A block of SDL's own functions stays theirs, whatever its new size.
        SDL_realloc_func previous = TheBlocks().previousRealloc;
        return previous ? previous(block, size) : std::realloc(block, size);
    }
    if (size == 0) {
        Free(block);
        return nullptr;
    }
    if (size <= length) return block;
    void* moved = Allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, length);
    Free(block);
    return moved;
}

void Free(void* block) {
    if (!block) return;
    std::size_t length = 0;
    {
        Blocks& blocks = TheBlocks();
        std::lock_guard guard(blocks.lock);
        auto found = blocks.lengths.find(block);
        if (found != blocks.lengths.end()) {
            length = found->second;
            blocks.lengths.erase(found);
        }
    }
    if (length) {
        Blocks& blocks = TheBlocks();
        if (std::this_thread::get_id() == blocks.owner) {
            std::lock_guard guard(blocks.lock);
            blocks.kept.emplace_back(block, length);
            if (blocks.kept.size() <= keptBlocks) return;
            block = blocks.kept.front().first;
            length = blocks.kept.front().second;
            blocks.kept.erase(blocks.kept.begin());
        }
        munmap(static_cast<char*>(block) - blockOffset, length + blockOffset);
        return;
    }
    SDL_free_func previous = TheBlocks().previousFree;
    if (previous) previous(block);
    else std::free(block);
}

bool IsLarge(const void* block) { return block && LengthOf(block) != 0; }

void InstallForSdl() {
    static std::once_flag once;
    std::call_once(once, [] {
        Blocks& blocks = TheBlocks();
        blocks.owner = std::this_thread::get_id();
        SDL_GetMemoryFunctions(&blocks.previousMalloc, &blocks.previousCalloc, &blocks.previousRealloc,
                               &blocks.previousFree);
        SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Reallocate, Free);
    });
}

}  // namespace Platform::LargeBlocks
