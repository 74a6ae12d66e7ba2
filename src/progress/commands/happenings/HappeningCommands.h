#pragma once
// The commands on the player's record of a live event: activating, finishing and
// cleaning records, and the event popup's bookkeeping.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/player/happenings/ActiveHappening.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::AppModule::Happenings {
class HappeningModule;
}
namespace Model::Players {
class Player;
}

namespace Core::Commands::Happenings {

// Adds the player's record of the event, activated at server now; fails with
// "Already has such event" when there is one.
class ActivateHappeningCommand final : public Command {
public:
    explicit ActivateHappeningCommand(std::shared_ptr<const Model::Happenings::HappeningMeta> meta) : meta(std::move(meta)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::shared_ptr<const Model::Happenings::HappeningMeta> meta;
};

// Marks the record finished and fires the event's finished event.
class FinishHappeningCommand final : public Command {
public:
    explicit FinishHappeningCommand(Model::Happenings::ActiveHappening ah) : ah(std::move(ah)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Model::Happenings::ActiveHappening ah;
};

// Removes the records activated more than 60 days before now, except those
// still running (each of them warned about). Runs only when there are such records.
class CleanHappeningsCommand final : public Command {
public:
    static constexpr int32_t daysFromActivate = 60;
    CleanHappeningsCommand(Model::Players::Player& player, Core::AppModule::Happenings::HappeningModule& module);
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    std::vector<int32_t> toRemoveIds;
    std::vector<int32_t> excludeIds;
};

class HappeningPopupShownCommand final : public Command {
public:
    HappeningPopupShownCommand(int32_t happeningId, Core::Utils::DateTimeOffset timeShown)
        : happeningId(happeningId), timeShown(timeShown) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    const Core::Utils::DateTimeOffset timeShown;
};

// None clears the stored state.
class HappeningPopupStoreLastPopupStateCommand final : public Command {
public:
    HappeningPopupStoreLastPopupStateCommand(int32_t happeningId, std::optional<int32_t> lastPopupState)
        : happeningId(happeningId), lastPopupState(lastPopupState) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    const std::optional<int32_t> lastPopupState;
};

}  // namespace Core::Commands::Happenings
