/*
 * Works with two scores: real, read from the controller, and visual, the one shown in the cloud,
 * which lags behind until the gain has been flown in. UpdateState rereads both every second and
 * lowers visual at once if real has dropped below it. MaybePlayAction animates the gap upwards and
 * then stores the new visual score in the controller, from which the next refresh reads it. Init
 * must come first, since both scores come from the controller.
 */
#include "ui/popups/goldkitty/GoldKittyIconBtn.h"

#include <string>

#include "events/goldkitty/GoldKittyCtl.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/goldkitty/KittyTimeLeft.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

namespace View::Popups::GoldKitty {
namespace {

// Passed as the maximum rotation of the flying gem icons.
constexpr float iconRotation = 45;

// The cloud switches between a keyed text and literal numbers, so the key is cleared before a
// literal is written.
void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

}  // namespace

void GoldKittyIconBtn::Init(Core::App& owner, Core::AppModule::Happenings::GoldKitty::GoldKittyCtl& controller) {
    // ctl doubles as the initialised flag. GameGoldKittyViews calls Init on each lookup, and a
    // second pass would add another click handler and timer loop.
    if (ctl) return;
    app = &owner;
    ctl = &controller;
    if (auto* button = rootBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (ctl) ctl->OnIconBtnClick();
        }));
    if (auto* counter = flyGroupAnimator.Get()) {
        // Asks for one item per point gained: a gain of 7 gives 7.
        counter->itemsFromDelta = [](int value) { return value; };
        // As the animator's number changes, the cloud follows it; the controller hears of the new
        // score only at the end of MaybePlayAction.
        Platform::ObjectSubscriptions::Bind(*this, counter->number.SubscribeChanges([this](const int& shown) {
            visual = shown;
            SetRewardText();
        }));
    }
    UpdateState();
    RefreshEverySecond().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> GoldKittyIconBtn::RefreshEverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<GoldKittyIconBtn> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        if (!self) co_return;
        UpdateState();
    }
}

void GoldKittyIconBtn::UpdateState() {
    if (!ctl) return;
    real = ctl->currentScoreAmount();
    visual = ctl->visualScoreAmount();
    // With real 0 and visual 120 both become 0, and the controller is told so that the next tick
    // does not read 120 again. With real 150 and visual 120 the gap of 30 is left for
    // MaybePlayAction.
    if (real < visual) {
        visual = real;
        ctl->SetVisualScoreAmount(real);
    }
    SetRewardText();
    UpdateTimer();
}

void GoldKittyIconBtn::UpdateTimer() { SetText(timerTxt.Get(), ctl ? KittyTimeLeft(*ctl) : std::string()); }

void GoldKittyIconBtn::SetRewardText() {
    if (!ctl) return;
    Platform::Text* text = cloudTxt.Get();
    if (!text) return;
    // With a maximum goal of 100, a visual score of 99 shows the gem and 99, while 100 shows the
    // full text. A negative score shows nothing.
    if (visual < ctl->maxGoal()) {
        SetText(text, visual < 0 ? std::string() : TextSprites::gem + std::to_string(visual));
    } else {
        text->key = Core::Nls::TextId::Happening_piggy_iconFull.key;
    }
}

Platform::Task<void> GoldKittyIconBtn::MaybePlayAction() {
    UpdateState();
    // After UpdateState visual is never above real, so a difference here is a gain.
    if (!ctl || real == visual) co_return;
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<GoldKittyIconBtn> self(this);
    co_await Platform::Delay(actionDelay, token);
    if (!self) co_return;
    // Read after the delay, because a tick may have raised real meanwhile. It is then held fixed,
    // so points that arrive during the flight are left for a later call.
    const int32_t target = real;
    if (auto* counter = flyGroupAnimator.Get()) {
        using Core::Components::Fx::FlyIcons::FlyGroup;
        // For a target of 150 and a visual score of 120 the group has 30 points and carries 120 as
        // its number.
        FlyGroup group(target - visual, FlyGroup::CreateTemporaryCenterObject());
        group.numberOverride = visual;
        group.maxRotation = iconRotation;
        co_await counter->RunItemsAnim(group);
    }
    if (!self) co_return;
    // Also reached without an animator, in which case the score simply jumps to the target.
    visual = target;
    if (ctl) ctl->SetVisualScoreAmount(target);
    SetRewardText();
}

void GoldKittyIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GoldKittyIconBtn>("GoldKittyIconBtn")
        .Field("rootBtn", &GoldKittyIconBtn::rootBtn)
        .Field("cloudTxt", &GoldKittyIconBtn::cloudTxt)
        .Field("timerTxt", &GoldKittyIconBtn::timerTxt)
        .Field("flyGroupAnimator", &GoldKittyIconBtn::flyGroupAnimator);
}

}  // namespace View::Popups::GoldKitty
