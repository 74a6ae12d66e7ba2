/*
 * Keeps the offer button's label counting down and passes its taps to the season pass controller.
 * Init stores the controller and fills the label, then Update calls TimerTick about once a second.
 * Until Init has run, Update does nothing.
 */
#include "ui/popups/seasonpass/offers/SeasonPassOfferIconBtn.h"

#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/Time.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"

namespace View::Popups::SeasonPass {

void SeasonPassOfferIconBtn::Init(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& controller) {
    ctl = &controller;
    // The flag keeps a repeated Init from adding a second handler, which would report one tap
    // twice.
    if (auto* button = mainBtn.Get(); button && !bound) {
        bound = true;
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (ctl) ctl->OnOfferIconBtnClick();
        }));
    }
    // Fills the label at once, then restarts the second, so a fresh button doesn't wait for its
    // first tick.
    TimerTick();
    untilTick = 1;
}

void SeasonPassOfferIconBtn::Update() {
    if (!ctl) return;
    untilTick -= Platform::Time::unscaledDeltaTime();
    if (untilTick > 0) return;
    // Adding 1 instead of setting 1 carries the overshoot over: with 0.02 left, a 0.05 s frame
    // gives -0.03, and the next tick is due in 0.97 s.
    untilTick += 1;
    TimerTick();
}

void SeasonPassOfferIconBtn::TimerTick() {
    auto* button = mainBtn.Get();
    if (!button || !ctl || !ctl->ah()) return;
    const auto end = OfferEndMillis(ctl->ah()->meta.get());
    if (end) button->SetText(CountdownText(*end, Core::Utils::ServerTime::GetTimeUnixMillis()));
}

void SeasonPassOfferIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassOfferIconBtn>("SeasonPassOfferIconBtn").Field("mainBtn", &SeasonPassOfferIconBtn::mainBtn);
}

}  // namespace View::Popups::SeasonPass
