/*
 * Writes and spends the wardrobe offer kept in the player's wardrobeOffer record.
 * UpdateWardrobeOfferPacksCommand saves the packs as two parallel lists, skins and boosters, so
 * one index names the same pack in both. The bought index is stored by its own command, and
 * ClaimWardrobePackCommand later uses it to pick the entry to remove. The plain setters overwrite
 * one field without checking it, whereas the claim's Execute relies on what its Validate has
 * established.
 */
#include "progress/commands/main/WardrobeOfferCommands.h"

#include <fmt/format.h>

#include "data/player/Player.h"
#include "foundation/core/log/Log.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/RewardUtils.h"
#include "common/RewardType.h"

namespace Core::Commands::Main {

std::string WardrobeOfferPack::ToString() const {
    return fmt::format("{}:{}:{}", zevSkin, ArgText::Of(boosterId), gems);
}

void ChangeWardrobeOfferStatusCommand::Execute(Core::App& app) { PlayerOf(app).wardrobeOffer.isActive = shouldActive; }

std::vector<Command::Arg> ChangeWardrobeOfferStatusCommand::Args() const {
    return {{"shouldActive", ArgText::Of(shouldActive)}};
}

void SetWardrobeLastBoughtPackIndexCommand::Execute(Core::App& app) {
    PlayerOf(app).wardrobeOffer.lastBoughtPackIndex = lastBoughtPackIndex;
}

std::vector<Command::Arg> SetWardrobeLastBoughtPackIndexCommand::Args() const {
    return {{"lastBoughtPackIndex", ArgText::Of(lastBoughtPackIndex)}};
}

void SetWardrobeOfferLastActivationCommand::Execute(Core::App& app) {
    PlayerOf(app).wardrobeOffer.lastActivation = lastActivation;
}

std::vector<Command::Arg> SetWardrobeOfferLastActivationCommand::Args() const {
    return {{"lastActivation", ArgText::Of(lastActivation)}};
}

void SetWardrobeOfferProductIdCommand::Execute(Core::App& app) { PlayerOf(app).wardrobeOffer.productId = productId; }

std::vector<Command::Arg> SetWardrobeOfferProductIdCommand::Args() const {
    return {{"productId", ArgText::Of(productId)}};
}

void UpdateWardrobeOfferPacksCommand::Execute(Core::App& app) {
    auto& offer = PlayerOf(app).wardrobeOffer;
    // Both lists are emptied and refilled in the same loop, which keeps entry n of each belonging
    // to pack n.
    offer.lastOfferSkinsName.clear();
    offer.lastOfferBoostersId.clear();
    for (const WardrobeOfferPack& pack : packs) {
        offer.lastOfferSkinsName.push_back(pack.zevSkin);
        offer.lastOfferBoostersId.push_back(static_cast<int32_t>(pack.boosterId));
    }
    // One count stands for the whole offer: packs of 50 and 80 gems store 50, and an empty list
    // stores 0.
    offer.lastOfferGemsCount = packs.empty() ? 0 : packs.front().gems;
}

std::vector<Command::Arg> UpdateWardrobeOfferPacksCommand::Args() const { return {{"packs", ArgText::Of(packs)}}; }

bool ClaimWardrobePackCommand::Validate(Core::App& app) const {
    const auto& player = PlayerOf(app);
    const auto& offer = player.wardrobeOffer;
    // The sign is tested before the cast to size_t, where a negative index would become a huge
    // one. With two skins, indexes 0 and 1 pass and 2 is refused.
    return player.items.GetAmount(Model::Players::PlayerItemId::wardrobePack) >= 1 && offer.lastBoughtPackIndex &&
           *offer.lastBoughtPackIndex >= 0 &&
           static_cast<size_t>(*offer.lastBoughtPackIndex) < offer.lastOfferSkinsName.size();
}

void ClaimWardrobePackCommand::Execute(Core::App& app) {
    auto& player = PlayerOf(app);
    auto& offer = player.wardrobeOffer;
    // Dereferenced without a test, so Validate must have accepted the command first.
    const auto index = static_cast<std::ptrdiff_t>(*offer.lastBoughtPackIndex);
    offer.lastOfferSkinsName.erase(offer.lastOfferSkinsName.begin() + index);
    // Validate measured only the skins list, so the boosters list gets its own bound check before
    // the erase.
    if (index < static_cast<std::ptrdiff_t>(offer.lastOfferBoostersId.size()))
        offer.lastOfferBoostersId.erase(offer.lastOfferBoostersId.begin() + index);
    // Erasing moved the later packs down by one: with three packs and index 1, the old pack 2 now
    // sits at 1. A kept index would name the wrong pack.
    offer.lastBoughtPackIndex.reset();
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::wardrobeOffer, 0, std::nullopt);
    player.items.AddAmount(Model::Players::PlayerItemId::wardrobePack, -1);
    if (offer.lastOfferSkinsName.empty()) {
        offer.isActive = false;
        Model::Players::Player::log().info("Wardrobe offer just finished");
    }
}

std::vector<Command::Arg> ClaimWardrobePackCommand::Args() const { return {{"rewards", ArgText::Of(rewards)}}; }

}  // namespace Core::Commands::Main
