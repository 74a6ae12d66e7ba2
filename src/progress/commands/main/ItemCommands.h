#pragma once
// Small changes of the inventory: spending items, boosters and lives bought for
// gems, a life for a watched advert, one use of an advert counter, tutorial gems.
// Whatever is paid for is refused when the balance does not cover it.

#include <cstdint>
#include <optional>
#include <string>

#include "common/PlayerItemId.h"
#include "data/tables/BoosterInfo.h"
#include "foundation/core/EnumNames.h"
#include "progress/commands/Command.h"

namespace Model::Players::SubStates {
class AdsWatchCounter;
}

namespace Core::Commands::Main {

class SpendItemCommand final : public Command {
public:
    SpendItemCommand(Model::Players::PlayerItemId itemId, int32_t amount) : itemId(itemId), amount(amount) {}

    // "CommandName: {0} resourceId: {1} amount: {2}".
    std::string ToString() const override;
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const Model::Players::PlayerItemId itemId;
    const int32_t amount;
};

class BuyBoosterCommand final : public Command {
public:
    BuyBoosterCommand(Model::GameData::BoosterInfo boosterInfo, std::optional<std::string> uiContext)
        : boosterInfo(boosterInfo), uiContext(std::move(uiContext)) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const Model::GameData::BoosterInfo boosterInfo;
    const std::optional<std::string> uiContext;
};

class BuyLifeCommand final : public Command {
public:
    explicit BuyLifeCommand(int32_t costGems) : costGems(costGems) {}

    bool Validate(Core::App& app) const override;
    // A life beyond the maximum becomes an extra life.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t costGems;
};

class LiveRewardedVideoCommand final : public Command {
public:
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

// The player's counters of rewarded adverts.
enum class AdsCounter : int32_t { cinema = 0, upgrades = 1, doubleReward = 2, noLives = 3 };

inline constexpr auto adsCounterNames = Core::Utils::MakeEnumNames<AdsCounter>({
    {AdsCounter::cinema, "cinema"},
    {AdsCounter::upgrades, "upgrades"},
    {AdsCounter::doubleReward, "doubleReward"},
    {AdsCounter::noLives, "noLives"}
});
constexpr const auto& EnumNamesOf(AdsCounter) { return adsCounterNames; }

Model::Players::SubStates::AdsWatchCounter& CounterOf(Core::App& app, AdsCounter counter);

class IncrementAdvWatchCounterCommand final : public Command {
public:
    IncrementAdvWatchCounterCommand(AdsCounter counter, int64_t nowSeconds) : counter(counter), nowSeconds(nowSeconds) {}

    // A watch is left at nowSeconds.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    const AdsCounter counter;
    const int64_t nowSeconds;
};

class TutorialAddGemsCommand final : public Command {
public:
    explicit TutorialAddGemsCommand(int32_t gemCount) : gemCount(gemCount) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t gemCount;
};

}  // namespace Core::Commands::Main
