/*
 * Holds what the system popups have in common: registration of the popup kinds, the application's
 * quit action, a close-then-act helper and the wrapper's canvas order. The functions that create
 * popups call RegisterSystemPopups() first, so no separate set-up step is needed before opening
 * one. The quit action lives in one function-local static that AppQuit::Set() fills and
 * AppQuit::Quit() reads.
 */
#include "ui/popups/SystemPopups.h"

#include <utility>

#include "foundation/core/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/popups/ads/AdvertPopups.h"
#include "ui/popups/bank/BankPopups.h"
#include "ui/popups/daily/DailyBonusPopups.h"
#include "ui/popups/cascade/CascadePopups.h"
#include "ui/popups/goldkitty/GoldKittyPopups.h"
#include "ui/popups/marathon/MarathonPopups.h"
#include "ui/popups/level/LevelPopups.h"
#include "ui/popups/level/notices/LevelNoticePopups.h"
#include "ui/popups/seasonpass/SeasonPassPopups.h"
#include "ui/popups/settings/SettingsPopups.h"
#include "ui/popups/upgrades/UpgradePopups.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/popups/AppRestartPopup.h"
#include "ui/popups/TestRealTapPopup.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/BlackScreens.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/TestStorePopup.h"
#include "ui/popups/achievements/AchievementPopups.h"
#include "ui/popups/adreel/AdvReelPopups.h"

namespace View::Popups {
namespace {

std::function<void()>& QuitAction() {
    static std::function<void()> quit;
    return quit;
}

}  // namespace

void RegisterSystemPopups() { RegisterSystemPopups(Platform::UITemplates::registry()); }

void RegisterSystemPopups(Platform::ComponentRegistry& registry) {
    Core::UI::RegisterFrameworkComponents(registry);
    View::Screen::RegisterScreenComponents(registry);
    // ErrorPopup stands for the whole list: once it is found, everything below is skipped. It must
    // therefore not be registered alone elsewhere beforehand, or the other kinds would stay
    // unknown to that registry. The framework and screen calls above run on each call, before this
    // check.
    if (registry.Find("ErrorPopup")) return;
    // Kept first, so that a nested call made during the registrations below already returns at the
    // check above.
    ErrorPopup::Register(registry);
    ConnectionErrorPopup::Register(registry);
    DiskIsFullPopup::Register(registry);
    AppRestartPopup::Register(registry);
    AppUpdatePopup::Register(registry);
    LoadingPopup::Register(registry);
    TextMessagePopup::Register(registry);
    MessagePopup::Register(registry);
    RateUsPopup::Register(registry);
    TestStorePopup::Register(registry);
    Core::RemoteTests::TestRealTapPopup::Register(registry);
    BlackScreen::Register(registry);
    FadingBlackScreen::Register(registry);
    RegisterLevelPopups(registry);
    RegisterLevelNoticePopups(registry);
    RegisterUpgradePopups(registry);
    RegisterAdvertPopups(registry);
    Bank::RegisterBankPopups(registry);
    RegisterGoldKittyPopups(registry);
    RegisterCascadePopups(registry);
    RegisterMarathonPopups(registry);
    Daily::RegisterDailyBonusPopups(registry);
    Settings::RegisterSettingsPopups(registry);
    RegisterSeasonPassPopups(registry);
    AdvReel::RegisterAdvReelPopups(registry);
    AchievementBook::RegisterAchievementPopups(registry);
}

void AppQuit::Set(std::function<void()> quit) { QuitAction() = std::move(quit); }

void AppQuit::Quit() {
    // An empty std::function tests false, so both a quit that was never set and one reset with an
    // empty action reach the warning.
    if (auto& quit = QuitAction()) {
        quit();
        return;
    }
    Core::Utils::Log("AppQuit").warn("the game was asked to quit, but nothing is installed to quit it");
}

void CloseThenRun(Core::UI::Pref::WrappedPopup& popup, std::function<void()>& action) {
    if (popup.IsFinishingOrFinished()) return;
    // The action is usually a member of the popup itself. Moving it to a local before the close
    // means the call below does not read the popup after HideAndClose().
    auto taken = std::move(action);
    popup.HideAndClose();
    if (taken) taken();
}

void SetWrapperOrder(Core::UI::Pref::WrappedPopup& popup, Platform::CanvasSortOrder order) {
    // Without a wrapper or a canvas the order is left as it was, with no error, so call this once
    // the popup has its wrapper.
    if (auto* wrapper = popup.wrapper.Get())
        if (Platform::Canvas* canvas = wrapper->canvas()) canvas->SetSortOrder(order);
}

}  // namespace View::Popups
