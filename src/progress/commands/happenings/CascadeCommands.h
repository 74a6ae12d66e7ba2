#pragma once
// Commands of the cascade that the level win runs.

#include <cstdint>
#include <memory>

#include "data/player/happenings/ActiveHappening.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Happenings {

// Stores the count of the current slot's target collected in the last won level,
// for the cascade to apply.
class SetCascadeLastCollectedTargetCountCommand final : public Command {
public:
    SetCascadeLastCollectedTargetCountCommand(Model::Happenings::ActiveHappening activeHappening, int32_t count)
        : activeHappening(std::move(activeHappening)), count(count) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const Model::Happenings::ActiveHappening activeHappening;
    const int32_t count;
};

}  // namespace Core::Commands::Happenings
