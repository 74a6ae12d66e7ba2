#pragma once
// One tier of one upgrade: a row of "upgrades.csv".

#include <cstdint>
#include <memory>
#include <vector>

#include "common/UpgradeId.h"

namespace Core::Utils {
class Log;
}

namespace Model::GameData {

using Model::Director::Upgrades::UpgradeId;

struct UpgradeCost {
    int32_t coins = 0;
    int32_t gems = 0;
};

class Upgrade {
public:
    static constexpr const char* csvFileAddr = "upgrades.csv";

    UpgradeId id{};
    int32_t tier = 0;
    bool enabled = false;
    bool hidden = false;
    int32_t costCoins = 0;
    int32_t costGems = 0;
    int32_t defaultDeliveryTime = 0;  // minutes
    int32_t recommendLevel = 0;
    int32_t unlockAtLevel = 0;
    int32_t priorityAtLevel = 0;
    int32_t itemPrice = 0;
    int32_t patience = 0;  // level ticks
    int32_t slots = 0;
    int32_t time = 0;  // level ticks

    Upgrade() = default;
    // Fails when a tier other than 1 sets unlockAtLevel.
    Upgrade(UpgradeId id, int32_t tier, bool enabled, bool hidden, int32_t costCoins, int32_t costGems,
            int32_t defaultDeliveryTime, int32_t recommendLevel, int32_t unlockAtLevel, int32_t priorityAtLevel,
            int32_t itemPrice, int32_t patience, int32_t slots, int32_t time);

    // The gems are halved on the Windows store build.
    UpgradeCost GetCost() const;
    // Minutes from purchase to delivery: none while the player holds the golden ticket.
    int32_t DeliveryTime(bool hasGoldenTicket) const { return hasGoldenTicket ? 0 : defaultDeliveryTime; }
    void Validate() const {}

    // The rows of the bundle's "upgrades.csv", in file order.
    static std::vector<Upgrade> ReadFromCsv();

    static const std::shared_ptr<Core::Utils::Log>& log();
};

}  // namespace Model::GameData
