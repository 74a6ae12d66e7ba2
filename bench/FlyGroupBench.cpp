// Flying rewards: starting a fly group of 50 coins into the coins pane (its icons
// copied from their template, its tweens laid out), and the frame while those 50 icons
// fly over the HUD's three value panes (frame loop, canvases, quads collected and drawn by SDL's
// software renderer at 1280 x 720), beside the same frame without them: the
// difference is what a group adds to a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITemplates.h"
#include "platform/window/Window.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"

namespace {

using namespace Platform;
using Core::Components::Fx::FlyIcons::FlyGroup;
using Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator;

constexpr int icons = 50;
constexpr float frame = 1.0f / 60;

struct Hud {
    std::unique_ptr<Window> window;
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
    View::Components::CoinsPane* coins = nullptr;
    Transform* source = nullptr;
};

// A screen canvas over a backdrop with the coins, gems and lives panes along the top, as
// the hotel view places them, and the rewards' source in the middle; the coins pane.
View::Components::CoinsPane& MakeHud(Hud& hud) {
    auto* root = GameObject::Create("Hud", nullptr, TransformKind::rect);
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->referenceResolution = {1280, 720};
    root->AddComponent<Image>()->color = {0.80f, 0.90f, 0.87f, 1};
    auto place = [root](const char* path, Vector2 anchor, Vector2 position) -> GameObject& {
        GameObject& pane = UITemplates::Instantiate(path, &root->transform());
        auto& rect = dynamic_cast<RectTransform&>(pane.transform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
        rect.SetAnchoredPosition(position);
        pane.SetActive(true);
        return pane;
    };
    GameObject& coins = place("Components/Panes/CoinsPane", {0, 1}, {48, -24});
    place("Components/Panes/GemsPane", {0.5f, 1}, {0, -24}).GetComponent<View::Components::GemsPane>()->Init(hud.app);
    place("Components/Panes/LivesPane", {1, 1}, {-12, -24}).GetComponent<View::Components::LivesPane>()->Init(hud.app);
    auto* source = GameObject::Create("Source", &root->transform(), TransformKind::rect);
    hud.source = &source->transform();
    return *coins.GetComponent<View::Components::CoinsPane>();
}

// The HUD with a player's coins; one group of 50 icons (500 coins at one icon per 10).
Hud* OpenHud(benchmark::State& state) {
    static std::unique_ptr<Hud> hud;
    if (hud) return hud.get();
    SetConsoleLogEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);
    hud = std::make_unique<Hud>();
    WindowOptions options;
    options.software = true;
    options.vsync = false;
    try {
        hud->window = std::make_unique<Window>(options);
    } catch (const WindowError& e) {
        state.SkipWithError(e.what());
        hud.reset();
        return nullptr;
    }
    hud->proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&hud->app);
    hud->app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("bench"));
    hud->app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(hud->proxy, hud->app.playerProxy);
    hud->app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    hud->coins = &MakeHud(*hud);
    hud->coins->Init(hud->app);
    Canvas::ForceUpdateCanvases();
    hud->window->backend().DrawFrame(RenderPhase::Collect(), RenderPhase::MainView());
    return hud.get();
}

void Draw(Hud& hud, std::vector<DrawItem>& quads) {
    FrameLoop::RunFrame(frame);
    quads.clear();
    RenderPhase::Collect(quads);
    hud.window->backend().DrawFrame(quads, RenderPhase::MainView());
}

// Kills the groups and takes their icons away.
void StopGroups(Hud& hud) {
    TweenManager::Main().KillAll();
    Transform& holder = *hud.coins->flyGroupPaneAnimator->targetRect->parent();
    for (Transform* child : std::vector<Transform*>(holder.children()))
        if (child->gameObject().name() == "FlyIcon(Clone)") GameObject::Destroy(&child->gameObject());
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(0);
}

void BM_StartFlyGroupOf50(benchmark::State& state) {
    Hud* hud = OpenHud(state);
    if (!hud) return;
    for (auto _ : state) {
        auto task = hud->app.flyHub->coins.TriggerAnim(FlyGroup::Coins(icons * 10, *hud->source));
        benchmark::DoNotOptimize(task);
        state.PauseTiming();
        StopGroups(*hud);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartFlyGroupOf50)->Unit(benchmark::kMillisecond);

// The frames of one group's whole life, from the trigger to the last coin counted (0:
// as many frames without a group); "frame_ms" is a frame's average.
void BM_FramesOfAWholeFlyGroup(benchmark::State& state) {
    Hud* hud = OpenHud(state);
    if (!hud) return;
    std::vector<DrawItem> quads;
    const int frames = 200;  // a group of 50 coins takes 2.6 s
    double seconds = 0;
    long drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (state.range(0) > 0) {
            auto done = hud->app.flyHub->coins.TriggerAnim(FlyGroup::Coins(int(state.range(0)) * 10, *hud->source));
            for (int i = 0; i < frames && !done.IsCompleted(); ++i, ++drawn) Draw(*hud, quads);
            if (!done.IsCompleted()) state.SkipWithError("the group did not end within 200 frames");
        } else {
            for (int i = 0; i < 156; ++i, ++drawn) Draw(*hud, quads);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_ms"] = seconds * 1000 / double(std::max(drawn, 1L));
    state.counters["frames"] = double(drawn) / double(state.iterations());
}
BENCHMARK(BM_FramesOfAWholeFlyGroup)->Arg(0)->Arg(icons)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame with no group (0) or with 50 icons on their way to the pane (50). Their flight
// is drawn out so they stay in the air for the whole run.
void BM_HudFrameWithFlyingIcons(benchmark::State& state) {
    Hud* hud = OpenHud(state);
    if (!hud) return;
    FlyGroupPaneAnimator& animator = *hud->coins->flyGroupPaneAnimator;
    animator.flyDuration = 1e5f;
    std::vector<DrawItem> quads;
    if (state.range(0) > 0) {
        (void)hud->app.flyHub->coins.TriggerAnim(FlyGroup::Coins(int(state.range(0)) * 10, *hud->source));
        for (int i = 0; i < 30; ++i) Draw(*hud, quads);  // out of the scatter and on their way
    }
    for (auto _ : state) Draw(*hud, quads);
    state.counters["quads"] = double(quads.size());
    StopGroups(*hud);
    animator.flyDuration = 0.8f;
}
BENCHMARK(BM_HudFrameWithFlyingIcons)->Arg(0)->Arg(icons)->Unit(benchmark::kMicrosecond);

}  // namespace
