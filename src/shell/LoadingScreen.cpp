/*
 * Keeps the loading screen's state in one process-wide holder and reports it to a drawing
 * callback. Show, Hide and the label switch change the holder and then call Refresh, which builds
 * a State, hands it to the view if one is set, and returns it. The percentage is worked out afresh
 * from the scene's progress and the loader's two flags, and only while the label is visible;
 * otherwise it is 0.
 */
#include "shell/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "scene/HotelSceneLoader.h"
#include "shell/AppLoader.h"

namespace Core::AppLifetime {
namespace {

struct Holder {
    bool shown = false;
    bool labelVisible = false;
    // Not owned: refreshes read its flags until Hide clears it, so the loader has to live that
    // long.
    const AppLoader* loader = nullptr;
    LoadingScreen::SceneProgress sceneProgress;
    std::function<void(const LoadingScreen::State&)> view;
};

Holder& held() {
    static Holder holder;
    return holder;
}

// Halves go to the even neighbour: 0.5 → 0, 1.5 → 2, 40.5 → 40.
int RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float rest = value - floor;
    if (rest > 0.5f) return int(floor) + 1;
    if (rest < 0.5f) return int(floor);
    return int(floor) % 2 == 0 ? int(floor) : int(floor) + 1;
}

// The hotel scene's load, while one runs.
std::optional<float> HotelSceneProgress() {
    if (!World::HotelSceneLoader::IsBusy()) return std::nullopt;
    return World::HotelSceneLoader::LoadingProgress();
}

}  // namespace

// Without a scene progress the scene counts as finished: none with only the player loaded gives 80
// + 10 = 90, while 0.5 gives 40 + 10 = 50.
int LoadingScreen::GetLoadingPercent(std::optional<float> sceneProgress, bool playerLoaded, bool happeningsLoaded) {
    // In single precision, as the progress comes: 0.5 / 80 of the load is 0.5 exactly.
    const float scene = sceneProgress ? std::clamp(*sceneProgress, 0.0f, 1.0f) * 80.0f : 80.0f;
    int percent = RoundHalfToEven(scene);
    if (playerLoaded) percent += 10;
    if (happeningsLoaded) percent += 10;
    return std::clamp(percent, 0, 100);
}

int LoadingScreen::GetLoadingPercent() {
    const Holder& h = held();
    const std::optional<float> scene = h.sceneProgress ? h.sceneProgress() : HotelSceneProgress();
    if (!h.loader) return GetLoadingPercent(scene, false, false);
    return GetLoadingPercent(scene, h.loader->playerLoaded, h.loader->happeningsLoaded);
}

void LoadingScreen::Show(const AppLoader* appLoader) {
    Holder& h = held();
    h.shown = true;
    h.loader = appLoader;
    Refresh();
}

void LoadingScreen::Hide() {
    Holder& h = held();
    if (!h.shown) return;
    h.shown = false;
    h.labelVisible = false;
    h.loader = nullptr;
    Refresh();
}

void LoadingScreen::SetLoadingLabelVisible(bool visible) {
    Holder& h = held();
    // Ignored while hidden, so a late call cannot leave the label on for the next Show.
    if (!h.shown) return;
    h.labelVisible = visible;
    Refresh();
}

void LoadingScreen::AppInited(Core::App& app) { (void)app; }

void LoadingScreen::SetSceneProgress(SceneProgress progress) { held().sceneProgress = std::move(progress); }

LoadingScreen::State LoadingScreen::Refresh() {
    const Holder& h = held();
    State state{h.shown, h.labelVisible, h.labelVisible ? GetLoadingPercent() : 0};
    if (h.view) h.view(state);
    return state;
}

bool LoadingScreen::IsShown() { return held().shown; }

void LoadingScreen::SetView(std::function<void(const State&)> view) { held().view = std::move(view); }

}  // namespace Core::AppLifetime
