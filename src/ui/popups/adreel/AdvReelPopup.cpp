/*
 * Runs the ad reel from opening to reward. Init fills the views and starts a loop that, once a
 * second, works the popup's state out again from the player's advReel record, the clock and the ad
 * service. A press on the watch button goes through WatchAdv, AfterWatchAd, FillSlider,
 * PlaySlotTaken and ApplyRewards in that order. The slot is saved in AfterWatchAd, so the later
 * steps only animate, except that a chest's contents are claimed in ApplyRewards. While that chain
 * runs, afterWatchAnimNow blocks a second watch and closing is disabled; the step that ends the
 * chain must undo both.
 */
#include "ui/popups/adreel/AdvReelPopup.h"

#include <algorithm>
#include <chrono>

#include "common/App.h"
#include "common/Constants.h"
#include "common/PlayerItemId.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/adreel/AdvReelSlot.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"

namespace View::Popups::AdvReel {
namespace {

using Core::Commands::Main::RewardType;
using Model::Players::PlayerItemId;

// Kept in 64 bits so that products with the reel's durations stay exact: 597 hours in milliseconds
// already exceed the range of a 32-bit int.
constexpr int64_t minuteMillis = 60'000;
constexpr int64_t hourMillis = 60 * minuteMillis;

Core::Utils::DateTimeOffset Now() { return Core::Utils::ServerTime::GetUtcNow(); }

// Takes the time by value, so the start stored in the player's record is not moved when its end is
// worked out.
Core::Utils::DateTimeOffset PlusMillis(Core::Utils::DateTimeOffset at, int64_t millis) {
    at.unixMillis += millis;
    return at;
}

// The callback makes the text empty where the formatter falls back on it, and CooldownTimerTick
// tests for that empty text.
std::string TimerText(Core::Utils::DateTimeOffset end) {
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(Now(), end, [] { return std::string(); });
}

}  // namespace

// Registers the slot and indicator kinds too, since the popup's fields refer to them; a caller
// needs only this one call.
void AdvReelPopup::Register(Platform::ComponentRegistry& registry) {
    AdvReelSlot::Register(registry);
    AdvReelSliderIndicator::Register(registry);
    registry.Add<AdvReelPopup>("AdvReelPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("header", &AdvReelPopup::header)
        .Field("timer", &AdvReelPopup::timer)
        .Field("watchAdDescription", &AdvReelPopup::watchAdDescription)
        .Field("noBtnDescription", &AdvReelPopup::noBtnDescription)
        .Field("slots", &AdvReelPopup::slots)
        .Field("indicators", &AdvReelPopup::indicators)
        .Field("scrollContent", &AdvReelPopup::scrollContent)
        .Field("slider", &AdvReelPopup::slider)
        .Field("watchBtnText", &AdvReelPopup::watchBtnText)
        .Field("closeBtn", &AdvReelPopup::closeBtn)
        .Field("gemsPane", &AdvReelPopup::gemsPane)
        .Field("coinsPane", &AdvReelPopup::coinsPane);
}

// RegisterSystemPopups runs for each popup created, so it has to stand repeated calls.
AdvReelPopup& AdvReelPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<AdvReelPopup>();
}

// The order matters: FillSlots needs app and datas, and UpdateSlider(true) needs the state that
// UpdateState has just chosen, as a finished reel shows a full bar. The reel may already be over,
// in which case UpdateState starts closing the popup from here.
void AdvReelPopup::Init(Core::App& owner, AdvReelPopupHost given, std::vector<SlotData> slotDatas) {
    app = &owner;
    host = std::move(given);
    datas = std::move(slotDatas);
    afterWatchAnimNow = false;
    advReelPopupState = AdvReelPopupState::loading;
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = watchBtnText.Get())
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { WatchAdv(); }); });
    if (auto* pane = gemsPane.Get())
        if (auto* gems = pane->GetComponent<View::Components::GemsPane>()) gems->Init(owner);
    if (auto* pane = coinsPane.Get())
        if (auto* coins = pane->GetComponent<View::Components::CoinsPane>()) coins->Init(owner);
    FillSlots();
    UpdateState();
    UpdateSlider(true);
    if (host.isCurrentSlotSkipped && host.isCurrentSlotSkipped()) ApplySkippedRewards();
    UpdateContentPosition(false).Forget(Platform::CancelReport::ignore);
    UpdateTimer();
    RepeatEverySecond().Forget(Platform::CancelReport::ignore);
    Initialized();
}

// Serves both as the index of the slot to take next and as the number of slots taken: 3 means that
// slots 0, 1 and 2 are gone. Without an app or player it is 0.
int32_t AdvReelPopup::currentSlotId() const { return app && app->player() ? app->player()->advReel.currentSlotId : 0; }

// No start means no pause. With a 10-minute pause, a difference of 600000 ms still counts and
// 600001 ms does not. A start later than nowMillis gives a negative difference and counts as a
// pause too.
bool AdvReelPopup::IsCooldown(const std::optional<int64_t>& cooldownStartMillis, int64_t nowMillis) {
    return cooldownStartMillis && nowMillis - *cooldownStartMillis <= Core::Constants::advReelMinutesCooldown * minuteMillis;
}

// The popup can be destroyed or begin closing during the delay, so both are tested again before
// its members are touched. Once closing begins the loop ends and is not started again.
Platform::Task<void> AdvReelPopup::RepeatEverySecond() {
    const Platform::Ref<AdvReelPopup> self(this);
    auto token = gameObject().DestroyToken();
    while (self && !self->IsFinishingOrFinished()) {
        co_await Platform::Delay(1.0f, token);
        if (!self || self->IsFinishingOrFinished()) break;
        self->UpdateTimer();
        self->UpdateState();
    }
}

// True when the reel's window has run out, with the end itself counted as out. It also starts the
// closing, so UpdateState must return at once on true. A reel with no activation time never
// expires here.
bool AdvReelPopup::MaybeClosePopup() {
    const auto& reel = app->player()->advReel;
    if (!reel.lastActivation) return false;
    if (reel.lastActivation->unixMillis + Core::Constants::advReelHoursDuration * hourMillis > Now().unixMillis) return false;
    advReelPopupState = AdvReelPopupState::finished;
    if (!IsFinishingOrFinished()) HideAndClose();
    return true;
}

void AdvReelPopup::UpdateState() {
    if (!app || !app->player() || IsFinishingOrFinished()) return;
    if (MaybeClosePopup()) return;
    const auto& reel = app->player()->advReel;
    const std::optional<int64_t> cooldown =
        reel.lastCooldown ? std::optional<int64_t>(reel.lastCooldown->unixMillis) : std::nullopt;
    // The order of the tests sets the priority. A full reel wins over a pause, so no countdown
    // follows the last slot; a pause wins over the animation, so the countdown appears while the
    // slot just taken is still being played. With 5 slots, a current slot of 5 is finished. An
    // empty list is finished at once.
    if (currentSlotId() >= static_cast<int32_t>(datas.size()))
        advReelPopupState = AdvReelPopupState::finished;
    else if (IsCooldown(cooldown, Now().unixMillis))
        advReelPopupState = AdvReelPopupState::cooldown;
    else if (afterWatchAnimNow)
        advReelPopupState = AdvReelPopupState::afterWatchAnim;
    else if (app->adsService && app->adsService->IsRewardedVideoPreloaded())
        advReelPopupState = AdvReelPopupState::loaded;
    else
        advReelPopupState = AdvReelPopupState::loading;
    UpdateTextsAndBtn();
}

void AdvReelPopup::UpdateTextsAndBtn() {
    using Core::Nls::TextId;
    if (auto* t = header.Get()) t->SetText(TextId::AdvReelPopup_title.GetText());
    auto describe = [this](std::string above, std::string without) {
        if (auto* t = watchAdDescription.Get()) t->SetText(std::move(above));
        if (auto* t = noBtnDescription.Get()) t->SetText(std::move(without));
    };
    // A hidden button keeps its old label and interactable flag; both are set again when a state
    // shows it.
    auto button = [this](bool shown, std::string label, bool interactable) {
        auto* b = watchBtnText.Get();
        if (!b) return;
        b->gameObject().SetActive(shown);
        if (!shown) return;
        b->SetText(std::move(label));
        b->SetInteractable(interactable);
    };
    switch (advReelPopupState) {
        case AdvReelPopupState::loaded:
            describe(TextId::AdvReelPopup_watchAdv.GetText(), "");
            button(true, TextId::AdvWatchPopup_watchBtn.GetText(), true);
            break;
        case AdvReelPopupState::loading:
            describe(TextId::AdvReelPopup_loadingAdv.GetText(), "");
            button(true, TextId::Universal_loading.GetText(), false);
            break;
        case AdvReelPopupState::afterWatchAnim:
            // The texts are those of the loaded state, with the button disabled. The update each
            // second therefore cannot enable the button again while an advert or its animation is
            // running.
            describe(TextId::AdvReelPopup_watchAdv.GetText(), "");
            button(true, TextId::AdvWatchPopup_watchBtn.GetText(), false);
            break;
        case AdvReelPopupState::cooldown:
            describe("", "");
            button(false, "", false);
            // Has to come after describe, which has just cleared the label that the countdown is
            // written to.
            CooldownTimerTick();
            break;
        case AdvReelPopupState::finished:
            describe("", TextId::AdvReelPopup_getAllRewards.GetText());
            button(false, "", false);
            break;
    }
}

void AdvReelPopup::UpdateTimer() {
    if (!app || !app->player()) return;
    const auto& reel = app->player()->advReel;
    if (!reel.lastActivation) return;
    if (auto* t = timer.Get())
        t->SetText(TimerText(PlusMillis(*reel.lastActivation, Core::Constants::advReelHoursDuration * hourMillis)));
}

void AdvReelPopup::CooldownTimerTick() {
    const auto& reel = app->player()->advReel;
    if (!reel.lastCooldown) return;
    const std::string left = TimerText(PlusMillis(*reel.lastCooldown, Core::Constants::advReelMinutesCooldown * minuteMillis));
    // An empty time blanks the line instead of showing the cooldown sentence with no time in it.
    if (auto* t = noBtnDescription.Get()) t->SetText(left.empty() ? "" : Core::Nls::TextId::AdvReelPopup_cooldown.GetText(left));
}

// Covers both ways out that Init binds to OnCloseClick, the close button and the dark veil behind
// the popup. Disabling only one would leave the other open during an advert.
void AdvReelPopup::EnableClosing(bool enabled) {
    if (auto* button = closeBtn.Get()) button->SetEnabled(enabled);
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) veil->SetEnabled(enabled);
}

void AdvReelPopup::WatchAdv() {
    if (IsFinishingOrFinished() || afterWatchAnimNow || !app || !app->adsService) return;
    if (auto* b = watchBtnText.Get()) b->SetInteractable(false);
    EnableClosing(false);
    // Set before the advert is requested, so that a further press returns at the guard above and
    // AfterWatchAd finds the flag set however soon the result comes.
    afterWatchAnimNow = true;
    const Platform::Ref<AdvReelPopup> self(this);
    // The callback holds a Ref and not a bare this, because the popup may be gone by the time the
    // advert ends; the result is then dropped.
    app->adsService->ShowRewardedVideo(Core::AppModule::AdRewardType::watchPopupReward, [self](bool isSuccess) {
        if (AdvReelPopup* popup = self.Get()) popup->RunGuarded([popup, isSuccess] { popup->AfterWatchAd(isSuccess); });
    });
}

void AdvReelPopup::AfterWatchAd(bool isSuccess) {
    if (!isSuccess) {
        EnableClosing(true);
        // The flag is cleared before UpdateState, which would otherwise choose afterWatchAnim
        // again and leave the button disabled after a failed advert.
        afterWatchAnimNow = false;
        UpdateState();
        return;
    }
    const int32_t slot = currentSlotId();
    if (slot < 0 || slot >= static_cast<int32_t>(datas.size())) {
        // The reel was already full: nothing to take.
        EnableClosing(true);
        afterWatchAnimNow = false;
        UpdateState();
        return;
    }
    // Kept for ApplyRewards, which runs after the animations, when currentSlotId() no longer
    // points at this slot.
    currentData = datas[static_cast<size_t>(slot)];
    // The slot, its gems or coins and the pause after a chest are saved together before
    // anything moves: a stop during the animation loses nothing.
    const bool chest = currentData->type == AdvReelSlotType::chest;
    std::vector<Model::Rewards::Reward> rewards;
    // A chest adds nothing to this list; its booster is claimed later through
    // CollectAdvReelGiftCommand. A slot without a count is still taken, but credits nothing.
    if (!chest && currentData->count)
        rewards.emplace_back(currentData->type == AdvReelSlotType::coins ? PlayerItemId::rewardCoin : PlayerItemId::gem,
                             *currentData->count);
    const auto& chests = Core::Constants::advReelCooldownSlotsId;
    std::optional<Core::Utils::DateTimeOffset> cooldown;
    // The constant lists slots by number from 1, while slot is an index from 0: index 4 is looked
    // up as 5.
    if (std::find(chests.begin(), chests.end(), slot + 1) != chests.end()) cooldown = Now();
    Core::Commands::Main::TakeAdvReelSlotCommand take(slot, chest, std::move(rewards), cooldown);
    // Must run before the three calls below. They read currentSlotId(), which has moved past the
    // taken slot by then, so the slot to animate is found at currentSlotId() - 1.
    app->commands->ExecuteOrFail(take);
    UpdateState();
    FillSlider();
    UpdateContentPosition(true).Forget(Platform::CancelReport::ignore);
}

// The first step is shorter than the others. Slot 1 gives 0.038; slot 3 gives 0.0488 * 2 + 0.038 =
// 0.1356, with 0.0488 as the step that led there.
std::pair<float, float> AdvReelPopup::GetNewSliderPosition(int32_t slot) {
    if (slot == 1) return {advReelSliderFirstStep, advReelSliderFirstStep};
    return {advReelSliderStep * static_cast<float>(slot - 1) + advReelSliderFirstStep, advReelSliderStep};
}

void AdvReelPopup::UpdateSlider(bool init) {
    auto* s = slider.Get();
    if (!s) return;
    // Only an opening popup jumps to 1 for a finished reel. After a watched slot the bar stays at
    // its computed position, so that FillSlider can still animate the rest of the way.
    s->SetValueWithoutNotify(init && advReelPopupState == AdvReelPopupState::finished
                                 ? 1.0f
                                 : GetNewSliderPosition(currentSlotId()).first);
}

// Moves the bar to the new slot and then starts PlaySlotTaken. The reward step hangs on this
// chain, so a missing slider calls done directly; otherwise the slot's reward would never be
// played and closing would stay disabled.
void AdvReelPopup::FillSlider() {
    // Named copies: clang 14 cannot capture a structured binding.
    const auto next = GetNewSliderPosition(currentSlotId());
    const float position = next.first, step = next.second;
    const Platform::Ref<AdvReelPopup> self(this);
    auto done = [self, position, step] {
        AdvReelPopup* popup = self.Get();
        if (!popup) return;
        popup->UpdateSlider(false);
        auto play = [self] {
            if (AdvReelPopup* p = self.Get()) p->PlaySlotTaken().Forget(Platform::CancelReport::ignore);
        };
        // When one more step would reach the end, the bar is run on to 1 first. Slot 19 stands at
        // 0.9164 and 0.9652 is below 1, so play starts at once; slot 20 stands at 0.9652 and 1.014
        // is not, so the second tween runs.
        if (position + step < 1.0f || !popup->slider) {
            play();
            return;
        }
        Platform::Ref<Platform::Slider> bar = popup->slider;
        Platform::Tween last = Platform::TweenManager::Main().To<float>(
            [bar] { return bar ? bar->value() : 1.0f; },
            [bar](float v) {
                if (bar) bar->SetValueWithoutNotify(v);
            },
            1.0f, 1.0f);
        last.OnComplete(play);
        Core::Utils::Engine::TweenKeeper::Add(popup->gameObject(), last);
    };
    Platform::Ref<Platform::Slider> bar = slider;
    if (!bar) {
        done();
        return;
    }
    Platform::Tween fill = Platform::TweenManager::Main().To<float>(
        [bar] { return bar ? bar->value() : 0.0f; },
        [bar](float v) {
            if (bar) bar->SetValueWithoutNotify(v);
        },
        position, 1.0f);
    fill.OnComplete(done);
    Core::Utils::Engine::TweenKeeper::Add(gameObject(), fill);
}

// Plays the indicator's change first, then the slot's opening, waiting for the length each
// animator reports. A missing view, an inactive animator or a length of 0 skips its wait, and the
// rewards still follow. The popup is tested again after the waits because it may have been
// destroyed meanwhile.
Platform::Task<void> AdvReelPopup::PlaySlotTaken() {
    const Platform::Ref<AdvReelPopup> self(this);
    auto token = gameObject().DestroyToken();
    const int32_t index = currentSlotId() - 1;
    if (index >= 0 && index < static_cast<int32_t>(indicators.size()))
        if (AdvReelSliderIndicator* indicator = indicators[static_cast<size_t>(index)].Get())
            if (const float wait = indicator->PlayChange(); wait > 0) co_await Platform::Delay(wait, token);
    if (!self) co_return;
    if (index >= 0 && index < static_cast<int32_t>(slots.size()))
        if (AdvReelSlot* slot = slots[static_cast<size_t>(index)].Get()) {
            if (auto* effect = slot->particle.Get()) effect->SetActive(false);
            if (auto* animator = slot->animator.Get(); animator && animator->gameObject().activeInHierarchy()) {
                animator->ResetTrigger(AdvReelSlot::initTrigger);
                animator->SetTrigger(AdvReelSlot::openTrigger);
                if (const float wait = animator->GetCurrentAnimatorStateInfo().length; wait > 0)
                    co_await Platform::Delay(wait, token);
            }
        }
    if (!self) co_return;
    self->RunGuarded([popup = self.Get()] { popup->ApplyRewards(); });
}

void AdvReelPopup::ApplyRewards() {
    if (!currentData) return;
    const SlotData data = *currentData;
    const int32_t slot = currentSlotId();
    // Gems and coins were credited in AfterWatchAd, so only the view is left to update and the
    // chain ends here. A chest ends it in claim instead.
    if (data.type != AdvReelSlotType::chest) {
        FlyReward(data);
        FillSlots();
        EnableClosing(true);
        afterWatchAnimNow = false;
        UpdateState();
        return;
    }
    AdvReelPopupHost::Rewards rewards;
    if (data.boosterInfo) rewards.emplace_back(data.boosterInfo->boosterId, data.boosterInfo->count);
    const Platform::Ref<AdvReelPopup> self(this);
    Core::App* owner = app;
    // The chest's booster and the count of chests handed out go in one command; a stop
    // before the claim leaves the chest to the controller's next pass.
    auto claim = [self, owner, rewards, slot] {
        Core::Commands::Main::CollectAdvReelGiftCommand collect(rewards, slot);
        owner->commands->CheckAndExecute(collect);
        if (AdvReelPopup* popup = self.Get()) {
            popup->EnableClosing(true);
            popup->afterWatchAnimNow = false;
            popup->UpdateState();
        }
    };
    // With a gift screen, closing stays disabled and afterWatchAnimNow stays set until claim runs.
    Core::UI::UITaskPtr gift = host.createGiftScreen ? host.createGiftScreen(rewards, claim) : nullptr;
    if (!gift) {
        claim();
        FillSlots();
        return;
    }
    // Subscribed before the gift screen is entered, so the slots are redrawn when the popup is
    // shown again after it.
    subscriptions += onShown.Subscribe([this] { FillSlots(); });
    GoIn(gift);
}

void AdvReelPopup::FlyReward(const SlotData& data) {
    if (!data.count) return;
    const int32_t n = *data.count;
    const bool coins = data.type == AdvReelSlotType::coins;
    const int32_t index = currentSlotId() - 1;
    AdvReelSlot* view = index >= 0 && index < static_cast<int32_t>(slots.size()) ? slots[static_cast<size_t>(index)].Get()
                                                                                 : nullptr;
    Platform::Transform* source = view && view->reward ? view->reward.Get() : nullptr;
    // Only the flight depends on the hub and on the slot's reward object. Without them nothing
    // flies, and the player's balance is unaffected.
    if (app->flyHub && source) {
        auto group = coins ? Core::Components::Fx::FlyIcons::FlyGroup::Coins(n, *source)
                           : Core::Components::Fx::FlyIcons::FlyGroup::Gems(n, *source);
        auto& connector = coins ? app->flyHub->coins : app->flyHub->gems;
        connector.TriggerAnim(group).Forget(Platform::CancelReport::ignore);
    }
}

// Hands out the slots before the current one, stopping at the end of the list if the current slot
// lies beyond it. A chest without a booster and a slot without a count are passed over.
void AdvReelPopup::ApplySkippedRewards() {
    const int32_t slot = currentSlotId();
    auto& commands = *app->commands;
    for (int32_t i = 0; i < slot && i < static_cast<int32_t>(datas.size()); ++i) {
        const SlotData& data = datas[static_cast<size_t>(i)];
        if (data.type == AdvReelSlotType::chest) {
            if (!data.boosterInfo) continue;
            // Read afresh for each chest, since the commands below change it. With 2 received, the
            // first command sets 3 and the second sets applied to 2, so one chest is outstanding
            // when the collect command runs.
            const int32_t received = app->player()->advReel.rewardsReceived;
            Core::Commands::Main::UpdateAdvReelReceivedRewardsCommand earn(received + 1);
            commands.ExecuteOrFail(earn);
            Core::Commands::Main::UpdateAdvReelAppliedRewardsCommand applied(received);
            commands.ExecuteOrFail(applied);
            Core::Commands::Main::CollectAdvReelGiftCommand collect(
                {Model::Rewards::Reward(data.boosterInfo->boosterId, data.boosterInfo->count)}, slot);
            commands.ExecuteOrFail(collect);
        } else if (data.count) {
            const auto item = data.type == AdvReelSlotType::coins ? PlayerItemId::rewardCoin : PlayerItemId::gem;
            Core::Commands::Main::RewardCommand reward(RewardType::advReelReward, Model::Rewards::Reward(item, *data.count),
                                                       std::nullopt, SlotRewardId(slot));
            commands.CheckAndExecute(reward);
        }
    }
    // Cleared after the loop, so that the next popup does not hand out the same slots again.
    if (host.clearCurrentSlotSkipped) host.clearCurrentSlotSkipped();
}

std::string AdvReelPopup::SlotRewardId(int32_t slot) { return std::to_string(slot); }

// With slots 200 apart, slot 5 gives 60 - 200 * 6 = -1140. Slot 0 gives -140, held at the start,
// -760; slot 21 gives -4340, held at the end, -4200.
float AdvReelPopup::ContentTargetX(float spacing, int32_t slot) {
    return std::clamp(60.0f - spacing * static_cast<float>(slot + 1), advReelScrollContentEndX, advReelScrollContentStartX);
}

Platform::Task<void> AdvReelPopup::UpdateContentPosition(bool smoothly) {
    const Platform::Ref<AdvReelPopup> self(this);
    // The slots' positions are read only after the frame's end, when the layout has had its chance
    // to place them; measured earlier, the spacing could be wrong. It comes from the first two
    // slots, so with fewer than two the strip stays where it is.
    co_await Platform::EndOfFrame(gameObject().DestroyToken());
    if (!self || !scrollContent || slots.size() < 2 || !slots[0] || !slots[1]) co_return;
    const float spacing = slots[1]->transform().localPosition().x - slots[0]->transform().localPosition().x;
    const float target = ContentTargetX(spacing, currentSlotId());
    Platform::Ref<Platform::RectTransform> content = scrollContent;
    const Platform::Vector3 at = content->localPosition();
    if (!smoothly) {
        content->SetLocalPosition({target, at.y, 0});
        co_return;
    }
    Platform::Canvas::ForceUpdateCanvases();
    Platform::Tween move = Platform::TweenManager::Main().To<float>(
        [content] { return content ? content->localPosition().x : 0.0f; },
        [content](float x) {
            if (content) content->SetLocalPosition({x, content->localPosition().y, content->localPosition().z});
        },
        target, 1.0f);
    move.OnComplete([] { Platform::Canvas::ForceUpdateCanvases(); });
    Core::Utils::Engine::TweenKeeper::Add(gameObject(), move);
}

// Also called after a slot is taken, to redraw the whole reel. With a current slot of 2, slots 0
// and 1 are received, 2 is current and the rest are not received. The lists of views may be
// shorter than datas; the surplus entries are not drawn.
void AdvReelPopup::FillSlots() {
    if (!app) return;
    const int32_t current = currentSlotId();
    for (size_t i = 0; i < datas.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const AdvReelSlotState slotState = index < current    ? AdvReelSlotState::received
                                           : index == current ? AdvReelSlotState::current
                                                              : AdvReelSlotState::notReceived;
        if (i < slots.size())
            if (AdvReelSlot* view = slots[i].Get()) view->Init(*app, slotState, datas[i].type, datas[i].count);
        if (i < indicators.size())
            if (AdvReelSliderIndicator* indicator = indicators[i].Get()) indicator->Init(slotState, index + 1);
    }
}

}  // namespace View::Popups::AdvReel
