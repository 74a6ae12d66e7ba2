/*
 * Supplies the functions that build the routine screens, and the hooks through which the upgrades
 * popup reaches back to the routine chain and the shop. The factories only create tasks; showing
 * them is left to whoever asked. The hooks find the chain's upgrade controller anew on each call
 * and do nothing when it is absent.
 */
#include "shell/routines/GameRoutineScreens.h"

#include <utility>

#include "common/App.h"
#include "common/PopupOpener.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "ui/popups/achievements/AchievementPopups.h"
#include "ui/popups/daily/DailyBonusPopups.h"
#include "ui/popups/upgrades/UpgradePopups.h"
#include "ui/screens/gift/GiftScreenTask.h"

namespace Core::AppModule::Routines {

namespace {

// The app may hold no chain or another kind of chain, and the cast gives null for both. The
// returned pointer is borrowed from the chain, so use it at once and do not store it.
Modules::UpgradeReadyCtl* UpgradeReady(Core::App& app) {
    auto* chain = dynamic_cast<AppRoutinesImpl*>(app.appRoutines.get());
    return chain ? chain->controllers().upgradeReadyCtl.get() : nullptr;
}

}  // namespace

// The opener delivers the task through a callback that writes to the local shop by reference, so
// it must call back before MaybeBankPopup returns. If it does not call, or there is no opener, the
// result is null.
Core::UI::UITaskPtr CreateShopTask(Core::App& app, const std::string& uiContext) {
    Core::UI::UITaskPtr shop;
    if (app.popupOpener)
        app.popupOpener->MaybeBankPopup(uiContext, [&shop](Core::UI::UITaskPtr task) { shop = std::move(task); }, false);
    return shop;
}

View::Popups::UpgradePopupHooks GameUpgradePopupHooks(Core::App& app) {
    // The hooks copy this plain pointer, which does not keep the app alive, so they must not be
    // used after the app is gone.
    Core::App* held = &app;
    View::Popups::UpgradePopupHooks hooks;
    hooks.activateDelivered = [held] {
        if (auto* ready = UpgradeReady(*held)) ready->UpdatePlayerUpgrades();
    };
    hooks.skipAutoReadyPopup = [held](Model::Director::Upgrades::UpgradeId id) {
        if (auto* ready = UpgradeReady(*held)) ready->SkipAutoDeliveryReadyPopup(id);
    };
    hooks.createBankPopup = [held](const std::string& uiContext) { return CreateShopTask(*held, uiContext); };
    return hooks;
}

RoutineScreenFactories GameRoutineScreenFactories() {
    RoutineScreenFactories factories;
    factories.upgradesPopup = [](Core::App& app) {
        return View::Popups::CreateHotelUpgradesPopupTask(app, GameUpgradePopupHooks(app));
    };
    factories.upgradeReadyPopup = [](Core::App& app, std::vector<Model::GameData::Upgrade> delivered) {
        return View::Popups::CreateUpgradeReadyPopupTask(std::move(delivered), app);
    };
    factories.dailyBonusPopup = [](Core::App& app, std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect,
                                   int32_t dayNum, bool lastFailed) {
        return View::Popups::Daily::CreateDailyBonusPopupTask(app, std::move(collect), dayNum, lastFailed);
    };
    factories.giftScreen = [](Core::App& app, GiftScreenRequest request) {
        View::Screen::Gift::GiftScreenOptions options;
        options.rewards = std::move(request.rewards);
        // The request and the screen each have their own GiftSkin type, so the value is
        // translated: red stays red and every other requested skin becomes blue.
        options.skin = request.skin == GiftSkin::red ? View::Screen::Gift::GiftSkin::red : View::Screen::Gift::GiftSkin::blue;
        options.onShown = std::move(request.onShown);
        options.onClaim = std::move(request.onClaimed);
        return View::Screen::Gift::CreateGiftScreenTask(app, std::move(options));
    };
    // The app is left unnamed because the notification is built from the achievement, its stage
    // and the display time alone.
    factories.achievementNotification = [](Core::App&, Model::AchievementsModel::AchievementId id, int32_t stage,
                                           float displaySeconds) {
        return View::Popups::AchievementBook::CreateAchievementNotification(id, stage, displaySeconds);
    };
    return factories;
}

}  // namespace Core::AppModule::Routines
