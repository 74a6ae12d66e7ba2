#pragma once
// The bubble over a guest with the item Zev must bring and the order's patience ring.
// It pops up, can change its item or restart its ring, and shrinks away and goes.

#include "common/ItemId.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {
class OrderTimer;
}

namespace View::SceneUI::Orders {

class GuestZevOrder : public Platform::Component {
public:
    static constexpr const char* rightTemplate = "SceneUI/Orders/GuestZevOrder";
    static constexpr const char* leftTemplate = "SceneUI/Orders/GuestZevOrderLeft";
    static constexpr float appearDuration = 0.15f;
    static constexpr float hideDuration = 0.15f;

    // --- Set in the template
    Platform::Ref<Platform::Transform> orderContainer;  // the scaled root
    Platform::Ref<Timers::OrderTimer> orderTimer;
    Platform::Ref<Platform::Transform> orderItemContainer;
    Platform::Ref<Platform::Transform> likePos;
    Platform::Ref<Platform::Transform> coinsPos;

    // --- Run time
    Platform::Ref<Model::Game::Game> game;
    Platform::Sequence seq;
    Model::Director::ItemId itemId{};  // the item shown

    void Init(Model::Game::Game& level, const Model::Director::GuestTimer& timer, Model::Director::ItemId item);
    void SetItemId(Model::Director::ItemId item);
    void AppearAnim();
    void ResetTimer(const Model::Director::GuestTimer& timer);
    void HideAndDestroyAnim();

protected:
    void Awake() override;
};

}  // namespace View::SceneUI::Orders
