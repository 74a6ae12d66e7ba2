#pragma once
// Handlers of the achievements over a hotel's upgrades. They catch up at every
// hotel load, whatever hotel it is, and when upgrades of their hotel arrive.

#include <vector>

#include "common/UpgradeId.h"
#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Model::Players {
class Player;
}

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {

using Model::Director::Upgrades::UpgradeId;

class HotelUpgradesHandler : public AchievementTypeHandler {
public:
    explicit HotelUpgradesHandler(int32_t hotelId) : hotelId(hotelId) {}
    const int32_t hotelId;

protected:
    bool IsUpgradeCheck(AchievementTriggerId triggerId, const AchievementTriggerContext& context) const {
        return triggerId == AchievementTriggerId::refreshHotelAtStart ||
               (triggerId == AchievementTriggerId::upgradesActivated && context.hotelId == hotelId);
    }
};

// 1 once every upgrade of the hotel has its last tier, else 0.
class AchievementHandler_HotelMaxUpgrades final : public HotelUpgradesHandler {
public:
    using HotelUpgradesHandler::HotelUpgradesHandler;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// The dot level of one upgrade.
class AchievementHandler_HotelUpgradeDotLevel final : public HotelUpgradesHandler {
public:
    AchievementHandler_HotelUpgradeDotLevel(int32_t hotelId, UpgradeId upgradeId)
        : HotelUpgradesHandler(hotelId), upgradeId(upgradeId) {}
    const UpgradeId upgradeId;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// The lowest dot level among some upgrades (the rooms of a hotel).
class AchievementHandler_HotelMinUpgradeDotLevels final : public HotelUpgradesHandler {
public:
    AchievementHandler_HotelMinUpgradeDotLevels(int32_t hotelId, std::vector<UpgradeId> upgradeIds)
        : HotelUpgradesHandler(hotelId), upgradeIds(std::move(upgradeIds)) {}
    const std::vector<UpgradeId> upgradeIds;

    // The upgrade with the lowest dot level, the earlier one of the list on a tie.
    UpgradeId GetRecommendedUpgrade(const Model::Players::Player& player) const;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
