/*
 * Announces the double win while its window runs. InitBindings builds the show and hide animations
 * from the popup's fields, and Init sets the texts, wires both buttons to HideAndClose and starts
 * the ticker. UpdateTimer and CheckWindow read the pass from the controller on each call. Nothing
 * is sold here, so unlike the discount popup it closes at the window's end without regard to a
 * claim.
 */
#include "ui/popups/seasonpass/offers/SeasonPassDoubleWinPopup.h"

#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"
#include "ui/popups/seasonpass/offers/WindowTicker.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreenAnimation.h"

namespace View::Popups::SeasonPass {

void SeasonPassDoubleWinPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassDoubleWinPopup>("SeasonPassDoubleWinPopup")
        .Extends<Core::UI::Pref::BasePopup>()
        .Field("bg", &SeasonPassDoubleWinPopup::bg)
        .Field("selfGroup", &SeasonPassDoubleWinPopup::selfGroup)
        .Field("contentSelfGroup", &SeasonPassDoubleWinPopup::contentSelfGroup)
        .Field("content", &SeasonPassDoubleWinPopup::content)
        .Field("header", &SeasonPassDoubleWinPopup::header)
        .Field("text", &SeasonPassDoubleWinPopup::text)
        .Field("description", &SeasonPassDoubleWinPopup::description)
        .Field("timer", &SeasonPassDoubleWinPopup::timer)
        .Field("continueBtn", &SeasonPassDoubleWinPopup::continueBtn)
        .Field("closeBtn", &SeasonPassDoubleWinPopup::closeBtn);
}

void SeasonPassDoubleWinPopup::InitBindings() {
    // An empty step: deactivating the object at the start is left to SetInitialState.
    initialState = [](BasePopup&) {};
    showAnim = SeasonPassScreenAnimation::ShowAnim(selfGroup, contentSelfGroup, content, bg, bgTargetColor, fadeDuration);
    // Unlike the show animation, this one isn't given the content's transform or the target
    // colour; it works on the two groups and the backdrop.
    hideAnim = SeasonPassScreenAnimation::HideAnim(selfGroup, contentSelfGroup, bg, fadeDuration);
}

void SeasonPassDoubleWinPopup::SetInitialState() {
    gameObject().SetActive(false);
    BasePopup::SetInitialState();
}

SeasonPassDoubleWinPopup& SeasonPassDoubleWinPopup::Init(Core::App& owner, Ctl& controller) {
    // Both pointers are borrowed. ctl is used without a null check in UpdateTimer and CheckWindow,
    // so Init must run before either.
    app = &owner;
    ctl = &controller;
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    SetUIOptions(std::move(options));
    using Core::Nls::TextId;
    // Sets the key and leaves the lookup to the label, whereas the continue button below gets its
    // text already resolved through GetText.
    const auto key = [](const Platform::Ref<Platform::Text>& label, const Core::Nls::TextId& id) {
        if (auto* t = label.Get()) t->key = std::string(id.key);
    };
    key(header, TextId::SeasonPassDoubleWinScreen_title);
    key(text, TextId::SeasonPassDoubleWinScreen_text);
    key(description, TextId::SeasonPassDoubleWinScreen_description);
    if (auto* button = continueBtn.Get()) {
        button->SetText(TextId::Universal_continue.GetText());
        subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    }
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    // Started once the labels and buttons are ready, since a window that is already over makes
    // CheckWindow close the popup.
    TickWindowEverySecond(*this).Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void SeasonPassDoubleWinPopup::UpdateTimer() {
    const auto& ah = ctl->ah();
    if (!ah || !ah->state) return;
    const auto& start = ah->state->seasonPass.values.doubleWinLastStartDate;
    // The start is optional; without one the label is left as it is.
    if (!start) return;
    if (auto* label = timer.Get()) {
        // The countdown is a literal string, so the label must not keep a localization key beside
        // it.
        label->key.clear();
        // For a start 47 h 55 min 57 s ago, 4 min 3 s of the 48 hours are left and the label reads
        // "04:03".
        label->SetText(CountdownText(*start + windowMillis, Core::Utils::ServerTime::GetTimeUnixMillis()));
    }
}

void SeasonPassDoubleWinPopup::CheckWindow() {
    const auto& ah = ctl->ah();
    // A missing pass or state counts as an ended window, so the popup also closes when the pass
    // goes away. The null checks stand first because the last test dereferences both. Closing goes
    // the same way as a click on either button.
    if (!ah || !ah->state || !ah->state->seasonPass.IsDoubleWinActive(Core::Utils::ServerTime::GetTimeUnixSeconds()))
        HideAndClose();
}

}  // namespace View::Popups::SeasonPass
