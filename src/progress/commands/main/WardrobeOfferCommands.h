#pragma once
// The saved state of the wardrobe offer; its controller and promo screen decide,
// these commands store.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/PlayerItemId.h"
#include "common/Reward.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

// One pack of an offer: a suit for Zev, a booster and the gems every pack holds.
struct WardrobeOfferPack {
    std::string zevSkin;
    Model::Players::PlayerItemId boosterId{};
    int32_t gems = 0;
    std::string ToString() const;
};

class ChangeWardrobeOfferStatusCommand final : public Command {
public:
    explicit ChangeWardrobeOfferStatusCommand(bool shouldActive) : shouldActive(shouldActive) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const bool shouldActive;
};

class SetWardrobeLastBoughtPackIndexCommand final : public Command {
public:
    explicit SetWardrobeLastBoughtPackIndexCommand(std::optional<int32_t> lastBoughtPackIndex)
        : lastBoughtPackIndex(lastBoughtPackIndex) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::optional<int32_t> lastBoughtPackIndex;
};

class SetWardrobeOfferLastActivationCommand final : public Command {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    explicit SetWardrobeOfferLastActivationCommand(DateTime lastActivation) : lastActivation(lastActivation) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const DateTime lastActivation;
};

class SetWardrobeOfferProductIdCommand final : public Command {
public:
    explicit SetWardrobeOfferProductIdCommand(std::optional<std::string> productId) : productId(std::move(productId)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::optional<std::string> productId;
};

// Stores each pack's suit and booster and the first pack's gems.
class UpdateWardrobeOfferPacksCommand final : public Command {
public:
    explicit UpdateWardrobeOfferPacksCommand(std::vector<WardrobeOfferPack> packs) : packs(std::move(packs)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::vector<WardrobeOfferPack> packs;
};

// The bought pack handed out: the pack leaves the offer, its rewards are granted and
// the held wardrobe pack is spent, in one command, so a stop between them can neither
// lose nor double the pack; the last pack ends the offer. Valid only while a pack is
// held and the bought pack is one of the offer's.
class ClaimWardrobePackCommand final : public Command {
public:
    explicit ClaimWardrobePackCommand(std::vector<Model::Rewards::Reward> rewards) : rewards(std::move(rewards)) {}
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::vector<Model::Rewards::Reward> rewards;
};

}  // namespace Core::Commands::Main
