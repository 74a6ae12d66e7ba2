/*
 * Shows the running offer's countdown on a button, refreshed about once a second by Update from
 * the moment Init has stored the app; until then Update does nothing.
 */
#include "ui/screens/wardrobe/WardrobePromoIconBtn.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/Time.h"
#include "ui/screens/wardrobe/WardrobeOfferTimer.h"

namespace View::Screen::Wardrobe {

void WardrobePromoIconBtn::Init(Core::App& owner, std::function<void()> onClick) {
    app = &owner;
    if (auto* button = mainBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([onClick = std::move(onClick)] {
            if (onClick) onClick();
        }));
    TimerTick();
    untilTick = 1;
}

void WardrobePromoIconBtn::Update() {
    if (!app) return;
    untilTick -= Platform::Time::unscaledDeltaTime();
    if (untilTick > 0) return;
    // Adding a second instead of assigning one keeps the overshoot: a frame that ends at -0.02
    // gives 0.98, so the ticks do not drift.
    untilTick += 1;
    TimerTick();
}

void WardrobePromoIconBtn::TimerTick() {
    if (auto* button = mainBtn.Get(); button && app) button->SetText(WardrobeOfferTimerText(*app));
}

void WardrobePromoIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobePromoIconBtn>("WardrobePromoIconBtn").Field("mainBtn", &WardrobePromoIconBtn::mainBtn);
}

}  // namespace View::Screen::Wardrobe
