// One headless frame of a busy scene: 10,000 components with an Update, 10,000 pending
// scaled delays and 1,000 running tweens.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/async/Task.h"
#include "platform/async/WaitScheduler.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace {

// Moves x by about 0.0083 a frame at 1/60 s, so every update both reads and writes its transform.
struct Drifter : Platform::Component {
    float speed = 0.5f;
    void Update() override {
        Platform::Vector3 p = transform().localPosition();
        p.x += speed * Platform::Time::deltaTime();
        transform().SetLocalPosition(p);
    }
};

// A billion seconds is over 31 years, so none of these waits ends during a run and the number
// pending stays constant.
Platform::Task<void> LongWait() { co_await Platform::Delay(1e9f); }

// The tween callbacks hold this and write into tweened, so a scene must not be copied or moved.
// The destructor's body runs before tweened is freed, so the reset comes while the callbacks'
// target still exists.
struct Scene {
    std::vector<float> tweened;

    Scene(int components, int delays, int tweens) : tweened(std::size_t(tweens)) {
        Platform::FrameLoop::Reset();
        Platform::GameObject* root = Platform::GameObject::Create("root");
        for (int i = 0; i < components; ++i)
            Platform::GameObject::Create("drifter", &root->transform())->AddComponent<Drifter>();
        for (int i = 0; i < delays; ++i) LongWait().Forget(Platform::CancelReport::ignore);
        auto& manager = Platform::TweenManager::Main();
        manager.SetCapacity(std::size_t(tweens), 0);
        for (int i = 0; i < tweens; ++i)
            manager.FromTo<float>(0.0f, 1.0f, 1e9f, [this, i](float v) { tweened[std::size_t(i)] = v; });
        Platform::FrameLoop::RunFrame(1.0f / 60);  // every component started
    }
    ~Scene() { Platform::FrameLoop::Reset(); }
};

void RunFrames(benchmark::State& state, int components, int delays, int tweens) {
    Scene scene(components, delays, tweens);
    for (auto _ : state) Platform::FrameLoop::RunFrame(1.0f / 60);
    // Read while the scene is still alive. Fewer than the requested waits or tweens here would
    // mean that some ended and later frames were lighter.
    state.counters["pendingWaits"] = double(Platform::Detail::PendingWaitCount());
    state.counters["tweens"] = double(Platform::TweenManager::Main().ActiveCount());
}

void BM_FrameBusyScene(benchmark::State& state) { RunFrames(state, 10000, 10000, 1000); }
// These three each keep one load of the busy scene at its full count and set the others to zero,
// which shows its share of the whole.
void BM_FrameComponentsOnly(benchmark::State& state) { RunFrames(state, 10000, 0, 0); }
void BM_FrameDelaysOnly(benchmark::State& state) { RunFrames(state, 0, 10000, 0); }
void BM_FrameTweensOnly(benchmark::State& state) { RunFrames(state, 0, 0, 1000); }

BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponentsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDelaysOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTweensOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
