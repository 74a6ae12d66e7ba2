/*
 * Drives the running cascade from one routine step: refresh the held event, set the bar, open
 * popups, turn collected targets into slot progress, then offer the stored rewards. The held
 * event, the state and the bar's visibility are shared by these steps and are set together in
 * UpdateState, which therefore runs first. Progress is read from the player's record and changed
 * through the game hooks, while screens come from the view hooks. Most hooks are tested before
 * use, so an absent one skips its effect. Taps on the bar use the same popup makers but enqueue
 * the result instead of awaiting it.
 */
#include "events/cascade/CascadeCtlImpl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/HappeningModule.h"
#include "events/HappeningRules.h"
#include "events/cascade/CascadeProgressBarView.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"

namespace Core::AppModule::Happenings::Cascade {
namespace {

using Model::Players::SubStates::PlayerHappeningCascadeState;
using Model::Rewards::Reward;

const Core::Utils::Log& ctlLog() {
    static const Core::Utils::Log logger("CascadeCtlImpl");
    return logger;
}

// (1 / max) × value in single precision, as the bar's slider takes it.
float SliderFraction(int32_t max, int32_t value) { return (1.0f / static_cast<float>(max)) * static_cast<float>(value); }

}  // namespace

// Throws instead of returning null, so callers use the reference unchecked; the player inside it
// can still be null and is tested separately.
Core::App& CascadeCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("The application record is not set");
    return *held;
}

int64_t CascadeCtlImpl::Now() const { return Core::Utils::ServerTime::GetTimeUnixSeconds(); }

// Points into the held event's record and is not a copy: fetch it again after anything that may
// replace or reset the event.
const PlayerHappeningCascadeState* CascadeCtlImpl::cascadeState() const {
    return happening && happening->state ? &happening->state->cascade : nullptr;
}

const CascadeInfo* CascadeCtlImpl::currentCascade() const {
    if (!happening || !happening->meta || !happening->meta->cascade) return nullptr;
    return happening->meta->cascade->cascadeInfo;
}

std::optional<CascadeTarget> CascadeCtlImpl::currentTarget() const {
    if (!happening) return std::nullopt;
    return PlayerHappeningCascadeState::GetCurrentTarget(*happening);
}

int32_t CascadeCtlImpl::currentSlotId() const { return cascadeState() ? cascadeState()->currentSlotId : 0; }

int32_t CascadeCtlImpl::lastSavedTargetCount() const { return cascadeState() ? cascadeState()->lastSavedTargetCount : 0; }

// An absent count and a stored 0 both read as 0, which means nothing waits to be applied.
int32_t CascadeCtlImpl::lastCollectedTargetCount() const {
    return cascadeState() ? cascadeState()->lastCollectedTargetCount.value_or(0) : 0;
}

// Without a valid slot the goal is the largest int32, so it reads as out of reach; 0 would read as
// already met.
int32_t CascadeCtlImpl::currentTargetCount() const {
    const CascadeInfo* cascade = currentCascade();
    const int32_t slot = currentSlotId();
    if (!cascadeState() || !cascade || slot < 0 || slot >= cascade->SlotCount())
        return std::numeric_limits<int32_t>::max();
    return cascade->targetCount[static_cast<size_t>(slot)];
}

// Judged by the highest hotel available to the player, not the one being viewed.
bool CascadeCtlImpl::IsCascadeAvailableByLevelCond() const {
    Model::Players::Player* player = app().player();
    return player && player->progress.hotels.GetMaxAvailableHotel().levelCond() >= Core::Constants::cascadeAvailableLevelCond;
}

// Viewing an older hotel makes the cascade inactive even while its event runs: with current hotel
// 3 and highest 5 the answer is inactive.
CascadeState CascadeCtlImpl::GetState() const {
    if (!happening || !happening->meta || !happening->state) return CascadeState::inactive;
    if (happening->meta->IsFinished(*happening->state, Now())) return CascadeState::inactive;
    Model::Players::Player* player = app().player();
    if (!player || player->progress.hotels.currentHotelId != player->progress.hotels.maxHotelId)
        return CascadeState::inactive;
    return IsCascadeAvailableByLevelCond() ? CascadeState::inProgress : CascadeState::inactive;
}

void CascadeCtlImpl::UpdateState() {
    const CascadeState previous = current;
    Core::App& application = app();
    // The module is asked for an event, which may activate one, only while none is held.
    if (!happening) {
        current = CascadeState::inactive;
        if (application.happeningModule)
            happening = application.happeningModule->GetOrActivateHappening(Model::Happenings::HappeningType::cascade);
    }
    // Renewing on each update replaces the held copy, and leaves none once the event is over; the
    // state must be worked out after this.
    if (happening) happening = Model::Happenings::Renew(*happening, application);
    current = GetState();
    if (current != previous) ctlLog().info("Switched state " + ToString(previous) + " => " + ToString(current));
    // Unlike the state, visibility ignores which hotel is viewed, so the bar can stay up in an
    // older hotel.
    progressBarVisible = happening && happening->meta && happening->state &&
                         !happening->meta->IsFinished(*happening->state, Now()) && IsCascadeAvailableByLevelCond();
    // An inactive event is kept while its bar shows, since a tap and the bar still need it. Once
    // both are gone it is dropped, and the next update can ask for another.
    if (current == CascadeState::inactive && !progressBarVisible) happening.reset();
}

std::shared_ptr<Core::UI::UITask> CascadeCtlImpl::CreateCascadeStartPopup(bool isAutoOpen) {
    return views.createStartPopup ? views.createStartPopup(isAutoOpen) : nullptr;
}

// Marks the popup as shown before making it. CreateCascadeStartPopup alone leaves that date
// untouched.
std::shared_ptr<Core::UI::UITask> CascadeCtlImpl::ShowStartPopup(bool isAutoOpen) {
    if (happening && game.setStartPopupShownDate) game.setStartPopupShownDate(*happening, Core::Utils::ServerTime::GetUtcNow());
    return CreateCascadeStartPopup(isAutoOpen);
}

std::shared_ptr<Core::UI::UITask> CascadeCtlImpl::ShowMainPopup(bool automatic) {
    if (game.mainPopupClick) game.mainPopupClick(automatic);
    if (happening && happening->meta && game.popupShown)
        game.popupShown(happening->meta->id, static_cast<int32_t>(current));
    return views.createMainPopup ? views.createMainPopup() : nullptr;
}

void CascadeCtlImpl::OnProgressBarClick(Platform::Transform* tooltipAnchor) {
    Model::Players::Player* player = app().player();
    if (!player) return;
    const auto& hotels = player->progress.hotels;
    // This test comes before the event test, so the hotel tooltip appears even when no event is
    // held.
    if (hotels.currentHotelId != hotels.maxHotelId) {
        if (views.showHotelTooltip) views.showHotelTooltip(tooltipAnchor, hotels.maxHotelId);
        return;
    }
    if (!happening) return;
    auto popup = currentSlotId() == 0 ? ShowStartPopup(false) : ShowMainPopup(false);
    if (popup && views.enqueue) views.enqueue(std::move(popup));
}

// A missing task or opener gives a completed task, so callers can await the result without testing
// it.
Platform::Task<void> CascadeCtlImpl::Open(std::shared_ptr<Core::UI::UITask> task) {
    if (!task || !views.open) return Platform::CompletedTask();
    return views.open(std::move(task));
}

// State is updated even when no hotel view is up or a lesson runs; only the visible steps are
// skipped then. Each step is awaited before the next, so popups close their tasks before progress
// plays, and rewards come last because applying progress can add them.
Platform::Task<void> CascadeCtlImpl::RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext) {
    UpdateState();
    if (!views.hasHotelViewScreen || !views.hasHotelViewScreen()) co_return;
    if (game.isLessonRunning && game.isLessonRunning()) co_return;
    // The bar is asked for only while it shows: the hotel view makes it on first use.
    const auto shownBar = [this]() -> CascadeProgressBarView* {
        return progressBarVisible && views.progressBar ? views.progressBar() : nullptr;
    };
    CascadeProgressBarView* bar = shownBar();
    // A running slider animation is left alone. Otherwise the bar starts from the saved count,
    // without the collected targets, which are animated further down.
    if (bar && !bar->isSliderAnimation()) {
        bar->SetVisualScore(lastSavedTargetCount());
        bar->UpdateProgressBar(currentCascade(), currentSlotId());
    }
    co_await MaybeOpenMainPopup();
    co_await MaybeOpenStartPopup();
    // The bar may have gone with a popup's screen; ask again.
    CascadeProgressBarView* applyingBar = shownBar();
    co_await MaybeApplyCollectedTargets(applyingBar);
    co_await MaybeApplyRewards();
}

// The conditions are tested before ShowMainPopup is called, because that call already reports the
// popup through the hooks.
Platform::Task<void> CascadeCtlImpl::MaybeOpenMainPopup() {
    if (current != CascadeState::inProgress || !happening) return Platform::CompletedTask();
    if (!PlayerHappeningCascadeState::IsMainPopupCanBeShownOnceAndNotFinished(*happening, Now()))
        return Platform::CompletedTask();
    return Open(ShowMainPopup(true));
}

Platform::Task<void> CascadeCtlImpl::MaybeOpenStartPopup() {
    if (current != CascadeState::inProgress || !happening) return Platform::CompletedTask();
    if (!PlayerHappeningCascadeState::IsStartPopupCanBeShownOnceAndNotFinished(*happening, Now()))
        return Platform::CompletedTask();
    return Open(ShowStartPopup(true));
}

// The two kinds treat a surplus differently: multi fills at most one slot per call and drops the
// rest, mono carries it into the following slots.
Platform::Task<void> CascadeCtlImpl::MaybeApplyCollectedTargets(CascadeProgressBarView* bar) {
    if (lastCollectedTargetCount() == 0 || current == CascadeState::inactive) return Platform::CompletedTask();
    const CascadeInfo* cascade = currentCascade();
    if (cascade && cascade->type == CascadeType::multi) return ApplyMultiCascade(bar);
    return ApplyMonoCascade(bar);
}

// Without a bar there is no animation, but the callers still store the progress.
Platform::Task<void> CascadeCtlImpl::Play(CascadeProgressBarView* bar, int32_t slot, float endSliderValue, int32_t count,
                                          bool filled) {
    if (!bar) return Platform::CompletedTask();
    return bar->PlaySliderAnimation(slot, endSliderValue, count, filled);
}

// A slot with no entry in the reward list adds nothing; the callers advance past it all the same.
void CascadeCtlImpl::AddRewards(int32_t slot) {
    const CascadeInfo* cascade = currentCascade();
    if (!happening || !cascade || slot < 0 || slot >= static_cast<int32_t>(cascade->cascadeRewards.size())) return;
    if (game.addReward) game.addReward(*happening, cascade->cascadeRewards[static_cast<size_t>(slot)]);
}

// With goal 10, saved 2 and collected 5 give a slider of 0.7 and a saved count of 7. Saved 7 and
// collected 5 fill the slot: the slider goes to 1, the slot advances, saved returns to 0 and the
// surplus 2 is dropped.
Platform::Task<void> CascadeCtlImpl::ApplyMultiCascade(CascadeProgressBarView* bar) {
    // A copy, because the member can be replaced or reset while the animation is awaited; the
    // writes afterwards must go to the event that was animated.
    const auto held = happening;
    const int32_t slot = currentSlotId();
    const CascadeInfo* cascade = currentCascade();
    // A count waiting outside the slots (the developer panel moved the slot) has nothing
    // to fill: it is dropped, as after the last slot.
    if (!cascade || slot < 0 || slot >= cascade->SlotCount()) {
        if (held && game.setLastCollectedTargetCount) game.setLastCollectedTargetCount(*held, 0);
        co_return;
    }
    const int32_t saved = lastSavedTargetCount();
    const int32_t collected = lastCollectedTargetCount();
    const int32_t need = currentTargetCount();
    const bool filled = saved + collected >= need;
    const int32_t newSaved = filled ? need : saved + collected;
    co_await Play(bar, slot, SliderFraction(need, newSaved), collected, filled);
    if (!held) co_return;
    if (filled) {
        AddRewards(slot);
        if (game.setCurrentSlotId) game.setCurrentSlotId(*held, slot + 1);
        if (game.setLastSavedTargetCount) game.setLastSavedTargetCount(*held, 0);
    } else if (game.setLastSavedTargetCount) {
        game.setLastSavedTargetCount(*held, newSaved);
    }
    if (game.setLastCollectedTargetCount) game.setLastCollectedTargetCount(*held, 0);
}

// Fills slot after slot until the collected targets run out. With goals 5 and 10, saved 3 and
// collected 9, the first pass fills slot 0 and leaves 7; the second sets the slider to 0.7 and
// stores 7 as saved in slot 1.
Platform::Task<void> CascadeCtlImpl::ApplyMonoCascade(CascadeProgressBarView* bar) {
    Platform::LogWrite(Platform::LogLevel::info, "", "ApplyMonoCascade");
    const auto held = happening;
    if (!held) co_return;
    const CascadeInfo* cascade = currentCascade();
    const int32_t slotCount = cascade ? cascade->SlotCount() : 0;
    int32_t collected = lastCollectedTargetCount();
    while (collected >= 1) {
        int32_t slot = currentSlotId();
        if (slot >= slotCount) break;
        // Read back from the record on each pass, so the values written at the end of one pass are
        // the input of the next.
        collected = lastCollectedTargetCount();
        const int32_t saved = lastSavedTargetCount();
        const int32_t need = currentTargetCount();
        int32_t newSaved = 0;
        if (saved + collected == need) {
            co_await Play(bar, slot, 1.0f, collected, true);
            AddRewards(slot);
            collected = 0;
            ++slot;
        } else if (saved + collected > need) {
            collected = saved + collected - need;
            co_await Play(bar, slot, 1.0f, collected, true);
            AddRewards(slot);
            ++slot;
        } else {
            newSaved = saved + collected;
            co_await Play(bar, slot, SliderFraction(need, newSaved), collected, false);
            collected = 0;
        }
        // Written after each slot, not once at the end, so slots already filled stay stored if a
        // later animation does not finish.
        if (game.setCurrentSlotId) game.setCurrentSlotId(*held, slot);
        if (game.setLastSavedTargetCount) game.setLastSavedTargetCount(*held, newSaved);
        if (game.setLastCollectedTargetCount) game.setLastCollectedTargetCount(*held, collected);
    }
    // A surplus left after the last slot is dropped.
    if (game.setLastCollectedTargetCount) game.setLastCollectedTargetCount(*held, 0);
    // A short pause only when rewards are stored, as the routine offers them right after this
    // step.
    if (cascadeState() && !cascadeState()->notAppliedCascadeRewards.empty()) co_await Platform::Delay(0.2f);
}

// Items keep the order of their first appearance and counts are summed: slots giving 2 and 3 of
// one item show a single entry of 5.
std::vector<Reward> CascadeCtlImpl::ComposeRewards(const std::vector<CascadeReward>& savedRewards) {
    std::vector<Reward> merged;
    for (const CascadeReward& slot : savedRewards) {
        for (const Reward& reward : slot.rewards) {
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&](const Reward& other) { return other.itemId == reward.itemId; });
            if (same == merged.end()) merged.push_back(reward);
            else *same = Reward(reward.itemId, same->count + reward.count);
        }
    }
    return merged;
}

std::shared_ptr<Core::UI::UITask> CascadeCtlImpl::ShowGiftScreen() {
    // Taken before the screen is made, so MaybeApplyRewards cannot open a second one meanwhile;
    // each path that makes no screen must release it.
    rewardScreenFree = false;
    const auto* state = cascadeState();
    if (!state || state->notAppliedCascadeRewards.empty() || !views.createGiftScreen) {
        rewardScreenFree = true;
        return nullptr;
    }
    // A copy, so a claim grants exactly the rewards this screen was made from, even if the record
    // changes while it is open.
    const std::vector<CascadeReward> saved = state->notAppliedCascadeRewards;
    auto skin = Model::Rewards::GiftSkin::empty;
    // The first chest in slot order decides the skin; without a chest it stays empty.
    for (const CascadeReward& reward : saved) {
        if (reward.type == CascadeRewardType::chest) {
            skin = reward.rewardSkin;
            break;
        }
    }
    const auto held = *happening;
    // Grants the rewards slot by slot; the merged list is only for display. The stored rewards are
    // cleared after the granting, and only on a claim.
    auto onClaim = [this, saved, held] {
        if (game.grantSlotReward)
            for (const CascadeReward& reward : saved) game.grantSlotReward(reward);
        if (game.clearRewards) game.clearRewards(held);
    };
    // Whatever ends the screen, a later one may open: what was not claimed stays stored.
    auto onEnd = [this] { rewardScreenFree = true; };
    auto task = views.createGiftScreen(ComposeRewards(saved), skin, std::move(onClaim), std::move(onEnd));
    if (!task) rewardScreenFree = true;
    return task;
}

Platform::Task<void> CascadeCtlImpl::MaybeApplyRewards() {
    if (current != CascadeState::inProgress || !happening || !rewardScreenFree) return Platform::CompletedTask();
    const auto* state = cascadeState();
    if (!state || state->notAppliedCascadeRewards.empty()) return Platform::CompletedTask();
    return Open(ShowGiftScreen());
}

}  // namespace Core::AppModule::Happenings::Cascade
