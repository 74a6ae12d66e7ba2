#pragma once
// The saved state of the ad reel, a series of rewards for watched adverts; its
// controller and popup decide, these commands store.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Reward.h"
#include "data/player/bonuses/AdvReelBoosterInfo.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

// A new reel: the cooldown and both gift counters start over.
class ActivateAdvReelCommand final : public Command {
public:
    explicit ActivateAdvReelCommand(Core::Utils::DateTimeOffset activated) : activated(activated) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Core::Utils::DateTimeOffset activated;
};

// Stores the next slot; once the reel's last slot is passed it stays there until
// the next reel.
class UpdateAdvReelCurrentSlotIdCommand final : public Command {
public:
    explicit UpdateAdvReelCurrentSlotIdCommand(int32_t currentSlotId) : currentSlotId(currentSlotId) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t currentSlotId;
};

// Takes the reel's current slot in one change: the counter moves on, a chest is counted
// as earned (its booster is handed out on its gift's claim), a slot of gems or coins is
// credited at once (the flight only shows it), and the pause after a chest starts. Only
// the slot that is current is taken.
class TakeAdvReelSlotCommand final : public Command {
public:
    TakeAdvReelSlotCommand(int32_t slot, bool chest, std::vector<Model::Rewards::Reward> rewards,
                           std::optional<Core::Utils::DateTimeOffset> cooldownFrom)
        : slot(slot), chest(chest), rewards(std::move(rewards)), cooldownFrom(cooldownFrom) {}
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t slot;
    const bool chest;
    const std::vector<Model::Rewards::Reward> rewards;
    const std::optional<Core::Utils::DateTimeOffset> cooldownFrom;
};

class ActivateAdvReelCooldownCommand final : public Command {
public:
    explicit ActivateAdvReelCooldownCommand(Core::Utils::DateTimeOffset activated) : activated(activated) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Core::Utils::DateTimeOffset activated;
};

class AdvReelPopupOnceShownCommand final : public Command {
public:
    explicit AdvReelPopupOnceShownCommand(bool isPopupOnceShown) : isPopupOnceShown(isPopupOnceShown) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const bool isPopupOnceShown;
};

class CollectAdvReelPopupRewardCommand final : public Command {
public:
    CollectAdvReelPopupRewardCommand(std::vector<Model::Rewards::Reward> rewards, int32_t currentSlotId)
        : rewards(std::move(rewards)), currentSlotId(currentSlotId) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }
    const std::vector<Model::Rewards::Reward> rewards;
    const int32_t currentSlotId;
};

// A chest gift earned in the reel and not yet handed out: its rewards and the count of
// handed-out gifts together, so a stop between the two can neither lose nor double it.
// Valid only while fewer gifts are handed out than earned.
class CollectAdvReelGiftCommand final : public Command {
public:
    CollectAdvReelGiftCommand(std::vector<Model::Rewards::Reward> rewards, int32_t currentSlotId)
        : rewards(std::move(rewards)), currentSlotId(currentSlotId) {}
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::vector<Model::Rewards::Reward> rewards;
    const int32_t currentSlotId;
};

class SetAdvReelBoosterInfosCommand final : public Command {
public:
    using BoosterInfo = Core::AppModule::Routines::Modules::AdvReelBoosterInfo;
    explicit SetAdvReelBoosterInfosCommand(std::vector<BoosterInfo> boosterInfos) : boosterInfos(std::move(boosterInfos)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::vector<BoosterInfo> boosterInfos;
};

class UpdateAdvReelAppliedRewardsCommand final : public Command {
public:
    explicit UpdateAdvReelAppliedRewardsCommand(int32_t rewardsApplied) : rewardsApplied(rewardsApplied) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t rewardsApplied;
};

class UpdateAdvReelReceivedRewardsCommand final : public Command {
public:
    explicit UpdateAdvReelReceivedRewardsCommand(int32_t rewardsReceived) : rewardsReceived(rewardsReceived) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t rewardsReceived;
};

}  // namespace Core::Commands::Main
