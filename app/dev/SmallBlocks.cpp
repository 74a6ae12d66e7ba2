#include "dev/SmallBlocks.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Dev::SmallBlockSlabs {

// Sizes step by 16 bytes up to 256 and by 256 bytes above, up to 4 KiB: every one a
// multiple of 16, so blocks stay aligned.
constexpr std::size_t grain = 16;
constexpr std::size_t fineLargest = 256;
constexpr std::size_t coarseGrain = 256;
constexpr std::size_t largest = 4096;
constexpr std::size_t fineSizes = fineLargest / grain;
constexpr std::size_t sizes = fineSizes + (largest - fineLargest) / coarseGrain;

constexpr std::size_t SizeIndex(std::size_t bytes) {
    if (bytes <= fineLargest) return bytes == 0 ? 0 : (bytes - 1) / grain;
    return fineSizes - 1 + (bytes - 1) / coarseGrain;
}

constexpr std::size_t BlockBytes(std::size_t index) {
    return index < fineSizes ? (index + 1) * grain : (index - fineSizes + 2) * coarseGrain;
}

static_assert(SizeIndex(256) == 15 && SizeIndex(257) == 16 && BlockBytes(16) == 512);
static_assert(SizeIndex(largest) == sizes - 1 && BlockBytes(sizes - 1) == largest);
constexpr std::size_t slabBytes = std::size_t(64) << 10;
constexpr std::size_t rangeBytes = std::size_t(1) << 30;  // reserved, not backed
constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct Slabs {
    std::atomic<bool> on{false};
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    char* begin = nullptr;
    char* end = nullptr;
    char* unused = nullptr;  // the first slab not yet given a size
    FreeBlock* freed[sizes] = {};
    char* next[sizes] = {};  // the rest of each size's newest slab
    char* last[sizes] = {};
    unsigned char slabSize[rangeBytes / slabBytes] = {};  // the size index of each slab given one
};

// Constant-initialized: ready before any block is asked for, with no guard to test.
constinit Slabs state;

class Held {
public:
    explicit Held(std::atomic_flag& flag) : flag(flag) {
        while (flag.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Held() { flag.clear(std::memory_order_release); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    std::atomic_flag& flag;
};

// Gives the size a new slab and takes the first block of it; null when the range is
// used up. Called with the slabs held.
[[gnu::noinline]] void* TakeFromNewSlab(Slabs& s, std::size_t index) {
    if (std::size_t(s.end - s.unused) < slabBytes) return nullptr;
    s.slabSize[std::size_t(s.unused - s.begin) / slabBytes] = static_cast<unsigned char>(index);
    s.next[index] = s.unused + BlockBytes(index);
    s.last[index] = s.unused + slabBytes;
    void* block = s.unused;
    s.unused += slabBytes;
    return block;
}

// Made in operator new itself: a freed block or the next of the newest slab is a few
// instructions, which a call would nearly double.
[[gnu::always_inline]] inline void* Take(Slabs& s, std::size_t index) {
    Held held(s.busy);
    if (FreeBlock* block = s.freed[index]) {
        s.freed[index] = block->next;
        return block;
    }
    const std::size_t bytes = BlockBytes(index);
    if (std::size_t(s.last[index] - s.next[index]) < bytes) return TakeFromNewSlab(s, index);
    void* block = s.next[index];
    s.next[index] += bytes;
    return block;
}

bool Owns(const Slabs& s, const void* p) {
    const auto* at = static_cast<const char*>(p);
    return at >= s.begin && at < s.end;
}

void Give(Slabs& s, void* p) {
    const std::size_t index = s.slabSize[std::size_t(static_cast<char*>(p) - s.begin) / slabBytes];
    Held held(s.busy);
    auto* block = static_cast<FreeBlock*>(p);
    block->next = s.freed[index];
    s.freed[index] = block;
}

void* General(std::size_t bytes) {
    while (true) {
        if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

}  // namespace Dev::SmallBlockSlabs

namespace Dev {

bool EnableSmallBlocks() {
    using namespace SmallBlockSlabs;
    Slabs& s = state;
    if (s.on.load()) return true;
    void* range = mmap(nullptr, rangeBytes + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) return false;
    const auto at = (reinterpret_cast<std::uintptr_t>(range) + hugePage - 1) & ~(hugePage - 1);
    s.begin = reinterpret_cast<char*>(at);
    s.end = s.begin + rangeBytes;
    s.unused = s.begin;
    madvise(s.begin, rangeBytes, MADV_HUGEPAGE);
    s.on.store(true, std::memory_order_release);
    return true;
}

}  // namespace Dev

// The sanitizers' builds keep their own allocator, which checks every block (gcc names
// them by macros, clang by features).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HOTEL_SANITIZED_ALLOCATOR 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !defined(HOTEL_SANITIZED_ALLOCATOR)

void* operator new(std::size_t bytes) {
    Dev::SmallBlockSlabs::Slabs& s = Dev::SmallBlockSlabs::state;
    if (bytes <= Dev::SmallBlockSlabs::largest && s.on.load(std::memory_order_acquire)) {
        if (void* block = Dev::SmallBlockSlabs::Take(s, Dev::SmallBlockSlabs::SizeIndex(bytes))) return block;
    }
    return Dev::SmallBlockSlabs::General(bytes);
}

void operator delete(void* p) noexcept {
    if (!p) return;
    Dev::SmallBlockSlabs::Slabs& s = Dev::SmallBlockSlabs::state;
    if (Dev::SmallBlockSlabs::Owns(s, p))
        Dev::SmallBlockSlabs::Give(s, p);
    else
        std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

#endif
