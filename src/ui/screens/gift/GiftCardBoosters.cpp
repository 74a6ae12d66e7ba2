/*
 * Switches a token card between three booster pictures and turns the chosen one between its idle
 * and animated objects. SetBooster picks the picture and keeps it in currentBooster, which
 * SetBoosterAnimation then acts on, so a booster has to be set before its animation has any
 * effect.
 */
#include "ui/screens/gift/GiftCardBoosters.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace View::Screen::Gift {

using Model::Players::PlayerItemId;

void GiftCardBooster::SetAnimatedState(bool isAnimated) {
    // The two objects are switched as opposites, and a missing one is passed over.
    if (auto* idle = idleObj.Get()) idle->SetActive(!isAnimated);
    if (auto* animated = animatedObj.Get()) animated->SetActive(isAnimated);
}

void GiftCardBooster::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GiftCardBooster>("GiftCardBooster")
        .Field("idleObj", &GiftCardBooster::idleObj)
        .Field("animatedObj", &GiftCardBooster::animatedObj);
}

void GiftCardBoostersCollection::SetBooster(PlayerItemId booster) {
    // All three go off first, so a change from time to money does not leave two pictures showing.
    for (auto* each : {speedBooster.Get(), timeBooster.Get(), moneyBooster.Get()})
        if (each) each->gameObject().SetActive(false);
    Platform::Ref<GiftCardBooster> shown;
    switch (booster) {
        case PlayerItemId::timeBooster:
        // A booster and its token share one picture.
        case PlayerItemId::timeBoosterToken: shown = timeBooster; break;
        case PlayerItemId::speedBooster:
        case PlayerItemId::speedBoosterToken: shown = speedBooster; break;
        case PlayerItemId::moneyBooster:
        case PlayerItemId::moneyBoosterToken: shown = moneyBooster; break;
        default: return;
    }
    if (auto* each = shown.Get()) each->gameObject().SetActive(true);
    currentBooster = shown;
}

void GiftCardBoostersCollection::SetBoosterAnimation(bool isAnimated) {
    // Without a current booster this does nothing.
    if (auto* current = currentBooster.Get()) current->SetAnimatedState(isAnimated);
}

void GiftCardBoostersCollection::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GiftCardBoostersCollection>("GiftCardBoostersCollection")
        .Field("speedBooster", &GiftCardBoostersCollection::speedBooster)
        .Field("timeBooster", &GiftCardBoostersCollection::timeBooster)
        .Field("moneyBooster", &GiftCardBoostersCollection::moneyBooster);
}

}  // namespace View::Screen::Gift
