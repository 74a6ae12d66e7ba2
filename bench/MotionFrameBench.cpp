// The motion side of one headless frame: 20 figures (a 12-bone skeleton each, driven by
// an animator), 5 particle systems of about 80 living particles, and the quads they
// draw; and a tap hit-tested among 500 box colliders.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"

namespace {

// Builds the skeleton as text: a root and a chain b1 to b11, each bone the child of the one
// before, so a turn low in the chain moves all bones above it. Every bone but the root has a slot,
// a region and keys, which gives 11 of each.
std::string FigureJson() {
    std::string bones = R"({"name": "root"})", slots, attachments, keys, regions;
    for (int i = 1; i < 12; ++i) {
        // The root already stands in the list, so every bone here starts with a comma; the other
        // lists start empty and leave it out for i = 1.
        bones += fmt::format(R"(, {{"name": "b{}", "parent": "{}", "y": 0.2, "rotation": 5}})", i, i == 1 ? "root" : fmt::format("b{}", i - 1));
        slots += fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "r{}"}})", i == 1 ? "" : ", ", i, i, i);
        attachments += fmt::format(R"({}"s{}": {{"r{}": {{"width": 0.3, "height": 0.3}}}})", i == 1 ? "" : ", ", i, i);
        regions += fmt::format(R"({}{{"name": "r{}", "width": 16, "height": 16}})", i == 1 ? "" : ", ", i);
        keys += fmt::format(R"({}"b{}": {{"rotate": [[0, 0], [0.5, 10], [1, 0]], "translate": [[0, 0, 0], [1, 0.05, 0]]}})",
                            i == 1 ? "" : ", ", i);
    }
    // fmt turns doubled braces into single ones, and the arguments fill the placeholders by
    // position, so their order must follow that of the sections.
    return fmt::format(R"({{"name": "Figure", "atlasPage": "figure", "regions": [{}], "bones": [{}], "slots": [{}],
        "skins": [{{"name": "default", "attachments": {{{}}}}}],
        "animations": [{{"name": "walk", "bones": {{{}}}}}, {{"name": "idle", "duration": 1}}]}})",
                       regions, bones, slots, attachments, keys);
}

// Not passed through fmt, so its braces are single. The walking flag alone decides the state: true
// leads from Idle to Walk, false back again.
constexpr const char* figureController = R"({
  "parameters": [{"name": "walking", "type": "bool"}],
  "states": [{"name": "Idle", "loop": true, "animation": "idle"}, {"name": "Walk", "loop": true, "animation": "walk"}],
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walking"}]},
                  {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "walking", "mode": "ifNot"}]}]})";

struct MotionScene {
    // Plain pointers to components of the objects made below; the scene does not delete them, and
    // they are used only while it lives.
    std::vector<Platform::Renderer*> renderers;

    MotionScene() {
        Platform::FrameLoop::Reset();
        // Parsed once and shared by all 20 figures, as is the controller, so the figures differ
        // only in their own state.
        auto data = std::make_shared<const Platform::SkeletonData>(Platform::SkeletonData::Parse(FigureJson()));
        auto controller =
            std::make_shared<const Platform::AnimatorController>(Platform::AnimatorController::Parse(figureController));
        for (int i = 0; i < 20; ++i) {
            auto* figure = Platform::GameObject::Create("Guest");
            figure->transform().SetLocalPosition({float(i), 0, 0});
            renderers.push_back(figure->AddComponent<Platform::SkeletonAnimation>(data));
            // Without this the figures would stay in Idle, whose animation has no bone keys, and
            // the frame would leave out the work of posing the bones.
            figure->AddComponent<Platform::Animator>(controller)->SetBool("walking", true);
        }
        for (int i = 0; i < 5; ++i) {
            auto* fx = Platform::GameObject::Create("Steam");
            auto* system = fx->AddComponent<Platform::ParticleSystem>();
            // 40 particles a second living 2 seconds each give the steady count of 80 per system.
            system->rateOverTime = 40;
            system->startLifetime = 2;
            system->shape = Platform::ParticleShape::circle;
            renderers.push_back(fx->AddComponent<Platform::ParticleSystemRenderer>());
        }
        // 150 frames of 1/60 s are 2.5 s, longer than the 2 s lifetime, so by then particles die
        // as fast as they are born and the measured frames carry an even load.
        for (int i = 0; i < 150; ++i) Platform::FrameLoop::RunFrame(1.0f / 60);  // particles at their steady count
    }
    ~MotionScene() { Platform::FrameLoop::Reset(); }
};

void BM_MotionFrame(benchmark::State& state) {
    MotionScene scene;
    std::vector<Platform::DrawItem> draws;
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(1.0f / 60);
        // Emptied each frame, so the quads counter after the loop holds the last frame's count and
        // not a sum.
        draws.clear();
        for (auto* r : scene.renderers) r->CollectDraws(draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.counters["quads"] = double(draws.size());
}

void BM_TapAmong500Colliders(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    for (int i = 0; i < 500; ++i) {
        auto* object = Platform::GameObject::Create("Box");
        // The integer division lays the boxes out as 25 columns by 20 rows, one unit apart. Depth
        // and sorting order repeat with periods 7 and 5, so neighbouring boxes differ in both.
        object->transform().SetLocalPosition({float(i % 25), float(i / 25), float(i % 7)});
        object->AddComponent<Platform::BoxCollider2D>()->sortingOrder = i % 5;
    }
    // The box centre nearest to the tap is (12, 10), which is i = 262, well inside the grid.
    for (auto _ : state) benchmark::DoNotOptimize(Platform::PointerInput::RaycastAll({12.2f, 9.7f}));
    Platform::FrameLoop::Reset();
}

BENCHMARK(BM_MotionFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapAmong500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
