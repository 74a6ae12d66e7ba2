#pragma once
// What the level road's popups reach that lives above them or is not theirs to know:
// the shell's popup opener (the hotel upgrades popup, the shop) and whether a lesson
// runs. The program installs them once; while one is unset its button does nothing and
// its question answers no. The lesson's grants are the tutorial module's switches.

#include <functional>
#include <optional>
#include <string>

#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
}
namespace Platform {
class Transform;
}

namespace View::Popups {

struct LevelPopupHooks {
    // The hotel upgrades popup, made for opening inside another popup.
    std::function<Core::UI::UITaskPtr()> createUpgradePopup;
    // The shop for the context; null where the platform has no store payments.
    std::function<Core::UI::UITaskPtr(const std::string& uiContext)> createBankPopup;
    // A lesson is running (tips keep quiet meanwhile).
    std::function<bool()> isTutorialBusy;

    // What the running marathon and cascade count ("likes", "smiles", ...); none when
    // no such event runs.
    std::function<std::optional<std::string>()> marathonTarget, cascadeTarget;

    // The season pass's double-win tag under the parent, when its window is open now and
    // the player is in his furthest hotel; its tap calls open. Nothing made: false.
    std::function<bool(Platform::Transform& parent, Core::App& app, std::function<void()> open)> createDoubleWinTag;
    // The double-win popup, made for opening inside another popup; context names it.
    std::function<Core::UI::UITaskPtr(const std::string& context)> createDoubleWinPopup;

    static LevelPopupHooks& Get();

    // Also what the HUD's hooks say of the lesson.
    bool TutorialBusy() const;
    std::optional<std::string> MarathonTarget() const { return marathonTarget ? marathonTarget() : std::nullopt; }
    std::optional<std::string> CascadeTarget() const { return cascadeTarget ? cascadeTarget() : std::nullopt; }
};

}  // namespace View::Popups
