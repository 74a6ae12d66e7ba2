/*
 * Gives the achievement handlers their shared ways to record progress and to read the player's
 * upgrades. The writing helpers change nothing in the record they are given: they pass its id and
 * the new value to the achievements module's command runner, found through ChangesOf. The reading
 * helpers look into the player's hotel progress and turn missing data into 0.
 */
#include "services/achievements/handlers/AchievementTypeHandler.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "services/achievements/AchievementChanges.h"
#include "services/achievements/AchievementsModule.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler {
namespace {

// Throws when the module or its command runner is absent, so a recording call made too early fails
// loudly and loses no progress silently.
AchievementChanges& ChangesOf(Core::App& app) {
    if (!app.achievementModule || !app.achievementModule->changes()) {
        throw Core::Utils::InvalidOperationError("The achievements module has no command runner");
    }
    return *app.achievementModule->changes();
}

// Null both for a hotel the player lacks and for an upgrade with no entry there. The pointer leads
// into the player's own map, so use it at once and do not keep it.
const Model::Players::SubStates::PlayerUpgrade* UpgradeOf(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId,
                                                          Core::App& app) {
    auto& hotels = app.player()->progress.hotels;
    if (!hotels.HasHotelId(hotelId)) return nullptr;
    const auto& upgrades = hotels.Get(hotelId).upgrades;
    const auto found = upgrades.find(upgradeId);
    return found == upgrades.end() ? nullptr : &found->second;
}

}  // namespace

// The last argument true marks the value as an amount to add; SetProgress passes false to replace
// the stored value.
void AchievementTypeHandler::AddProgress(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement) {
    ChangesOf(app).UpdateProgress(playerAchievement.id, progress, true);
}

void AchievementTypeHandler::SetProgress(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement) {
    // Compares the raw stored value, without regard to any time window. An equal value returns
    // before ChangesOf, so no command is issued.
    if (progress == playerAchievement.progress) return;
    ChangesOf(app).UpdateProgress(playerAchievement.id, progress, false);
}

void AchievementTypeHandler::SetProgressMax(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement) {
    // With 5 reached so far, a call with 3 or 5 does nothing and a call with 7 goes on to
    // SetProgress.
    if (playerAchievement.GetProgress(Core::Utils::ServerTime::GetTimeUnixSeconds()) < progress) {
        SetProgress(progress, app, playerAchievement);
    }
}

// Takes a point in time in unix seconds, not a duration.
void AchievementTypeHandler::UpdateResetTime(int64_t resetTime, Core::App& app, const PlayerAchievement& playerAchievement) {
    ChangesOf(app).UpdateResetTime(playerAchievement.id, resetTime);
}

int32_t AchievementTypeHandler::GetUpgradeTier(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId,
                                               Core::App& app) {
    const auto* upgrade = UpgradeOf(hotelId, upgradeId, app);
    return upgrade ? upgrade->tier : 0;
}

int32_t AchievementTypeHandler::GetUpgradeDotLevel(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId,
                                                   Core::App& app) {
    const auto* upgrade = UpgradeOf(hotelId, upgradeId, app);
    return upgrade ? upgrade->dotLevel() : 0;
}

int32_t AchievementTypeHandler::CurrentHotelId(Core::App& app) { return app.player()->progress.hotels.currentHotelId; }

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler
