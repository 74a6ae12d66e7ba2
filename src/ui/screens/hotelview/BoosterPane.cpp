/*
 * Shows how many of one booster the player owns and passes taps on through its own signal. Init
 * fixes the booster, draws the current amount and subscribes to the tap and to item changes, which
 * redraw through UpdateCount. What a tap does is left to the subscribers of onClick.
 */
#include "ui/screens/hotelview/BoosterPane.h"

#include <string>

#include "common/App.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Components {

void BoosterPane::Init(Core::Main& owner, Model::Players::PlayerItemId boosterId) {
    main = &owner;
    // Set before the first count and the subscription, as both compare or look up by it.
    booster = boosterId;
    const Model::Players::Player* player = main->app().player();
    UpdateCount(player ? player->items.GetAmount(booster) : 0);
    if (auto* button = rootClickable.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { onClick.Invoke(); }));
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::ItemChangedEvent>(
        gameObject(), [this](const Model::GameEvents::Events::ItemChangedEvent& ev) {
            if (ev.itemId == booster) UpdateCount(ev.amount);
        });
}

// The count and the plus sign are exclusive: 3 shows "3" and hides the sign, 0 hides the number
// and shows the sign.
void BoosterPane::UpdateCount(int32_t n) {
    if (auto* text = countTxt.Get()) {
        text->key.clear();
        text->SetText(std::to_string(n));
        text->gameObject().SetActive(n != 0);
    }
    if (auto* add = addIcon.Get()) add->SetActive(n == 0);
}

void BoosterPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BoosterPane>("BoosterPane")
        .Field("rootClickable", &BoosterPane::rootClickable)
        .Field("countTxt", &BoosterPane::countTxt)
        .Field("addIcon", &BoosterPane::addIcon);
}

}  // namespace View::Components
