#pragma once
// What the level road's popups reach that lives above them or is not theirs to know:
// the shell's popup opener (the hotel upgrades popup, the shop) and the running
// lesson's grants. The program installs them once; while one is unset its button does
// nothing and its question answers no.

#include <functional>
#include <optional>
#include <string>

#include "common/PlayerItemId.h"
#include "ui/framework/tasks/UITask.h"

namespace View::Popups {

struct LevelPopupHooks {
    // The hotel upgrades popup, made for opening inside another popup.
    std::function<Core::UI::UITaskPtr()> createUpgradePopup;
    // The shop for the context; null where the platform has no store payments.
    std::function<Core::UI::UITaskPtr(const std::string& uiContext)> createBankPopup;
    // A lesson is running (tips keep quiet meanwhile).
    std::function<bool()> isTutorialBusy;
    // The running lesson grants this booster for the level.
    std::function<bool(Model::Players::PlayerItemId)> isTutorialBooster;
    // The running lesson pays for the second chance.
    std::function<bool()> isFreeSecondChance;
    // The level is the first-level lesson's.
    std::function<bool()> isFirstLevelTutorial;

    // What the running marathon and cascade count ("likes", "smiles", ...); none when
    // no such event runs.
    std::function<std::optional<std::string>()> marathonTarget, cascadeTarget;

    static LevelPopupHooks& Get();

    // Also what the HUD's hooks say of the lesson.
    bool TutorialBusy() const;
    bool TutorialBooster(Model::Players::PlayerItemId id) const;
    bool FreeSecondChance() const { return isFreeSecondChance && isFreeSecondChance(); }
    bool FirstLevelTutorial() const { return isFirstLevelTutorial && isFirstLevelTutorial(); }
    std::optional<std::string> MarathonTarget() const { return marathonTarget ? marathonTarget() : std::nullopt; }
    std::optional<std::string> CascadeTarget() const { return cascadeTarget ? cascadeTarget() : std::nullopt; }
};

}  // namespace View::Popups
