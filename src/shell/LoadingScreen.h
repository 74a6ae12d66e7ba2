#pragma once
// The cover shown from the first frame of start-up until the hotel view is built:
// the logo and, once the player is ready, a loading label with a percentage fed by
// the hotel scene's load (0 to 80), the loaded player (10) and the first live-event
// download attempt (10). One per process, reached through static operations.

#include <functional>
#include <optional>

namespace Core {
class App;
}

namespace Core::AppLifetime {

class AppLoader;

class LoadingScreen {
public:
    // The scene's load progress (0 to 1) while a hotel scene loads, none otherwise.
    using SceneProgress = std::function<std::optional<float>()>;

    // What the screen shows; the program draws it (a view subscribes through
    // SetView).
    struct State {
        bool shown = false;
        bool labelVisible = false;
        int percent = 0;
    };

    static void Show(const AppLoader* appLoader);
    static void Hide();
    static void SetLoadingLabelVisible(bool visible);
    static void AppInited(Core::App& app);
    // The hotel scene loader's progress by default (and after null).
    static void SetSceneProgress(SceneProgress progress);
    // Called every frame by the view, and at each label change.
    static State Refresh();
    static bool IsShown();

    // The percentage: the scene's part rounded half to even, plus the flags, 0..100.
    static int GetLoadingPercent(std::optional<float> sceneProgress, bool playerLoaded, bool happeningsLoaded);
    static int GetLoadingPercent();

    // The view of the screen: told on every refresh; shown false hides it.
    static void SetView(std::function<void(const State&)> view);
};

}  // namespace Core::AppLifetime
