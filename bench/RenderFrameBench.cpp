// One frame of a busy hotel scene at 1280 x 720: 500 sprites of the game's atlas
// (a quarter of them swaying, some tinted, one in ten with a timer material), 20
// walking guests (cut-out skeletons of 7 parts), 5 sparkle systems of up to 40
// particles, and 20 captions with an inline currency icon. "Headless" collects and sorts the frame's quads for
// the headless backend; "Software" also draws them with SDL's software renderer in an
// offscreen window and shows the frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/render/RenderPhase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextRenderer.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"

namespace {

using Platform::GameObject;

constexpr int sprites = 500, skeletons = 20, particleSystems = 5, captions = 20;
// Sprite i takes entry i % 10, and the timer material goes to sprites with i % 10 == 9, so
// timer_disc has to stay last for the two to meet.
const char* const keys[] = {"coin1", "coin2", "gem", "token", "room_door", "station_counter", "point_marker",
                            "reception_desk", "floor_01", "timer_disc"};

// The phase is in radians and grows by one a second, so a full sway of 10 to each side takes about
// 6.3 seconds.
struct Wobble : Platform::Component {
    float phase = 0;
    void Update() override {
        phase += Platform::Time::deltaTime();
        transform().SetLocalRotationZ(std::sin(phase) * 10);
    }
};

void BuildScene() {
    Platform::FrameLoop::Reset();
    Platform::Screen::SetSize(1280, 720);
    // The sprite grid spans x 0 to 24 and y 0 to 9.5, so the camera sits near its middle, with a z
    // below that of every object placed here.
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({12.5f, 5, -10});
    cameraObject->AddComponent<Platform::Camera>()->orthographicSize = 6;
    GameObject* root = GameObject::Create("Hotel");
    auto timer = Platform::Material::FromShaderName("Hotel/RadialTimer");
    timer.SetFloat("_Progress", 0.4f);
    timer.SetColor("_FrontColor", {0.3f, 0.8f, 0.4f, 1});
    for (int i = 0; i < sprites; ++i) {
        GameObject* object = GameObject::Create("S" + std::to_string(i), &root->transform());
        // Rows of 25, half a unit apart: sprite 37 lands at x 12, y 0.5, and the last, 499, at x
        // 24, y 9.5. i / 25 must stay an integer division, or the rows would slope. z repeats y,
        // so depth follows height.
        float x = float(i % 25), y = float(i / 25) * 0.5f;
        object->transform().SetLocalPosition({x, y, y});
        auto* renderer = object->AddComponent<Platform::SpriteRenderer>();
        renderer->sprite = keys[i % 10];
        // The three conditions overlap: sprite 49 is both tinted and a timer. Timer sprites have
        // odd numbers and swaying ones even, so no timer sways. Starting the phase at i keeps the
        // swaying sprites out of step.
        if (i % 7 == 0) renderer->color = {1, 0.9f, 0.8f, 0.8f};
        if (i % 10 == 9) renderer->SetMaterial(timer);
        if (i % 4 == 0) object->AddComponent<Wobble>()->phase = float(i);
    }
    auto guest = Platform::SkeletonData::Load("Skeletons/Guest");
    for (int i = 0; i < skeletons; ++i) {
        GameObject* object = GameObject::Create("G" + std::to_string(i), &root->transform());
        float y = 1 + float(i % 4) * 2;
        object->transform().SetLocalPosition({1 + float(i) * 1.2f, y, y});
        auto* skeleton = object->AddComponent<Platform::SkeletonAnimation>(guest);
        // Guests 0, 3, 6 and so on to 18 idle and the other thirteen walk; time scales from 0.8 to
        // 1.18 make them drift apart.
        skeleton->SetAnimation(0, i % 3 ? "walk" : "idle", true);
        skeleton->SetTimeScale(0.8f + 0.02f * float(i));
    }
    for (int i = 0; i < particleSystems; ++i) {
        GameObject* object = GameObject::Create("P" + std::to_string(i), &root->transform());
        object->transform().SetLocalPosition({3 + float(i) * 4.5f, 6, -1});
        auto* system = object->AddComponent<Platform::ParticleSystem>();
        // At 30 a second with a life of 1.5 seconds, 45 particles would be alive, so the limit of
        // 40 holds the count steady. It is reached after about 1.3 seconds, within the two seconds
        // of warm-up frames.
        system->maxParticles = 40;
        system->rateOverTime = 30;
        system->startLifetime = 1.5f;
        system->startSpeed = 0.6f;
        system->shape = Platform::ParticleShape::circle;
        system->shapeRadius = 0.5f;
        system->randomSeed = std::uint32_t(i + 1);
        object->AddComponent<Platform::ParticleSystemRenderer>()->sprite = "sparkle";
    }
    for (int i = 0; i < captions; ++i) {
        GameObject* object = GameObject::Create("T" + std::to_string(i), &root->transform());
        object->transform().SetLocalPosition({float(i) * 1.2f, 10.5f, -1});
        auto* text = object->AddComponent<Platform::TextRenderer>();
        text->text = "Цена " + std::to_string(i * 10) + " <sprite=\"coin1\" index=0>";
        text->fontSize = 0.3f;
    }
}

void BM_RenderFrameHeadless(benchmark::State& state) {
    BuildScene();
    Platform::HeadlessRenderBackend backend;
    Platform::RenderPhase::SetBackend(&backend);
    for (int frame = 0; frame < 120; ++frame) Platform::FrameLoop::RunFrame(1.0f / 60);  // particles at full count
    for (auto _ : state) {
        Platform::FrameLoop::RunFrame(1.0f / 60);
        benchmark::DoNotOptimize(backend.lastFrame.data());
    }
    state.counters["quads"] = double(backend.lastFrame.size());
    // The backend is a local variable, so the render phase must let go of its address before the
    // function returns.
    Platform::RenderPhase::SetBackend(nullptr);
    Platform::FrameLoop::Reset();
}
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameSoftware(benchmark::State& state) {
    // The last argument, 0, keeps a driver already set in the environment. SDL reads the variable
    // when its video starts, so this must come before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Platform::WindowOptions options;
    options.software = true;
    options.vsync = false;
    std::unique_ptr<Platform::Window> window;
    try {
        window = std::make_unique<Platform::Window>(options);
    } catch (const Platform::WindowError& e) {
        state.SkipWithError(e.what());
        return;
    }
    BuildScene();
    // Warming up on a headless backend fills the particle systems without drawing 120 frames in
    // software, and leaves a quad list whose size can be reported.
    Platform::HeadlessRenderBackend warmUp;
    Platform::RenderPhase::SetBackend(&warmUp);
    for (int frame = 0; frame < 120; ++frame) Platform::FrameLoop::RunFrame(1.0f / 60);
    Platform::RenderPhase::SetBackend(&window->backend());
    std::size_t quads = warmUp.lastFrame.size();
    for (auto _ : state) {
        // Event handling and Present are timed along with the frame; vsync is off so that the
        // display's refresh does not set the pace.
        window->PollEvents();
        Platform::FrameLoop::RunFrame(1.0f / 60);
        window->Present();
    }
    state.SetLabel(window->rendererName());
    state.counters["quads"] = double(quads);
    Platform::RenderPhase::SetBackend(nullptr);
    Platform::FrameLoop::Reset();
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
