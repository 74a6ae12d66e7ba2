/*
 * Works out which hotel and popup suit an achievement's current stage, then takes the player
 * there. ChooseRoute only reads the player's state and decides; Inspect passes its result to one
 * of two coroutines. Both wait until no UI task is showing, switch the hotel and open their popup
 * last, since it belongs to the hotel just loaded.
 */
#include "services/achievements/AchievementInspector.h"

#include <algorithm>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "platform/async/Waits.h"
#include "services/achievements/AchievementNavigation.h"
#include "services/achievements/handlers/AchievementHandlerTable.h"
#include "services/achievements/handlers/UpgradeHandlers.h"
#include "services/achievements/handlers/UsageHandlers.h"

namespace Core::AppModule::AchievementModule {
namespace {

using namespace AchievementTypeEventHandler::Handlers;

}  // namespace

// Throws when there is no app, no player or no such achievement, so a returned route always rests
// on a real stage.
AchievementInspector::Route AchievementInspector::ChooseRoute(Model::AchievementsModel::AchievementId achievementId) const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player()) throw Core::Utils::InvalidOperationError("No player to inspect an achievement for");
    Model::Players::Player& player = *app->player();
    const auto* achievement = player.achievements.GetPlayerAchievement(achievementId);
    if (!achievement) throw Core::Utils::KeyNotFoundError("No achievement " + std::string(Core::Utils::EnumName(achievementId)));
    const auto& stage = achievement->safeAchievementStage();

    Route route;
    route.hotelId = player.progress.hotels.currentHotelId;
    // A stage for hotels 2 to 4 sends a player in hotel 5 to 4 and one in hotel 1 to 2. An
    // unrestricted stage keeps the current hotel.
    if (stage.restricted) route.hotelId = std::clamp(route.hotelId, stage.hotels.min, stage.hotels.max);

    const auto handler = AchievementTypeEventHandler::AchievementHandlerTable::Get(stage.achievementType);
    // `handler` stays in scope for as long as `raw` is used.
    const auto* raw = handler.get();
    // The handler's class decides the route. A class not tested here, or no handler at all, keeps
    // the default start-level route, so a new upgrade handler needs a branch of its own.
    if (const auto* rooms = dynamic_cast<const AchievementHandler_HotelMinUpgradeDotLevels*>(raw)) {
        route.kind = Route::Kind::upgrades;
        route.upgradeId = rooms->GetRecommendedUpgrade(player);
    } else if (const auto* one = dynamic_cast<const AchievementHandler_HotelUpgradeDotLevel*>(raw)) {
        route.kind = Route::Kind::upgrades;
        route.upgradeId = one->upgradeId;
    } else if (dynamic_cast<const AchievementHandler_HotelMaxUpgrades*>(raw) ||
               dynamic_cast<const AchievementHandler_SpendCrystalsOnUpgrades*>(raw) ||
               dynamic_cast<const AchievementHandler_SpendCoinsOnUpgrades*>(raw)) {
        // These stages name no single upgrade, so `upgradeId` stays absent and the popup is asked
        // to select none.
        route.kind = Route::Kind::upgrades;
    }
    return route;
}

void AchievementInspector::Inspect(Model::AchievementsModel::AchievementId achievementId) {
    // A failure here reaches the caller, unlike one in the navigation below, whose task is let go.
    const Route route = ChooseRoute(achievementId);
    if (route.kind == Route::Kind::upgrades) {
        OpenUpgradesPopup(route.hotelId, route.upgradeId).Forget();
    } else {
        OpenStartLevelPopup(route.hotelId).Forget();
    }
}

Platform::Task<void> AchievementInspector::OpenUpgradesPopup(int32_t hotelId,
                                                             std::optional<Model::Director::Upgrades::UpgradeId> upgradeId) {
    // The coroutine's own copy keeps the navigation alive across the waits, and nothing after this
    // line touches the inspector's members.
    const std::shared_ptr<AchievementNavigation> to = navigation;
    if (!to) throw Core::Utils::InvalidOperationError("The achievement inspector has no navigation");
    // A plain loop: a capturing condition inside the awaited expression is destroyed
    // twice by g++ 12 when the wait is over at once.
    while (to->HasActiveUiTask()) co_await Platform::NextFrame();
    co_await to->SwitchHotelForInspect(hotelId);
    to->OpenUpgradesPopup(upgradeId);
}

Platform::Task<void> AchievementInspector::OpenStartLevelPopup(int32_t hotelId) {
    const std::shared_ptr<AchievementNavigation> to = navigation;
    if (!to) throw Core::Utils::InvalidOperationError("The achievement inspector has no navigation");
    // A plain loop: a capturing condition inside the awaited expression is destroyed
    // twice by g++ 12 when the wait is over at once.
    while (to->HasActiveUiTask()) co_await Platform::NextFrame();
    // Awaited to its end, because the popup is for the level of the hotel switched to.
    co_await to->SwitchHotelForInspect(hotelId);
    to->ShowStartLevelPopupForAchievements();
}

}  // namespace Core::AppModule::AchievementModule
