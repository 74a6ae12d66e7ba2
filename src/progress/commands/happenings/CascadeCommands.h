#pragma once
// The commands that change the player's cascade in a live event's record: the
// cascade controller runs them all, the level win the collected count, the
// developer panel the current slot.

#include <cstdint>
#include <optional>

#include "data/player/happenings/ActiveHappening.h"
#include "data/tables/cascade/CascadeReward.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Happenings {

// Queues the reward of a filled slot.
class AddCascadeRewardCommand final : public Command {
public:
    AddCascadeRewardCommand(Model::Happenings::ActiveHappening ah, Core::AppModule::Happenings::Cascade::CascadeReward reward)
        : ah(std::move(ah)), reward(std::move(reward)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const Model::Happenings::ActiveHappening ah;
    const Core::AppModule::Happenings::Cascade::CascadeReward reward;
};

// The queued rewards were handed out.
class ClearCascadeRewardsCommand final : public Command {
public:
    explicit ClearCascadeRewardsCommand(Model::Happenings::ActiveHappening ah) : ah(std::move(ah)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const Model::Happenings::ActiveHappening ah;
};

class SetCascadeCurrentSlotId final : public Command {
public:
    SetCascadeCurrentSlotId(Model::Happenings::ActiveHappening ah, int32_t currentSlotId)
        : ah(std::move(ah)), currentSlotId(currentSlotId) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Model::Happenings::ActiveHappening ah;
    const int32_t currentSlotId;
};

// The count of the current slot's target collected in the last won level, for the
// cascade to apply; none or 0 leaves nothing to apply.
class SetCascadeLastCollectedTargetCountCommand final : public Command {
public:
    SetCascadeLastCollectedTargetCountCommand(Model::Happenings::ActiveHappening ah,
                                              std::optional<int32_t> collectedTargetCount)
        : ah(std::move(ah)), collectedTargetCount(collectedTargetCount) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Model::Happenings::ActiveHappening ah;
    const std::optional<int32_t> collectedTargetCount;
};

class SetCascadeLastSavedTargetCountCommand final : public Command {
public:
    SetCascadeLastSavedTargetCountCommand(Model::Happenings::ActiveHappening ah, int32_t savedTargetCount)
        : ah(std::move(ah)), savedTargetCount(savedTargetCount) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Model::Happenings::ActiveHappening ah;
    const int32_t savedTargetCount;
};

class SetCascadeStartPopupLastShownDateCommand final : public Command {
public:
    SetCascadeStartPopupLastShownDateCommand(Model::Happenings::ActiveHappening ah, Core::Utils::DateTimeOffset timeShown)
        : ah(std::move(ah)), timeShown(timeShown) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Model::Happenings::ActiveHappening ah;
    const Core::Utils::DateTimeOffset timeShown;
};

}  // namespace Core::Commands::Happenings
