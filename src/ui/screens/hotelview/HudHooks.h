#pragma once
// What the HUD asks of the modules above it: the popups its buttons open, the admin
// panel and the tutorial's state. The program installs them at start (the popup
// opener, the admin module, the tutorial); an empty hook opens nothing and answers no.

#include <functional>

namespace Platform {
class Transform;
}

namespace View::Screen {

struct HudHooks {
    std::function<void()> openUpgradePopup;
    std::function<void(bool isTutorial)> openMyHotelsScreen;
    std::function<void()> openSettingsPopup;
    // The bank from the hotel view; false where the build takes no payments.
    std::function<bool()> openBankPopup;
    std::function<void()> openAchievementBookPopup;
    // The wardrobe offer's side button: its controller's tap.
    std::function<void()> onWardrobePromoIconClick;
    // The admin popup, on its start-level tab when asked; answers the popup's end.
    std::function<void(bool startLevelTab, std::function<void()> onClosed)> openAdmPopup;
    std::function<bool()> isAdm;
    // A lesson runs now.
    std::function<bool()> isLessonRunning;
    // The achievement book's lesson would start now on the book's first opening.
    std::function<bool()> isAchievementBookLessonPending;

    static HudHooks& Installed();
    static void Install(HudHooks hooks);
};

}  // namespace View::Screen
