#include "platform/window/SdlLargeBuffers.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {
namespace {

#if defined(__GLIBC__)
constexpr std::size_t largeFrom = std::size_t(1) << 20;
constexpr int keptBlocks = 3;

struct Kept {
    std::mutex lock;
    void* blocks[keptBlocks] = {};
    std::thread::id window;
};

Kept& K() {
    static Kept* kept = new Kept();  // SDL may free after static destruction
    return *kept;
}

// A kept block that holds `size` bytes without wasting more than half of it.
void* TakeKept(std::size_t size) {
    Kept& kept = K();
    std::lock_guard guard(kept.lock);
    for (void*& block : kept.blocks) {
        if (!block) continue;
        const std::size_t usable = malloc_usable_size(block);
        if (usable >= size && usable / 2 <= size) return std::exchange(block, nullptr);
    }
    return nullptr;
}

void* SdlMalloc(std::size_t size) {
    if (size >= largeFrom && std::this_thread::get_id() == K().window)
        if (void* block = TakeKept(size)) return block;
    return std::malloc(size);
}

void* SdlCalloc(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void* SdlRealloc(void* block, std::size_t size) { return std::realloc(block, size); }

void SdlFree(void* block) {
    if (block && malloc_usable_size(block) >= largeFrom) {
        Kept& kept = K();
        std::lock_guard guard(kept.lock);
        for (void*& slot : kept.blocks)
            if (!slot) {
                slot = block;
                return;
            }
        // Full: the oldest kind of block is as good as this one; this one goes.
    }
    std::free(block);
}
#endif

}  // namespace

void ReuseLargeSdlBuffers() {
#if defined(__GLIBC__)
    static const bool installed = [] {
        K().window = std::this_thread::get_id();
        return SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
    }();
    (void)installed;
#endif
}

}  // namespace Platform
