#pragma once
// The pre-level popup ("Popups/StartLevelPopup", "Popups/StartLevelHardPopup" for hard
// levels): the level's goal, the three boosters to take along and the start button.
// It spends the chosen boosters itself and sends a player without lives to the
// no-lives popup; onStartLevel hands the chosen boosters on.

#include <cstdint>
#include <functional>
#include <memory>

#include "common/ActiveBoosters.h"
#include "common/StartLevelCause.h"
#include "platform/reactive/Signal.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Model::Level {
struct LevelMeta;
}

namespace View::Popups {

class StartLevelPopup : public Core::UI::Pref::WrappedPopup {
public:
    using Cause = StartLevelCause;
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/StartLevelPopup", "Popups/StartLevelHardPopup"};
    static constexpr const char* hardTemplatePath = "Popups/StartLevelHardPopup";

    Platform::Signal<Model::Game::ActiveBoosters> onStartLevel;
    Platform::Signal<> onCancel;

    // level is -1 for a custom level.
    virtual void Init(Core::App& app, std::shared_ptr<const Model::Level::LevelMeta> levelMeta, int32_t level,
                      Cause cause, bool openAfterLose);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    Core::App* app = nullptr;
    std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
    int32_t level = 0;
    Cause cause = Cause::playButton;
    bool openAfterLose = false;
};

}  // namespace View::Popups
