/*
 * Decides from the server clock and the player's record whether the ad reel is active, and shows
 * its gift and its popup. A cycle lasts 24 hours from the recorded activation: active for the
 * first 12, inactive for the rest, then started anew. RunRoutineUpdate refreshes the state first,
 * then offers an outstanding gift and then the popup. The record is changed only through commands,
 * while the current state and the icon's visibility live in the controller. Each view function is
 * optional and is tested before it is called.
 */
#include "shell/adreel/AdvReelCtl.h"

#include <chrono>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/Interacts.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"

namespace Core::AppModule::Routines::Modules {
namespace {

using Core::Utils::DateTimeOffset;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;

constexpr int64_t hourMillis = 3'600'000;

}  // namespace

AdvReelCtlImpl::AdvReelCtlImpl(std::shared_ptr<AppLifetime::AppProxy> proxy, std::shared_ptr<AppFlags> flags,
                               AdvReelViews given)
    : appProxy(std::move(proxy)), appFlags(std::move(flags)), views(std::move(given)) {}

Core::App& AdvReelCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    // The player is tested here as well, which is why the other methods dereference app().player()
    // directly.
    if (!held || !held->player()) throw Core::Utils::InvalidOperationError("The ad reel needs a loaded player");
    return *held;
}

// A later hotel than the required one always qualifies and an earlier one never does. In the
// required hotel the level must be past the limit: with a levelId of 5, level 6 passes and level 5
// does not.
bool AdvReelCtlImpl::IsRightLvl() const {
    const auto& hotels = app().player()->progress.hotels;
    const int32_t hotel = hotels.currentHotelId;
    const auto condition = Core::Constants::advReelAvailableLevelCond;
    if (hotel > condition.hotelId) return true;
    if (hotel != condition.hotelId) return false;
    return hotels.GetCurrentPlayerHotel().level - 1 >= condition.levelId;
}

void AdvReelCtlImpl::SetState(AdvReelState state) {
    current = state;
    // A missing reachability function counts as a reachable network. The network is asked only
    // when a state is set, so the icon follows a lost connection at the next update.
    iconBtnVisible = state == AdvReelState::active && (!views.isNetworkReachable || views.isNetworkReachable());
}

void AdvReelCtlImpl::StartAdvReel(DateTimeOffset now) {
    auto& commands = *app().commands;
    Core::Commands::Main::ActivateAdvReelCommand activate(now);
    commands.ExecuteOrFail(activate);
    Core::Commands::Main::SetAdvReelBoosterInfosCommand boosters(AdvReelSlotDatas::GetRandomBoosters());
    commands.ExecuteOrFail(boosters);
}

void AdvReelCtlImpl::UpdateState() {
    if (Core::Managers::Platform::isWsa) {
        current = AdvReelState::inactive;
        return;
    }
    const DateTimeOffset now = Core::Utils::ServerTime::GetUtcNow();
    const auto& reel = app().player()->advReel;
    if (!reel.lastActivation) {
        // An active state with no activation on record, as after a reset, drops to inactive on
        // this pass. The next update can then start the reel if the level qualifies.
        if (current == AdvReelState::active || !IsRightLvl()) {
            SetState(AdvReelState::inactive);
            return;
        }
        StartAdvReel(now);
        SetState(AdvReelState::active);
        return;
    }
    const int64_t elapsed = now.unixMillis - reel.lastActivation->unixMillis;
    // Both limits belong to the later phase: at 11 hours the reel is active, at exactly 12 it
    // turns inactive, and at exactly 24 a new activation with new boosters is recorded.
    if (elapsed >= 24 * hourMillis) {
        StartAdvReel(now);
        SetState(AdvReelState::active);
    } else if (elapsed >= 12 * hourMillis) {
        SetState(AdvReelState::inactive);
    } else {
        SetState(AdvReelState::active);
    }
}

void AdvReelCtlImpl::MaybeFirstStartAdvReel() {
    UpdateState();
    // Covers the case where UpdateState has just dropped an active state because the record held
    // no activation: the reel starts again in this call instead of at the next update.
    if (app().player()->advReel.lastActivation || current != AdvReelState::inactive || !IsRightLvl()) return;
    StartAdvReel(Core::Utils::ServerTime::GetUtcNow());
    SetState(AdvReelState::active);
}

Platform::Task<void> AdvReelCtlImpl::RunRoutineUpdate() {
    UpdateState();
    const bool inView = views.hasHotelViewScreen && views.hasHotelViewScreen();
    // The state has been refreshed by now even if the routine stops here. A missing view test
    // counts as not in view, whereas a missing lesson test below counts as no lesson running.
    if (!inView || !app().shortcuts || !app().shortcuts->isInMaxAvailableHotel()) co_return;
    if (views.isLessonRunning && views.isLessonRunning()) co_return;
    // Awaited before the popup so that the two are not shown over each other.
    co_await MaybeApplyGiftRewards();
    co_await MaybeOpenAdvReelPopup();
}

Platform::Task<void> AdvReelCtlImpl::MaybeApplyGiftRewards() {
    const auto& reel = app().player()->advReel;
    // A gift is outstanding while fewer rewards have been applied than received.
    if (reel.rewardsApplied >= reel.rewardsReceived) co_return;
    const int32_t slot = reel.currentSlotId;
    std::vector<Model::Rewards::Reward> rewards;
    const auto& chests = Core::Constants::advReelCooldownSlotsId;
    for (size_t k = 0; k < chests.size(); ++k) {
        // The chest list and the record's two item lists share one index: if the slot equals
        // chests[1], the reward is itemId[1] with itemCount[1]. The size tests skip a chest for
        // which the record has no entry.
        if (slot != chests[k] || k >= reel.itemId.size() || k >= reel.itemCount.size()) continue;
        rewards.emplace_back(static_cast<Model::Players::PlayerItemId>(reel.itemId[k]), reel.itemCount[k]);
    }
    // Nothing has been collected at this point, so without a gift view the gift stays outstanding
    // for a later pass.
    if (!views.showGift) co_return;
    Interacts::Enable(InteractContext::appRoutines);
    // Made before the wait: a capturing temporary inside a co_await expression is freed
    // twice by the compiler.
    std::function<void(const std::vector<Model::Rewards::Reward>&)> onClaimed =
        [this, slot](const std::vector<Model::Rewards::Reward>& claimed) {
            // The rewards and the count of gifts handed out in one command.
            Core::Commands::Main::CollectAdvReelGiftCommand collect(claimed, slot);
            // Uses the rewards the view reports as claimed and the slot copied before the wait, so
            // a change of the record's slot in the meantime does not matter. The controller must
            // outlive the gift view, since the callback holds a plain pointer to it.
            app().commands->ExecuteOrFail(collect);
        };
    Platform::Task<void> shown = views.showGift(rewards, std::move(onClaimed));
    co_await shown;
}

Platform::Task<void> AdvReelCtlImpl::MaybeOpenAdvReelPopup() {
    const auto& reel = app().player()->advReel;
    const bool autoOpeningOff = appFlags && appFlags->disableAdvReelPopupAutoOpening();
    if (current != AdvReelState::active || reel.isPopupOnceShown || !canShowAdvReelPopup || autoOpeningOff) co_return;
    // Both this flag and the record's mark are set before the popup is awaited, so another pass
    // during the wait does not open a second one.
    canShowAdvReelPopup = false;
    Core::Commands::Main::AdvReelPopupOnceShownCommand shown(true);
    app().commands->ExecuteOrFail(shown);
    co_await ShowAdvReelPopup();
}

Platform::Task<void> AdvReelCtlImpl::ShowAdvReelPopup() {
    auto boosters = app().player()->advReel.GetBoosterInfos();
    if (boosters.size() < 3) {
        // A record reset by the admin panel keeps no boosters: draw them again.
        Core::Commands::Main::SetAdvReelBoosterInfosCommand draw(AdvReelSlotDatas::GetRandomBoosters());
        app().commands->ExecuteOrFail(draw);
        // The list is a copy, so it has to be read again after the command has changed the record.
        boosters = app().player()->advReel.GetBoosterInfos();
    }
    if (!views.showPopup) co_return;
    Interacts::Enable(InteractContext::appRoutines);
    Platform::Task<void> shown = views.showPopup(AdvReelSlotDatas::GetDatas(boosters));
    co_await shown;
}

void AdvReelCtlImpl::OnIconBtnClick(Platform::Transform* tooltipAnchor) {
    auto* shortcuts = app().shortcuts.get();
    // A click opens the popup even if it has been shown before. Elsewhere the tooltip names the
    // hotel to go to, and without shortcuts the click does nothing.
    if (shortcuts && shortcuts->isInMaxAvailableHotel()) {
        ShowAdvReelPopup().Forget();
        return;
    }
    if (views.showHotelTooltip && shortcuts) views.showHotelTooltip(tooltipAnchor, shortcuts->maxAvailableHotel().id);
}

void AdvReelCtlImpl::SetSkippedCurrentSlotId(int32_t currentSlotId) {
    Core::Commands::Main::UpdateAdvReelCurrentSlotIdCommand update(currentSlotId);
    app().commands->ExecuteOrFail(update);
    // Set only after the command has gone through; if it throws, the slot does not count as
    // skipped.
    currentSlotSkipped = true;
}

}  // namespace Core::AppModule::Routines::Modules
