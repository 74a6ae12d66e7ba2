#pragma once
// The upgrades of a hotel: buying a tier and its delivery, speeding the delivery
// up, activating the delivered tier and letting the scene's look catch up. What is
// paid for is refused when the coins or gems do not cover it.

#include <cstdint>

#include "data/tables/Upgrade.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class BuyUpgradeCommand final : public Command {
public:
    BuyUpgradeCommand(int32_t hotelId, Model::GameData::Upgrade upgrade, int32_t costCoins, int32_t costGems)
        : hotelId(hotelId), upgrade(upgrade), costCoins(costCoins), costGems(costGems) {}

    // Refused unless upgrade is the tier after the bought one, within the table, with
    // nothing on its way, and the coins and gems cover the cost.
    bool Validate(Core::App& app) const override;
    // Pays and sets the delivery time; the tier itself changes on activation.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const Model::GameData::Upgrade upgrade;
    const int32_t costCoins;
    const int32_t costGems;
};

// The tutorial's purchase: paid, delivered and shown at once (a delivery on its way
// with it).
class TutorialBuyUpgradeCommand final : public Command {
public:
    TutorialBuyUpgradeCommand(int32_t hotelId, Model::GameData::Upgrade upgrade, int32_t costCoins, int32_t costGems)
        : hotelId(hotelId), upgrade(upgrade), costCoins(costCoins), costGems(costGems) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const Model::GameData::Upgrade upgrade;
    const int32_t costCoins;
    const int32_t costGems;
};

class BuyDeliverySpeedupCommand final : public Command {
public:
    BuyDeliverySpeedupCommand(int32_t hotelId, Model::GameData::UpgradeId upgradeId, int32_t gems, bool fullSpeedup)
        : hotelId(hotelId), upgradeId(upgradeId), gems(gems), fullSpeedup(fullSpeedup) {}

    bool Validate(Core::App& app) const override;
    // A full speed-up delivers now; otherwise the remaining time is halved. Fails
    // with "Unable to speed: deliveryTime is null. UpgradeId: {0}" before paying
    // when nothing is on its way.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const Model::GameData::UpgradeId upgradeId;
    const int32_t gems;
    const bool fullSpeedup;
};

class ActivateUpgradeCommand final : public Command {
public:
    ActivateUpgradeCommand(int32_t hotelId, Model::GameData::UpgradeId upgradeId) : hotelId(hotelId), upgradeId(upgradeId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const Model::GameData::UpgradeId upgradeId;
};

class ApplyUpgradeVisualTierCommand final : public Command {
public:
    ApplyUpgradeVisualTierCommand(int32_t hotelId, Model::GameData::UpgradeId upgradeId)
        : hotelId(hotelId), upgradeId(upgradeId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const Model::GameData::UpgradeId upgradeId;
};

}  // namespace Core::Commands::Main
