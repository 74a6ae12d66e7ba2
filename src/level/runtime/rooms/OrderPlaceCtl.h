#pragma once
// The live state of an order place, where a side guest sits and orders.

#include <cstdint>

#include "level/planning/actions/OrderPlaceState.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "scene/OrderPlaceObj.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class Game;

class OrderPlaceCtl final : public Platform::Object {
public:
    using OrderPlaceState = Model::Director::OrderPlaceState;

    OrderPlaceCtl(Game& game, int32_t id, World::Hotel::OrderPlaceObj& view) : game(game), id_(id), obj(view) {}

    int32_t id() const { return id_; }
    OrderPlaceState state() const { return state_; }
    Guest::GuestCtl* guest() const { return guest_; }

    void SetOccupied(Guest::GuestCtl* guest) {
        state_ = OrderPlaceState::occupied;
        guest_ = guest;
    }
    void SetGuestOrder() { state_ = OrderPlaceState::guestOrder; }
    // The side guest keeps its seat: only the view is reset.
    void Reset() { obj->attentionCircles = 0; }
    void PlayAttentionCircleAnim() { obj->PlayAttentionCircleAnim(); }

    Game& game;

private:
    int32_t id_;
    OrderPlaceState state_ = OrderPlaceState::clean;
    Guest::GuestCtl* guest_ = nullptr;
    Platform::Ref<World::Hotel::OrderPlaceObj> obj;
};

}  // namespace Model::Game
