/*
 * Passes taps on a seat to the event bus and plays the attention circle over it.
 */
#include "scene/OrderPlaceObj.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "scene/ui/marks/AttentionCircle.h"

namespace World::Hotel {

using Model::GameEvents::Events::OrderPlaceClickedEvent;

void OrderPlaceObj::Init(Model::Game::Game& game, Model::Game::OrderPlaceCtl& ctl) {
    if (!clickableBox) return;
    // The reference is tested at each tap, so a tap fires nothing once the controller reference is
    // empty.
    game.AddHandler(*clickableBox, [place = Platform::Ref<Model::Game::OrderPlaceCtl>(&ctl)] {
        if (place) Model::GameEvents::GameEvents<OrderPlaceClickedEvent>::Fire(OrderPlaceClickedEvent(place));
    });
}

void OrderPlaceObj::PlayAttentionCircleAnim() {
    // Counted per call, before the animation starts, so it never falls when a circle ends.
    ++attentionCircles;
    View::SceneUI::AttentionCircle::AnimateAndDestroy(attentionContainer ? *attentionContainer : transform());
}

}  // namespace World::Hotel
