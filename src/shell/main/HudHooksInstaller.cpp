#include "shell/main/HudHooksInstaller.h"

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/TutorialModule.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "events/cascade/CascadeCtl.h"
#include "platform/scene/Ref.h"
#include "shell/AdmModule.h"
#include "shell/main/AdmPanelOpener.h"
#include "shell/services/FacebookModule.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "shell/routines/GameEventControllers.h"
#include "shell/routines/GameRoutineScreens.h"
#include "shell/wardrobe/WardrobeOfferCtl.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/settings/SettingsPopups.h"
#include "ui/screens/avatar/SocialLoginHooks.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace Core::AppLifetime {

namespace {
Core::App* installedFor = nullptr;
}  // namespace

void InstallHudHooks(Core::App& app) {
    Core::App* held = &app;
    installedFor = held;
    View::Screen::HudHooks hooks;
    hooks.openUpgradePopup = [held] {
        if (held->popupOpener) held->popupOpener->OpenUpgradePopup();
    };
    hooks.openMyHotelsScreen = [held](bool isTutorial) {
        if (auto* main = held->main()) View::Screen::MyHotels::MyHotelsScreen::Open(*main, isTutorial);
    };
    hooks.openSettingsPopup = [held] {
        if (auto* main = held->main()) main->taskManager().Enqueue(View::Popups::Settings::OpenSettingsPopup(*held));
    };
    hooks.onWardrobePromoIconClick = [held] {
        auto* events = dynamic_cast<Core::AppModule::Routines::GameEventControllers*>(held->levelWinRoutines.get());
        if (events && events->wardrobeOffer) events->wardrobeOffer->OnIconBtnClick();
    };
    hooks.openAchievementBookPopup = [held] {
        if (held->popupOpener) held->popupOpener->OpenAchievementBookPopup();
    };
    hooks.openBankPopup = [held] {
        if (!held->popupOpener) return false;
        return held->popupOpener->MaybeBankPopup(
            "HotelViewScreen",
            [held](Core::AppModule::PopupOpener::Task task) {
                if (auto* main = held->main()) main->taskManager().Enqueue(std::move(task));
            },
            true);
    };
    hooks.isAdm = [held] { return held->adm && held->adm->isAdm(); };
    hooks.openAdmPopup = [held](bool startLevelTab, std::function<void()> onClosed) {
        OpenAdmPanel(*held, startLevelTab, std::move(onClosed));
    };
    hooks.isLessonRunning = [held] { return held->tutorialModule && held->tutorialModule->isBusy(); };
    hooks.isAchievementBookLessonPending = [] { return false; };
    View::Screen::HudHooks::Install(std::move(hooks));
    View::Components::LivesPane::openNoLivesPopup = [](Core::App& owner) {
        Core::Main* main = owner.main();
        if (!main) return;
        auto& popup = View::Popups::NoLivesPopup::Create();
        popup.Init(owner);
        main->taskManager().Enqueue(popup.task());
    };

    View::Popups::Settings::InstallPausePopup();
    auto& level = View::Popups::LevelPopupHooks::Get();
    level.createUpgradePopup = [held]() -> Core::UI::UITaskPtr {
        return held->popupOpener ? held->popupOpener->CreateUpgradePopup() : nullptr;
    };
    level.createBankPopup = [held](const std::string& uiContext) {
        return Core::AppModule::Routines::CreateShopTask(*held, uiContext);
    };
    level.cascadeTarget = [held]() -> std::optional<std::string> {
        const auto* cascade = held->appRoutines ? held->appRoutines->cascadeCtl() : nullptr;
        const auto target = cascade ? cascade->currentTarget() : std::nullopt;
        if (!target) return std::nullopt;
        return Core::AppModule::Happenings::Cascade::ToString(*target);
    };

    View::Screen::SocialLoginHooks social;
    const auto module = [held]() { return held->facebookModule.get(); };
    social.isInitialized = [module] { return module() && module()->IsInitialized(); };
    social.isConnected = [module] { return module() && module()->IsConnected(); };
    social.isLoggedIn = [module] { return module() && module()->IsLoggedIn(); };
    social.connect = [module](std::function<void()> done) {
        if (module()) module()->Connect(std::move(done));
        else if (done) done();
    };
    social.disconnect = [module] {
        if (module()) module()->Disconnect();
    };
    social.onLoggedIn = [module](std::function<void()> beforeReward) {
        if (module()) module()->OnLoggedIn(true, std::move(beforeReward), nullptr);
    };
    social.rewardGems = [module] { return module() ? module()->fbConnectRewardGems() : 0; };
    social.showLoadingPopup = []() -> std::function<void()> {
        Platform::Ref<View::Popups::LoadingPopup> popup = &View::Popups::LoadingPopup::CreateAndShow();
        return [popup] {
            if (popup) popup->HideAndClose();
        };
    };
    View::Screen::SocialLoginHooks::Install(std::move(social));
    // The social login library starts once the player is there, as the app starts.
    if (auto* facebook = held->facebookModule.get(); facebook && facebook->IsEnabled() && held->player())
        facebook->Init();
}

void RemoveHudHooks(Core::App& app) {
    if (installedFor != &app) return;
    installedFor = nullptr;
    View::Screen::HudHooks::Install({});
    View::Popups::LevelPopupHooks::Get() = {};
    View::Screen::SocialLoginHooks::Install({});
}

}  // namespace Core::AppLifetime
