/*
 * Plays the bubble's life in order: Init binds the level, starts the ring and fills in the item,
 * AppearAnim pops it up, and HideAndDestroyAnim shrinks it and destroys the object. The later
 * calls work with the level that Init stores, so Init comes first. Both animations share one
 * sequence.
 */
#include "scene/ui/orders/GuestZevOrder.h"

#include "level/runtime/game/Game.h"
#include "platform/scene/GameObject.h"
#include "scene/ui/ItemIcons.h"
#include "scene/ui/PieceMotion.h"
#include "scene/ui/timers/OrderTimer.h"

namespace View::SceneUI::Orders {

void GuestZevOrder::Awake() { PieceMotion::FollowLevelPause(gameObject()); }

void GuestZevOrder::Init(Model::Game::Game& level, const Model::Director::GuestTimer& timer,
                         Model::Director::ItemId item) {
    // Stored before SetItemId, which reads it.
    game = &level;
    orderTimer->InitOrReset(level, timer);
    SetItemId(item);
}

void GuestZevOrder::SetItemId(Model::Director::ItemId item) {
    itemId = item;
    ItemIcons::Clear(*orderItemContainer);
    ItemIcons::CloneSpritesTo(*orderItemContainer, game.Get(), item);
}

void GuestZevOrder::AppearAnim() {
    orderContainer->SetLocalScale({0, 0, 0});
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    seq.Append(PieceMotion::Scale(*orderContainer, {1, 1, 1}, appearDuration).SetEase(Platform::Ease::outBack));
}

void GuestZevOrder::ResetTimer(const Model::Director::GuestTimer& timer) { orderTimer->InitOrReset(*game, timer); }

void GuestZevOrder::HideAndDestroyAnim() {
    // A pop-up still growing would pull at the same scale as the shrink below.
    seq.Kill(false);
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    seq.Append(PieceMotion::Scale(*orderContainer, {0, 0, 0}, hideDuration).SetEase(Platform::Ease::inBack));
    Platform::Ref<Platform::GameObject> self(gameObject());
    seq.OnComplete([self] {
        if (self) Platform::GameObject::Destroy(self.Get());
    });
}

}  // namespace View::SceneUI::Orders
