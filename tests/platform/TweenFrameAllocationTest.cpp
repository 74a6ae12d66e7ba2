// The frame step of the tweens must not allocate: counted through the global
// allocation functions of this test program (left to the sanitizers in their builds).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/tween/TweenManager.h"

#if !defined(__SANITIZE_ADDRESS__)

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(TweenManager, FrameStepOfManyTweensAndSequencesAllocatesNothing) {
    Platform::TweenManager manager;
    manager.SetCapacity(500, 100);
    static float values[1200];
    for (int i = 0; i < 1000; ++i)
        manager.To<float>([i] { return values[i]; }, [i](float v) { values[i] = v; }, 1.0f, 100.0f + i)
            .SetEase(Platform::Ease::outBack);
    for (int i = 0; i < 50; ++i) {
        Platform::Sequence seq = manager.CreateSequence();
        seq.Append(manager.FromTo(0.0f, 1.0f, 50.0f, [i](float v) { values[1000 + i] = v; }));
        seq.Join(manager.FromTo(0.0f, 1.0f, 60.0f, [i](float v) { values[1100 + i] = v; }));
        seq.AppendCallback([] {});
    }
    manager.Update(1.0f / 60);  // the first frame starts them (start values are read then)
    long before = allocations.load();
    ASSERT_GT(before, 1000);  // the counter sees the tweens being made
    for (int frame = 0; frame < 120; ++frame) manager.Update(1.0f / 60);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(manager.ActiveCount(), 1050u);
}

#endif
