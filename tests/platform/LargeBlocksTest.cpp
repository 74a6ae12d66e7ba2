// SDL's large blocks: what SDL's functions hand out keeps its bytes through a resize
// either way across the large size, a zeroed block is zero also when it reuses memory
// the window's thread freed (still holding that block's bytes), a block the window's
// thread frees is the memory of its next one of that size (a page's texture taking what
// its decoded pixels left), a block of another thread never takes it, and SDL's surfaces
// work on these blocks as on any.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/window/LargeBlocks.h"

using namespace Platform;

namespace {

constexpr std::size_t pageBytes = std::size_t(4) << 20;

class LargeBlocksTest : public ::testing::Test {
protected:
    void SetUp() override { LargeBlocks::InstallForSdl(); }
};

bool HoldsPattern(const void* block, std::size_t bytes, std::uint8_t seed) {
    const auto* p = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < bytes; i += 4093)
        if (p[i] != std::uint8_t(seed + i)) return false;
    return p[bytes - 1] == std::uint8_t(seed + bytes - 1);
}

void FillPattern(void* block, std::size_t bytes, std::uint8_t seed) {
    auto* p = static_cast<std::uint8_t*>(block);
    for (std::size_t i = 0; i < bytes; ++i) p[i] = std::uint8_t(seed + i);
}

}  // namespace

TEST_F(LargeBlocksTest, ResizedBlocksKeepTheirBytesAcrossTheLargeSizeEitherWay) {
    struct Step {
        std::size_t from, to;
    };
    for (const Step step : {Step{1000, pageBytes}, Step{pageBytes, 2 * pageBytes}, Step{2 * pageBytes, pageBytes},
                            Step{pageBytes, 1000}, Step{100, 200}}) {
        void* block = SDL_malloc(step.from);
        ASSERT_NE(block, nullptr);
        FillPattern(block, step.from, 3);
        void* resized = SDL_realloc(block, step.to);
        ASSERT_NE(resized, nullptr) << step.from << " -> " << step.to;
        EXPECT_TRUE(HoldsPattern(resized, std::min(step.from, step.to), 3)) << step.from << " -> " << step.to;
        // A small block stays SDL's own whatever it grows to; a large one stays large.
        EXPECT_EQ(LargeBlocks::IsLarge(resized), step.from >= pageBytes) << step.from << " -> " << step.to;
        SDL_free(resized);
    }
}

TEST_F(LargeBlocksTest, TheWindowsThreadsFreedBlockIsItsNextOneAndAZeroedOneIsZero) {
    void* first = SDL_malloc(pageBytes);
    ASSERT_TRUE(LargeBlocks::IsLarge(first));
    FillPattern(first, pageBytes, 9);
    SDL_free(first);
    EXPECT_FALSE(LargeBlocks::IsLarge(first)) << "kept, no longer handed out";
    void* again = SDL_malloc(pageBytes);
    EXPECT_EQ(again, first) << "the memory freed, already touched";
    SDL_free(again);

    // Another thread's block is fresh memory: the kept one waits for the window's thread.
    void* other = nullptr;
    std::thread([&] { other = SDL_malloc(pageBytes); }).join();
    EXPECT_NE(other, first);
    SDL_free(other);

    void* zeroed = SDL_calloc(pageBytes / 4, 4);
    ASSERT_NE(zeroed, nullptr);
    const auto* bytes = static_cast<const std::uint8_t*>(zeroed);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < pageBytes; ++i) nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    SDL_free(zeroed);
}

TEST_F(LargeBlocksTest, PageSizedSurfacesMadeAndFreedOverAndOverHoldWhatIsWrittenInThem) {
    // A page's decoded pixels made on a decoding thread and freed by the window's, as the
    // pages wanted ahead are, each time a surface of the window's thread made after it.
    for (int round = 0; round < 6; ++round) {
        SDL_Surface* decoded = nullptr;
        std::thread([&] {
            decoded = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ABGR8888);
            if (decoded) FillPattern(decoded->pixels, std::size_t(decoded->pitch) * 1024, std::uint8_t(round));
        }).join();
        ASSERT_NE(decoded, nullptr);
        SDL_Surface* texture = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(texture, nullptr);
        const std::size_t bytes = std::size_t(texture->pitch) * 1024;
        const auto* pixels = static_cast<const std::uint8_t*>(texture->pixels);
        EXPECT_EQ(std::count(pixels, pixels + bytes, 0), std::ptrdiff_t(bytes)) << "a new surface is clear";
        std::memcpy(texture->pixels, decoded->pixels, bytes);
        SDL_FreeSurface(decoded);
        EXPECT_TRUE(HoldsPattern(texture->pixels, bytes, std::uint8_t(round))) << "round " << round;
        SDL_FreeSurface(texture);
    }
}
