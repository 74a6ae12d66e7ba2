/*
 * Runs the wardrobe offer from its start to the claimed gift. MaybeStartOffer chooses packs and
 * stores the offer through commands, UpdateState takes the state back from the player's data and
 * ends an offer whose time is over, and RunRoutineUpdate then shows the promo or the gift screen.
 * The player's data is the lasting record; the current state, the icon's visibility and the two
 * show flags are held in this object. The visibility is a stored value, so a change of state must
 * be followed by ApplyIconRule.
 */
#include "shell/wardrobe/WardrobeOfferCtl.h"

#include <chrono>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/SkinNames.h"
#include "data/player/Player.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/Interacts.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/WardrobeOfferCommands.h"

namespace Core::AppModule::Routines::Modules {
namespace {

using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
using World::Hotel::Skins::SerializedSkinName;
using World::Hotel::Skins::SkinCharName;
using World::Hotel::Skins::SkinGroupName;

int64_t NowMillis() { return Core::Utils::ServerTime::GetUtcNow().unixMillis; }

}  // namespace

WardrobeOfferCtlImpl::WardrobeOfferCtlImpl(std::shared_ptr<AppLifetime::AppProxy> proxy, WardrobeOfferViews given)
    : appProxy(std::move(proxy)), views(std::move(given)) {}

Core::App& WardrobeOfferCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held || !held->player()) throw Core::Utils::InvalidOperationError("The wardrobe offer needs a loaded player");
    return *held;
}

bool WardrobeOfferCtlImpl::IsExcludedPlatform() {
    // Both parts must hold: where payments are available, isIg alone excludes nothing.
    return Core::Managers::Platform::isIg && !Core::Managers::Platform::hasPayments;
}

void WardrobeOfferCtlImpl::ApplyIconRule() {
    iconBtnVisible = !IsExcludedPlatform() && current == WardrobeOfferState::active;
}

std::optional<std::string> WardrobeOfferCtlImpl::productId() const { return app().player()->wardrobeOffer.productId; }

bool WardrobeOfferCtlImpl::IsRightLevel() const {
    const auto& hotels = app().player()->progress.hotels;
    if (hotels.currentHotelId < 2) return false;
    // The list holds levels already won, so a hotel that stands at level 8 is looked up as 7.
    const int32_t won = hotels.GetCurrentPlayerHotel().level - 1;
    for (int32_t level : Core::Constants::wardrobeAvailableLevel)
        if (level == won) return true;
    return false;
}

void WardrobeOfferCtlImpl::MaybeStartOffer() {
    if (!IsRightLevel() || IsExcludedPlatform()) return;
    WardrobeOfferPacks chooser(app(), views.catalogue ? views.catalogue() : WardrobeOfferPacks::FromSkins());
    const auto packs = chooser.GetPacks(3);
    // A running offer is left as it is, and without packs nothing is stored. The test goes by this
    // object's state, which UpdateState refreshes from the player's data.
    if (current != WardrobeOfferState::inactive || packs.empty()) return;
    auto& commands = *app().commands;
    std::vector<Core::Commands::Main::WardrobeOfferPack> stored;
    for (const auto& pack : packs)
        stored.push_back({pack.wardrobePackSkinSet->zevSuit, pack.booster->boosterId, pack.gemsCount});
    Core::Commands::Main::UpdateWardrobeOfferPacksCommand update(stored);
    commands.ExecuteOrFail(update);
    // The time is stored before the offer is marked active. In the other order, a failure between
    // the two commands could leave an active offer with an old time, which UpdateState would end
    // at once.
    Core::Commands::Main::SetWardrobeOfferLastActivationCommand activation(
        Model::Players::SubStates::PlayerWardrobeOffer::DateTime{std::chrono::milliseconds(NowMillis())});
    commands.ExecuteOrFail(activation);
    // The product depends on the current hotel and on whether the player is a payer. With no match
    // the id is stored as absent and the offer still starts.
    const auto* product =
        Model::GameData::InAppProducts::GetWardrobeOfferProduct(app().player()->progress.hotels.currentHotelId,
                                                                app().player()->tracking.isPayer);
    Core::Commands::Main::SetWardrobeOfferProductIdCommand productCommand(
        product ? std::optional<std::string>(std::string(product->productId)) : std::nullopt);
    commands.ExecuteOrFail(productCommand);
    // Allows the routine one promo for this start; RunRoutineUpdate clears it when the promo is
    // shown.
    canShowPromoScreen = true;
    current = WardrobeOfferState::active;
    Core::Commands::Main::ChangeWardrobeOfferStatusCommand status(true);
    commands.ExecuteOrFail(status);
    ApplyIconRule();
}

void WardrobeOfferCtlImpl::UpdateState() {
    const auto& offer = app().player()->wardrobeOffer;
    current = offer.isActive ? WardrobeOfferState::active : WardrobeOfferState::inactive;
    // Both times are in Unix milliseconds, and an offer exactly offerMillis old has already ended.
    // The end is also written to the player's data, so the next call reads it as inactive.
    if (current == WardrobeOfferState::active &&
        NowMillis() - offer.lastActivation.time_since_epoch().count() >= offerMillis) {
        current = WardrobeOfferState::inactive;
        Core::Commands::Main::ChangeWardrobeOfferStatusCommand status(false);
        app().commands->ExecuteOrFail(status);
    }
    ApplyIconRule();
}

Platform::Task<void> WardrobeOfferCtlImpl::RunRoutineUpdate() {
    UpdateState();
    // The state was refreshed above, so an offer ends on time even when no screen may open. A
    // screen hook that is not set counts as no hotel view and stops here; a lesson hook that is
    // not set counts as no lesson running.
    const bool inView = views.hasHotelViewScreen && views.hasHotelViewScreen();
    if (!inView || (views.isLessonRunning && views.isLessonRunning())) co_return;
    // Without a held pack only the promo is considered, and with one only the gift screen.
    if (app().player()->items.GetAmount(PlayerItemId::wardrobePack) < 1) {
        if (IsExcludedPlatform() || current != WardrobeOfferState::active || !canShowPromoScreen || !views.showPromo)
            co_return;
        // Cleared before the wait, so a run that comes while the promo is open does not open it
        // again.
        canShowPromoScreen = false;
        Interacts::Enable(InteractContext::appRoutines);
        co_await views.showPromo();
        co_return;
    }
    if (!canShowRewardScreen) co_return;
    co_await ShowGiftScreen();
}

// A click neither reads nor clears canShowPromoScreen, so the icon can open the promo again and
// again.
void WardrobeOfferCtlImpl::OnIconBtnClick() {
    if (views.showPromo) views.showPromo().Forget();
}

std::vector<Reward> WardrobeOfferCtlImpl::GetRewards() const {
    const auto& offer = app().player()->wardrobeOffer;
    if (!offer.lastBoughtPackIndex) return {};
    // A negative index would turn into a huge one by this cast, so the size tests below refuse it
    // too. An empty result tells ShowGiftScreen that there is nothing to show.
    const auto k = static_cast<size_t>(*offer.lastBoughtPackIndex);
    if (k >= offer.lastOfferSkinsName.size() || k >= offer.lastOfferBoostersId.size()) return {};
    const std::string& suit = offer.lastOfferSkinsName[k];
    // The index picks the suit and the booster of the bought pack. The booster comes as 3 pieces,
    // and the one suit name gives a skin for each of the two characters.
    return {Reward(PlayerItemId::gem, offer.lastOfferGemsCount),
            Reward(static_cast<PlayerItemId>(offer.lastOfferBoostersId[k]), 3),
            Reward::Skin(SerializedSkinName::Format(SkinCharName::Zev, SkinGroupName::Suits, suit)),
            Reward::Skin(SerializedSkinName::Format(SkinCharName::Zidudi, SkinGroupName::Suits, suit))};
}

Platform::Task<void> WardrobeOfferCtlImpl::ShowGiftScreen() {
    const auto rewards = GetRewards();
    // Cleared even when nothing can be shown, so the routine does not return to such a pack at
    // each run.
    canShowRewardScreen = false;
    if (rewards.empty() || !views.showGift) {
        // A held pack without a bought pack's record cannot be shown; it stays held.
        co_return;
    }
    Interacts::Enable(InteractContext::appRoutines);
    // Made before the wait: a capturing temporary inside a co_await expression is freed
    // twice by the compiler.
    std::function<void()> onClaimed = [this, rewards] {
        Core::Commands::Main::ClaimWardrobePackCommand claim(rewards);
        app().commands->ExecuteOrFail(claim);
        // Read after the claim has run: if the offer is no longer active in the player's data, the
        // state and the icon follow at once and do not wait for the next UpdateState.
        if (!app().player()->wardrobeOffer.isActive) {
            current = WardrobeOfferState::inactive;
            ApplyIconRule();
        }
    };
    Platform::Task<void> shown = views.showGift(rewards, std::move(onClaimed));
    co_await shown;
}

}  // namespace Core::AppModule::Routines::Modules
