#pragma once
// What the upgrades popups reach that lives above them: the routine chain's handling of
// delivered upgrades and the shop. The shell fills them when it opens a popup; an unset
// hook does nothing. The lesson's switches are the tutorial module's.

#include <functional>
#include <string>

#include "common/UpgradeId.h"
#include "ui/framework/tasks/UITask.h"

namespace View::Popups {

struct UpgradePopupHooks {
    // Activates every delivery of the current hotel whose time has come.
    std::function<void()> activateDelivered;
    // The player saw this delivery arrive here: the routine shows no ready popup for it.
    std::function<void(Model::Director::Upgrades::UpgradeId)> skipAutoReadyPopup;
    // The shop for the context; null where the platform has no store payments.
    std::function<Core::UI::UITaskPtr(const std::string& uiContext)> createBankPopup;

    void ActivateDelivered() const {
        if (activateDelivered) activateDelivered();
    }
    void SkipAutoReadyPopup(Model::Director::Upgrades::UpgradeId id) const {
        if (skipAutoReadyPopup) skipAutoReadyPopup(id);
    }
};

}  // namespace View::Popups
