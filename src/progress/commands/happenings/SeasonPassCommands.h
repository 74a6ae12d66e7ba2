/*
 * Declares the changes a player's season pass can go through: buying levels, collecting rewards,
 * and remembering when offers and screens were shown. A command gets its pass from a definition,
 * from an event id, or from whichever pass is running when it executes, and its values are fixed
 * at construction. Rewards arrive ready-made from the caller; the commands mark them as collected
 * and pay them without checking them against the pass.
 */
#pragma once
// Commands on the player's season-pass progress.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Model::Happenings {
class HappeningMeta;
}
namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
// Declared with its underlying type so that it can be named without its values; the full
// definition must use the same type.
enum class StartScreenType : int32_t;
}  // namespace Model::Players::SubStates

namespace Core::Commands::Happenings {

using MetaPtr = std::shared_ptr<const Model::Happenings::HappeningMeta>;

// Gives the season pass's golden ticket and tells the season-pass screens.
void GiveGoldenTicket(Core::App& app, Model::Players::SubStates::PlayerHappeningSeasonPassState& state);

// Buys the next pass level for gems at the price of the level being bought;
// refused when the player has fewer gems than that.
class BuyLevelSeasonPass final : public Command {
public:
    explicit BuyLevelSeasonPass(MetaPtr meta) : meta(std::move(meta)) {}
    // Compares the gems with the price and changes nothing, so it can also be asked before showing
    // the purchase.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const MetaPtr meta;
};

// Marks one reward of a level as collected and pays it. Free and gold rewards of the same level
// are collected separately, each with its own command.
class CollectSeasonPassRewardCommand final : public Command {
public:
    CollectSeasonPassRewardCommand(MetaPtr meta, int32_t levelIdx, bool isGoldReward,
                                   std::vector<Model::Rewards::Reward> rewards)
        : meta(std::move(meta)), levelIdx(levelIdx), isGoldReward(isGoldReward), rewards(std::move(rewards)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const MetaPtr meta;
    const int32_t levelIdx;  // -1: the free reward of level zero
    const bool isGoldReward;
    // Exactly what is paid out; the caller picks the rewards that fit levelIdx and isGoldReward.
    const std::vector<Model::Rewards::Reward> rewards;
};

// Empties the golden safe of the pass and pays the given rewards. It has no Validate of its own,
// so whether the safe may be opened is settled by the caller.
class CollectSeasonPassGoldenSafeCommand final : public Command {
public:
    CollectSeasonPassGoldenSafeCommand(MetaPtr meta, std::vector<Model::Rewards::Reward> rewards)
        : meta(std::move(meta)), rewards(std::move(rewards)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const MetaPtr meta;
    const std::vector<Model::Rewards::Reward> rewards;
};

// On the running season pass.
class SavePlayerPayingStatusCommand final : public Command {
public:
    // The pass is looked up on execution, not here; with none running, Execute throws.
    explicit SavePlayerPayingStatusCommand(bool isPayer) : isPayer(isPayer) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const bool isPayer;
};

// Records the start of a discount: its date replaces the previous one, while the shown count grows
// by the skipped popups plus one.
class SeasonPassDiscountStartedCommand final : public Command {
public:
    SeasonPassDiscountStartedCommand(int32_t happeningId, Core::Utils::DateTimeOffset startingDate,
                                     int32_t skippedPopupCount)
        : happeningId(happeningId), startingDate(startingDate), skippedPopupCount(skippedPopupCount) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    const Core::Utils::DateTimeOffset startingDate;
    // Popups passed over before this one; 0 makes the count grow by just 1.
    const int32_t skippedPopupCount;
};

// Remembers only the latest start of the double win, as each run overwrites the date before it.
class SeasonPassDoubleWinStartedCommand final : public Command {
public:
    SeasonPassDoubleWinStartedCommand(int32_t happeningId, Core::Utils::DateTimeOffset startingDate)
        : happeningId(happeningId), startingDate(startingDate) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    // Stored as Unix milliseconds in the pass state.
    const Core::Utils::DateTimeOffset startingDate;
};

// Keeps the date the offer screen was last shown; no count is kept along with it.
class SeasonPassOfferScreenShownCommand final : public Command {
public:
    SeasonPassOfferScreenShownCommand(int32_t happeningId, Core::Utils::DateTimeOffset startingDate)
        : happeningId(happeningId), startingDate(startingDate) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    const Core::Utils::DateTimeOffset startingDate;
};

// The season's start screen was queued.
class SeasonPassStartScreenShownCommand final : public Command {
public:
    SeasonPassStartScreenShownCommand(int32_t happeningId, Core::Utils::DateTimeOffset timeShown)
        : happeningId(happeningId), timeShown(timeShown) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    // Given by the caller rather than read on execution; Args lists the event id alone.
    const Core::Utils::DateTimeOffset timeShown;
};

// The season-ends-soon screen was queued.
class SeasonPassStartScreenOverShownCommand final : public Command {
public:
    // Takes the same values as the start-screen command but sets the date of the other screen
    // type, so neither screen overwrites the other's date.
    SeasonPassStartScreenOverShownCommand(int32_t happeningId, Core::Utils::DateTimeOffset timeShown)
        : happeningId(happeningId), timeShown(timeShown) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t happeningId;
    const Core::Utils::DateTimeOffset timeShown;
};

// Stores the product of a bought offer pack in the running season pass; without
// one, nothing (the pack itself is still credited).
class SetLastBoughtSeasonPassOfferProductIdCommand final : public Command {
public:
    explicit SetLastBoughtSeasonPassOfferProductIdCommand(std::string productId) : productId(std::move(productId)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"lastBoughtPackProductId", productId}}; }

    // Owned by the command, so the caller's string need not outlive it.
    const std::string productId;
};

}  // namespace Core::Commands::Happenings
