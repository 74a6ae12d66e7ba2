// SDL's large buffers on the window's thread take the memory of large buffers freed
// before (no fresh pages to fault in while a frame makes a page's texture); other
// threads and small buffers get the C library's as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/window/SdlLargeBuffers.h"

namespace {

constexpr std::size_t page = std::size_t(4) << 20;  // a 1024 x 1024 atlas page

TEST(SdlLargeBuffersTest, ALargeBufferFreedIsTakenAgainOnTheWindowsThreadOnly) {
    Platform::ReuseLargeSdlBuffers();
#if defined(__GLIBC__)
    // Whatever the tests before kept is taken first, so the slots are free.
    std::vector<void*> taken;
    for (int round = 0; round < 3; ++round)
        for (double size = 1 << 20; size < double(1 << 30); size *= 1.5) taken.push_back(SDL_malloc(std::size_t(size)));
    for (void* block : taken) std::free(block);
    // Decoded on a worker, freed once its texture is made.
    void* decoded = nullptr;
    std::thread([&] { decoded = SDL_malloc(page); }).join();
    ASSERT_NE(decoded, nullptr);
    std::memset(decoded, 1, page);
    SDL_free(decoded);
    // A worker gets fresh memory: the freed block is kept for the window's thread.
    void* onWorker = nullptr;
    std::thread([&] { onWorker = SDL_malloc(page); }).join();
    EXPECT_NE(onWorker, decoded);
    // A buffer of less than half its size does not take it; one of its size does.
    void* small = SDL_malloc(page / 3);
    EXPECT_NE(small, decoded);
    void* texture = SDL_malloc(page);
    EXPECT_EQ(texture, decoded);
    std::memset(texture, 2, page);
    // Buffers of any kind are freed alike, those made before the functions were installed too.
    for (void* block : {onWorker, small, texture, SDL_malloc(16), SDL_calloc(page, 1)}) SDL_free(block);
#endif
}

}  // namespace
