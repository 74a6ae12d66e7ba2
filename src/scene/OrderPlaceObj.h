#pragma once
// A seat where a guest orders without having a room there, with the points from
// which Zev serves it and its tap target.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/views/ClickableObj.h"

namespace Model::Game {
class Game;
class OrderPlaceCtl;
}  // namespace Model::Game

namespace World::Hotel {

class OrderPlaceObj : public Platform::Component {
public:
    Platform::Ref<ClickableObj> clickableBox;  // may be empty
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> leftDeliveryPoint;
    Platform::Ref<Platform::Transform> rightDeliveryPoint;
    // Where the attention circle plays; the seat itself without one.
    Platform::Ref<Platform::Transform> attentionContainer;
    // Attention circles played, for what is shown.
    int attentionCircles = 0;

    void PlayAttentionCircleAnim();

    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }

    // The level takes the seat's taps for as long as its handlers live: each fires
    // OrderPlaceClickedEvent with the controller.
    void Init(Model::Game::Game& game, Model::Game::OrderPlaceCtl& ctl);
    // The level resets its seats; the seat itself keeps nothing to reset.
    void ResetState() {}

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    Platform::Vector3 leftDeliveryPos() const { return leftDeliveryPoint->position(); }
    Platform::Vector3 rightDeliveryPos() const { return rightDeliveryPoint->position(); }

private:
    int32_t placeId = 0;
};

}  // namespace World::Hotel
