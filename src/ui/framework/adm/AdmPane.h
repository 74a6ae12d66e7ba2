#pragma once
// The developer pane of a screen or popup: a small immediate-mode GUI pane, collapsed
// to an "Adm" button (or to the host's own open button) or expanded to its full size
// with the frame rate on top. It shows only for a player with the developer's rights,
// while its host runs and no admin popup is open. The host's GUI pass calls StartGui;
// when it answers true the host draws its own developer controls, which then close
// the pane. Whether panes open expanded is kept in the player preferences.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::AppModule {
class AdmRights;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::UI {
class UITask;
}

namespace View::Adm {

class AdmPaneParent;

class AdmPane {
public:
    static constexpr const char* expandedPrefsKey = "AdmPane.expanded";

    AdmPane(Core::App& app, AdmPaneParent& parent, Platform::Vector2 fullSize, std::optional<float> guiScale = {},
            Core::Components::Basic::Btn* openBtn = nullptr);
    // A popup's pane: its host runs while the task does.
    AdmPane(Core::App& app, const std::shared_ptr<Core::UI::UITask>& task, Platform::Vector2 fullSize,
            std::optional<float> guiScale = {}, Core::Components::Basic::Btn* openBtn = nullptr);
    ~AdmPane();
    AdmPane(const AdmPane&) = delete;
    AdmPane& operator=(const AdmPane&) = delete;

    std::optional<Platform::Color> bgColor;

    // Once per GUI pass: counts the frame, draws the pane when it shows; true while it
    // is expanded (the host's controls follow, then EndGui closes the pane).
    bool StartGui();
    void EndGui();
    // Adds the host's GUI pass: StartGui, the controls while expanded, EndGui; until
    // the pane goes or its host finishes.
    void DrawEachPass(std::function<void()> hostControls);

    // The player has the developer's rights (the app's admin module says so).
    static bool PlayerIsAdm(const Core::App& app);

    bool shows() const;
    bool expanded() const { return isExpanded; }
    void SetExpanded(bool expanded);
    // Frames per second over the last whole second of passes (0 before one).
    float fps() const { return lastFps; }
    bool hostFinished() const { return finished; }

private:
    AdmPane(Core::App& app, std::function<bool()> hostRunning, Platform::Vector2 fullSize, std::optional<float> guiScale,
            Core::Components::Basic::Btn* openBtn);
    void CountFrame();
    void ShowOpenButton(bool show);
    float Scale() const;

    std::shared_ptr<Core::AppModule::AdmRights> rights;
    std::function<bool()> hostRunning;
    Platform::Vector2 fullSize;
    std::optional<float> guiScale;
    Platform::Ref<Core::Components::Basic::Btn> openBtn;
    std::string title;
    bool isExpanded = false;
    bool finished = false;
    bool paneOpen = false;
    float timeDeltaSum = 0;
    int timeDeltaIterations = 0;
    float lastFps = 0;
    // Ends with the pane: a pass that outlives it (its host went inside a control) knows.
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
    Platform::Subscription finishSubscription;
    Platform::Subscription openSubscription;
    Platform::Subscription pass;
};

}  // namespace View::Adm
