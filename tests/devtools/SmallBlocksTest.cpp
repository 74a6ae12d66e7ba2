#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "dev/SmallBlocks.h"

namespace {

struct Block {
    unsigned char* at;
    std::size_t size;
    unsigned char mark;
};

Block Fill(std::size_t size, unsigned char mark) {
    auto* at = static_cast<unsigned char*>(::operator new(size));
    std::memset(at, mark, size);
    return {at, size, mark};
}

// The sized form where the compiler declares it (clang before 19 does not by default).
void GiveBack(const Block& b) {
#if defined(__cpp_sized_deallocation)
    ::operator delete(b.at, b.size);
#else
    ::operator delete(b.at);
#endif
}

bool Intact(const Block& b) {
    return std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == b.mark; });
}

// Blocks of every small size and some larger, from before the slabs and after, freed
// in another order and taken again: each is aligned, none overlaps another, and
// each keeps what was written into it.
TEST(SmallBlocks, BlocksOfEverySizeAreAlignedApartAndKeepTheirBytesAcrossReuse) {
    std::vector<Block> before;
    for (std::size_t size : {1, 24, 100, 256, 300, 5000}) before.push_back(Fill(size, 0x5a));
    ASSERT_TRUE(Dev::EnableSmallBlocks());
    ASSERT_TRUE(Dev::EnableSmallBlocks());  // a second time changes nothing

    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 0; size <= 300; ++size) blocks.push_back(Fill(size, static_cast<unsigned char>(size + round)));
        for (std::size_t size = 301; size <= 5000; size += 61) blocks.push_back(Fill(size, static_cast<unsigned char>(size + round)));
        for (std::size_t size : {511, 512, 513, 4095, 4096, 4097}) blocks.push_back(Fill(size, static_cast<unsigned char>(size + round)));
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
        for (const Block& b : blocks) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.at) % 16, 0u) << b.size;
            spans.push_back({reinterpret_cast<std::uintptr_t>(b.at), reinterpret_cast<std::uintptr_t>(b.at) + std::max<std::size_t>(b.size, 1)});
        }
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
        for (const Block& b : blocks) EXPECT_TRUE(Intact(b)) << b.size;
        // Every other one goes back, the rest stay over the next round's reuse.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i % 2) GiveBack(blocks[i]);
            else kept.push_back(blocks[i]);
        }
        blocks = std::move(kept);
    }
    for (const Block& b : blocks) EXPECT_TRUE(Intact(b)) << b.size;
    for (const Block& b : before) EXPECT_TRUE(Intact(b)) << b.size;
    for (const Block& b : blocks) ::operator delete(b.at);
    for (const Block& b : before) ::operator delete(b.at);
}

// Threads taking and giving back blocks at once get blocks of their own.
TEST(SmallBlocks, ThreadsTakeAndGiveBackAtOnce) {
    ASSERT_TRUE(Dev::EnableSmallBlocks());
    std::vector<std::thread> threads;
    std::vector<int> bad(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &bad] {
            for (int round = 0; round < 200; ++round) {
                std::vector<Block> mine;
                for (std::size_t size = 8; size <= 4096; size += size < 256 ? 8 : 248) mine.push_back(Fill(size, static_cast<unsigned char>(t * 50 + round % 50)));
                for (const Block& b : mine) {
                    if (!Intact(b)) ++bad[std::size_t(t)];
                    ::operator delete(b.at);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(bad, std::vector<int>(4, 0));
}

}  // namespace
