/*
 * Shows progress towards the current cascade target, with the reward that waits there and the time
 * left, and animates newly won progress. Init draws the state last saved by the controller;
 * PlaySliderAnimation then flies the target icons, runs slider and number up, and on a filled
 * target moves on through NextStepAnim, which redraws the bar with UpdateProgressBar. These share
 * shownScore, the number now on display, which can lag behind the real progress until the
 * animation has caught up. Coroutines and tweens hold a Ref to the bar and check it, because the
 * bar may be destroyed while they wait.
 */
#include "ui/popups/cascade/CascadeProgressBar.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/TextureIdFn.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/async/Waits.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/popups/cascade/CascadeRewardLook.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

namespace View::Popups::Cascade {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeRewardType;
using Model::Rewards::GiftSkin;

void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

// Accepts null, so a bar without some of the optional objects still works.
void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Clamps the slot to the table, so one past the end gives the last target: with 20 slots, slot 20
// reads entry 19. The cascade must have at least one slot, which the callers check first.
int32_t NeedOf(const CascadeProgressBar::CascadeInfo& cascade, int32_t slot) {
    const int32_t last = cascade.SlotCount() - 1;
    return cascade.targetCount[static_cast<size_t>(std::clamp(slot, 0, last))];
}

}  // namespace

void CascadeProgressBar::Init(Core::App& owner) {
    app = &owner;
    ctl = owner.appRoutines ? owner.appRoutines->cascadeCtl() : nullptr;
    // Init can run again on the same bar; dropping the old click subscription keeps one press from
    // counting twice.
    subscriptions.Clear();
    if (auto* button = mainBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] {
            // The tooltip hangs on its own anchor if there is one, else on the bar itself.
            if (ctl) ctl->OnProgressBarClick(tooltipAnchor.Get() ? tooltipAnchor.Get() : &transform());
        });
    }
    if (ctl && ctl->ah() && ctl->currentCascade()) {
        // Starts from the saved count, so that PlaySliderAnimation can later add the new progress
        // on top of it. Without a running event the bar keeps its look and just the timer is
        // updated.
        shownScore = ctl->lastSavedTargetCount();
        UpdateProgressBar(ctl->currentCascade(), ctl->currentSlotId());
    }
    UpdateTimer();
    // The flag keeps a repeated Init from starting a second loop.
    if (!timerRunning) TimerEverySecond().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> CascadeProgressBar::TimerEverySecond() {
    timerRunning = true;
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<CascadeProgressBar> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        // The bar may be gone after the wait, and UpdateTimer uses its members.
        if (!self) co_return;
        UpdateTimer();
    }
}

void CascadeProgressBar::UpdateTimer() {
    std::string shown;
    const auto* running = ctl && ctl->ah() ? &*ctl->ah() : nullptr;
    if (running && running->meta && running->state) {
        // The end shown here depends on when the player's event was activated, unlike
        // CascadeEndDate, which takes the meta's end date as it is.
        const Core::Utils::DateTimeOffset end = running->meta->GetDisplayFinishTime(running->state->activated);
        shown = Core::Utils::TimeFormatUtils::GetTimerTextShort(Core::Utils::ServerTime::GetUtcNow(), end,
                                                               [] { return std::string(); });
    }
    SetText(timer.Get(), std::move(shown));
}

void CascadeProgressBar::ShowCount(int32_t count, int32_t need) { SetText(mainBtnText.Get(), fmt::format("{0}/{1}", count, need)); }

// Draws slider, count, target and reward for one slot from shownScore, without animation. A slot
// at or past the end is drawn as the last one, full; a negative slot is drawn as slot 0. For a
// score of 3 and a target of 12 the slider stands at 0.25 and the text reads 3/12.
void CascadeProgressBar::UpdateProgressBar(const CascadeInfo* cascade, int32_t slot) {
    if (!cascade || cascade->SlotCount() == 0) return;
    if (slot < cascade->SlotCount()) {
        const int32_t need = cascade->targetCount[static_cast<size_t>(std::max(slot, 0))];
        if (auto* slider = progressSlider.Get())
            slider->SetValueWithoutNotify(static_cast<float>(shownScore) / static_cast<float>(need));
        ShowCount(shownScore, need);
    } else {
        // Complete: the last slot, full.
        if (auto* slider = progressSlider.Get()) slider->SetValueWithoutNotify(1);
        slot = cascade->SlotCount() - 1;
        const int32_t need = cascade->targetCount[static_cast<size_t>(slot)];
        ShowCount(need, need);
    }
    slot = std::max(slot, 0);
    if (auto* image = targetImage.Get()) image->sprite = TargetSpriteKey(*cascade, slot);
    // The reward list may be shorter than the slot count, in which case its last entry stands in.
    // It must hold at least one entry, or the index would be out of range.
    const auto& reward = cascade->cascadeRewards[static_cast<size_t>(std::min<int32_t>(
        slot, static_cast<int32_t>(cascade->cascadeRewards.size()) - 1))];
    // A simple reward shows the picture and count of its first item. For other types, or an empty
    // list, these are hidden and the chest icons below are left to show the reward.
    const bool simple = reward.type == CascadeRewardType::simple && !reward.rewards.empty();
    SetShown(rewardImage.Get() ? &rewardImage.Get()->gameObject() : nullptr, simple);
    SetShown(rewardBlueFlag.Get(), simple);
    SetShown(rewardCount.Get() ? &rewardCount.Get()->gameObject() : nullptr, simple);
    SetShown(tokenIconImage.Get(), simple && IsBoosterToken(reward.rewards.front().itemId));
    if (simple) {
        if (auto* image = rewardImage.Get()) image->sprite = ItemSpriteKey(reward.rewards.front().itemId);
        SetText(rewardCount.Get(), RewardCountText(reward.rewards.front()));
    }
    SwitchRewardSkin(reward.rewardSkin);
}

// At most one chest is visible; a skin other than these three hides them all, which also clears
// the chest of the slot before.
void CascadeProgressBar::SwitchRewardSkin(GiftSkin skin) {
    SetShown(chest1Icon.Get(), skin == GiftSkin::chest1);
    SetShown(chest2Icon.Get(), skin == GiftSkin::chest2);
    SetShown(chest3Icon.Get(), skin == GiftSkin::chest3);
}

// The caller gives the slider's end value, while the number's end is worked out here, so the two
// arguments must describe the same progress. The order is a short pause, the icons' take-off, a
// second's wait, slider and number together for one second, and then the change of slot if the
// target was filled.
Platform::Task<void> CascadeProgressBar::PlaySliderAnimation(int32_t currentSlotId, float endSliderValue,
                                                             int32_t addingTargetCount, bool currentTargetFilled) {
    const CascadeInfo* cascade = ctl ? ctl->currentCascade() : nullptr;
    if (!cascade || cascade->SlotCount() == 0) co_return;
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<CascadeProgressBar> self(this);
    sliderAnimation = true;
    const int32_t need = NeedOf(*cascade, currentSlotId);
    // A filled target stops at its need even if more was won: with 4 shown, 9 added and a need of
    // 10, the number ends at 10 and not 13. Unfilled, 4 and 3 give 7.
    const int32_t target = currentTargetFilled ? need : shownScore + addingTargetCount;
    co_await Platform::Delay(0.2f, token);
    // Started but not awaited here, so that slider and number can move while the icons are still
    // in flight.
    Platform::Task<void> flight = PlayFlyAnim(addingTargetCount, currentSlotId);
    co_await Platform::Delay(1.0f, token);
    if (!self) co_return;

    // Shared with the kill callback, which may outlive this coroutine's frame.
    auto done = std::make_shared<bool>(false);
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(gameObject());
    Platform::Ref<Platform::Slider> slider = progressSlider;
    auto& tweens = Platform::TweenManager::Main();
    sequence.Append(tweens.To<float>([slider] { return slider ? slider->value() : 0.0f; },
                                     [slider](float v) {
                                         if (auto* s = slider.Get()) s->SetValueWithoutNotify(v);
                                     },
                                     endSliderValue, 1.0f));
    // Writes each step back to shownScore, so the number on display and the stored one stay equal
    // during the run.
    sequence.Join(tweens.To<int>([self] { return self ? self->shownScore : 0; },
                                 [self, need](int v) {
                                     if (auto* bar = self.Get()) {
                                         bar->shownScore = v;
                                         bar->ShowCount(v, need);
                                     }
                                 },
                                 target, 1.0f));
    // The wait below needs this flag; set on kill, it also ends the wait when the sequence is
    // stopped early.
    sequence.OnKill([done] { *done = true; });
    // A named condition over the frame's own locals: a capturing lambda made inside the
    // co_await expression is destroyed twice by the compiler.
    std::function<bool()> ended = [&done, &flight] { return *done && flight.IsCompleted(); };
    // Waits for the slower of the two, so the slot does not change while icons are still flying.
    co_await Platform::WaitUntil(ended, token);
    if (!self) co_return;

    if (currentTargetFilled) {
        const int32_t next = currentSlotId + 1;
        NextStepAnim(rewardContainer.Get(), next);
        // With a further slot the score restarts at zero. NextStepAnim redraws from shownScore
        // later in its sequence, so the reset here is in place by then. After the last slot the
        // score stays and the bar remains full.
        if (next < cascade->SlotCount()) {
            if (auto* s = progressSlider.Get()) s->SetValueWithoutNotify(0);
            shownScore = 0;
        }
        // Past the last slot NeedOf gives the last need again, so the text stays at a full count
        // such as 10/10.
        ShowCount(shownScore, NeedOf(*cascade, next));
    }
    sliderAnimation = false;
}

Platform::Task<void> CascadeProgressBar::PlayFlyAnim(int32_t count, int32_t currentSlotId) {
    const CascadeInfo* cascade = ctl ? ctl->currentCascade() : nullptr;
    auto* animator = flyGroupAnimator.Get();
    if (!cascade || !animator || cascade->SlotCount() == 0) co_return;
    // Flies no more icons than the target still lacked at the last saved count: a need of 10 with
    // 7 saved leaves room for 3, so 5 won give 3 icons.
    const int32_t room = NeedOf(*cascade, currentSlotId) - ctl->lastSavedTargetCount();
    // The inner max keeps the upper bound from falling below zero, since clamp requires ordered
    // bounds. A target already met then gives no icons and no flight.
    const int32_t icons = std::clamp(count, 0, std::max(room, 0));
    if (icons == 0) co_return;
    if (auto* icon = flyIcon.Get()) icon->sprite = TargetSpriteKey(*cascade, currentSlotId);
    Core::Components::Fx::FlyIcons::FlyGroup group = Core::Components::Fx::FlyIcons::FlyGroup::FromCenter(icons);
    // Uses the bar's own icon as the one to spawn, so the sprite set just before is what flies.
    if (auto* icon = flyIcon.Get()) group.spawnIconOverride = Platform::Ref<Platform::RectTransform>(&icon->rectTransform());
    Platform::Task<void> ended = group.task;
    // The run itself is not awaited; the end of the flight is learned from the group's own task,
    // taken before the group is handed over.
    animator->RunItemsAnim(group).Forget(Platform::CancelReport::ignore);
    co_await ended;
}

// Hides the change of reward in a pulse: the container grows, shrinks to 0.2, is redrawn there,
// and grows back to its normal size. The redraw falls 0.2 + 0.4 = 0.6 seconds after the start.
void CascadeProgressBar::NextStepAnim(Platform::Transform* container, int32_t nextSlotId) {
    if (auto* particles = fx.Get()) {
        // Stopped first so that the effect restarts if it is still playing from the slot before.
        particles->Stop();
        particles->Play();
    }
    // With nothing to scale the new slot is drawn at once.
    if (!container) {
        if (ctl) UpdateProgressBar(ctl->currentCascade(), nextSlotId);
        return;
    }
    using Core::UI::Tweens::ScaleTo;
    const Platform::Ref<CascadeProgressBar> self(this);
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(container->gameObject());
    sequence.Append(ScaleTo(*container, 1.2f, 0.2f).SetEase(Platform::Ease::inOutQuint))
        .Append(ScaleTo(*container, 0.2f, 0.4f).SetEase(Platform::Ease::inQuint))
        .AppendCallback([self, nextSlotId] {
            // The cascade is fetched again at this point instead of being held through the tween,
            // and UpdateProgressBar does nothing if there is none by then.
            if (auto* bar = self.Get(); bar && bar->ctl) bar->UpdateProgressBar(bar->ctl->currentCascade(), nextSlotId);
        })
        .Append(ScaleTo(*container, 1.2f, 0.4f).SetEase(Platform::Ease::outQuint))
        .Append(ScaleTo(*container, 1.0f, 0.2f).SetEase(Platform::Ease::inQuint));
}

void CascadeProgressBar::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CascadeProgressBar>("CascadeProgressBar")
        .Field("progressSlider", &CascadeProgressBar::progressSlider)
        .Field("mainBtn", &CascadeProgressBar::mainBtn)
        .Field("mainBtnText", &CascadeProgressBar::mainBtnText)
        .Field("targetImage", &CascadeProgressBar::targetImage)
        .Field("rewardContainer", &CascadeProgressBar::rewardContainer)
        .Field("rewardImage", &CascadeProgressBar::rewardImage)
        .Field("rewardBlueFlag", &CascadeProgressBar::rewardBlueFlag)
        .Field("rewardCount", &CascadeProgressBar::rewardCount)
        .Field("tokenIconImage", &CascadeProgressBar::tokenIconImage)
        .Field("chest1Icon", &CascadeProgressBar::chest1Icon)
        .Field("chest2Icon", &CascadeProgressBar::chest2Icon)
        .Field("chest3Icon", &CascadeProgressBar::chest3Icon)
        .Field("fx", &CascadeProgressBar::fx)
        .Field("timer", &CascadeProgressBar::timer)
        .Field("flyGroupAnimator", &CascadeProgressBar::flyGroupAnimator)
        .Field("flyIcon", &CascadeProgressBar::flyIcon)
        .Field("tooltipAnchor", &CascadeProgressBar::tooltipAnchor);
}

}  // namespace View::Popups::Cascade
