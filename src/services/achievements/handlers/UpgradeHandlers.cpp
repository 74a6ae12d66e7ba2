/*
 * Derives progress from the player's present upgrades instead of counting events. Once
 * IsUpgradeCheck accepts the trigger, each handler recomputes its value and hands it to
 * SetProgress, so repeated triggers cannot count twice. A value that fell is written as well.
 */
#include "services/achievements/handlers/UpgradeHandlers.h"

#include <algorithm>
#include <limits>

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {
namespace {

// Takes the player instead of the app, because GetRecommendedUpgrade has no app at hand. A hotel
// the player lacks and an upgrade without an entry both give 0.
int32_t DotLevelIn(const Model::Players::Player& player, int32_t hotelId, UpgradeId upgradeId) {
    const auto& hotels = player.progress.hotels;
    if (!hotels.HasHotelId(hotelId)) return 0;
    const auto& upgrades = hotels.Get(hotelId).upgrades;
    const auto found = upgrades.find(upgradeId);
    return found == upgrades.end() ? 0 : found->second.dotLevel();
}

}  // namespace

void AchievementHandler_HotelMaxUpgrades::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                    AchievementTriggerId triggerId,
                                                    const AchievementTriggerContext& context) {
    if (!IsUpgradeCheck(triggerId, context)) return;
    const auto& hotels = app.player()->progress.hotels;
    // The ownership test comes first, so Get is called only for a hotel the player has.
    const bool full = hotels.HasHotelId(hotelId) && hotels.Get(hotelId).IsFullyUpgraded();
    SetProgress(full ? 1 : 0, app, pa);
}

void AchievementHandler_HotelUpgradeDotLevel::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                        AchievementTriggerId triggerId,
                                                        const AchievementTriggerContext& context) {
    if (IsUpgradeCheck(triggerId, context)) SetProgress(GetUpgradeDotLevel(hotelId, upgradeId, app), app, pa);
}

void AchievementHandler_HotelMinUpgradeDotLevels::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                            AchievementTriggerId triggerId,
                                                            const AchievementTriggerContext& context) {
    if (!IsUpgradeCheck(triggerId, context)) return;
    // Starts at the largest value so that the first upgrade always replaces it: levels 3, 5, 2
    // give 2. One upgrade still at 0 holds the result at 0.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (UpgradeId upgradeId : upgradeIds) lowest = std::min(lowest, DotLevelIn(*app.player(), hotelId, upgradeId));
    // An empty list would leave the starting maximum in place, so it is written as 0.
    SetProgress(upgradeIds.empty() ? 0 : lowest, app, pa);
}

UpgradeId AchievementHandler_HotelMinUpgradeDotLevels::GetRecommendedUpgrade(const Model::Players::Player& player) const {
    // Needs at least one upgrade in the list, since front() has no meaning on an empty vector.
    UpgradeId best = upgradeIds.front();
    int32_t bestLevel = DotLevelIn(player, hotelId, best);
    for (UpgradeId upgradeId : upgradeIds) {
        const int32_t level = DotLevelIn(player, hotelId, upgradeId);
        // The strict comparison keeps the earlier upgrade on a tie: levels 2, 1, 1 return the
        // second. The comma puts both assignments under the if, so best and bestLevel change
        // together.
        if (level < bestLevel) best = upgradeId, bestLevel = level;
    }
    return best;
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
