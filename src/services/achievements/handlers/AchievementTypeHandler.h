#pragma once
// The base of the achievement type handlers: a handler reads the trigger and its
// facts and records progress through the achievement commands, never by itself.

#include <cstdint>

#include "common/UpgradeId.h"
#include "data/player/achievements/AchievementTypeHandler.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "services/achievements/AchievementTriggerId.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler {

using Model::AchievementsModel::AchievementTriggerContext;
using Model::AchievementsModel::AchievementTriggerId;
using Model::Players::SubStates::PlayerAchievement;

class AchievementTypeHandler : public Model::GameData::AchievementData::AchievementTypeHandler {
public:
    void HandleEvent(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                     const AchievementTriggerContext* context) final {
        OnTrigger(app, playerAchievement, triggerId, context ? *context : none);
    }

protected:
    // A trigger without facts comes here with every fact absent.
    virtual void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                           const AchievementTriggerContext& context) = 0;

    // Also with 0, which only closes a lapsed time window and still reports a change.
    static void AddProgress(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement);
    // Nothing when the stored progress is that value already.
    static void SetProgress(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement);
    // Only when the progress as of the server clock is lower.
    static void SetProgressMax(int32_t progress, Core::App& app, const PlayerAchievement& playerAchievement);
    // Of the player's upgrade in that hotel; 0 for a hotel not opened yet.
    static int32_t GetUpgradeTier(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId, Core::App& app);
    static int32_t GetUpgradeDotLevel(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId, Core::App& app);

    static int32_t CurrentHotelId(Core::App& app);
    // An absent count adds 0, an absent flag is false.
    static int32_t Count(const std::optional<int32_t>& value) { return value.value_or(0); }
    static bool Flag(const std::optional<bool>& value) { return value.value_or(false); }
    // "Not 0": an absent count passes.
    static bool NotZero(const std::optional<int32_t>& value) { return !value || *value != 0; }
    static bool IsLevelEnd(AchievementTriggerId triggerId) {
        return triggerId == AchievementTriggerId::levelWin || triggerId == AchievementTriggerId::levelLose;
    }

    static void UpdateResetTime(int64_t resetTime, Core::App& app, const PlayerAchievement& playerAchievement);

private:
    static inline const AchievementTriggerContext none{};
};

// A handler class whose only member is its trigger handling.
#define HOTEL_ACHIEVEMENT_HANDLER(Name)                                                                           \
    class Name final : public AchievementTypeHandler {                                                            \
    protected:                                                                                                    \
        void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId, \
                       const AchievementTriggerContext& context) override;                                      \
    }

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler
