/*
 * Shows an item as a translucent picture that turns opaque on delivery and later shrinks away with
 * its object. Create runs Init before AppearAnim because Init finds the sprite that the animations
 * fade; without one they only scale. The animations share the seq handle, and each ends the
 * sequence before it, so that two never drive the same scale and opacity.
 */
#include "scene/ui/marks/LuggageForRoomIcon.h"

#include "foundation/core/log/Log.h"
#include "level/runtime/game/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/ItemIcons.h"
#include "scene/ui/PieceMotion.h"

namespace View::SceneUI {

namespace {
const std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create<LuggageForRoomIcon>();
}

void LuggageForRoomIcon::Awake() { PieceMotion::FollowLevelPause(gameObject()); }

LuggageForRoomIcon& LuggageForRoomIcon::Create(Model::Game::Game* level, Platform::Transform& container,
                                               Model::Director::ItemId item) {
    auto& icon = World::Hotel::SceneTemplates::Create<LuggageForRoomIcon>(templatePath, &container);
    icon.Init(level, item);
    icon.AppearAnim();
    return icon;
}

void LuggageForRoomIcon::Init(Model::Game::Game* level, Model::Director::ItemId item) {
    game = level;
    itemId = item;
    Platform::Transform& parent = itemContainer ? *itemContainer : transform();
    // Lets Init run again with another item without piling up pictures.
    ItemIcons::Clear(parent);
    Platform::GameObject& clone = ItemIcons::CloneSpritesTo(parent, level, item);
    itemSprite = clone.GetComponentInChildren<Platform::SpriteRenderer>(true);
    if (!itemSprite) {
        log->error("No itemSprite found after itemSprites.CloneSpritesTo");
        return;
    }
    if (itemMaterial) itemSprite->SetMaterial(*itemMaterial);
}

void LuggageForRoomIcon::AppearAnim() {
    Platform::Transform& container = itemContainer ? *itemContainer : transform();
    container.SetLocalScale({0, 0, 0});
    if (itemSprite) itemSprite->color.a = 0;
    // Stops an earlier sequence where it is. Jumping to its end would overwrite the zero scale and
    // opacity set just above as the starting point.
    seq.Kill(false);
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    seq.Append(PieceMotion::Scale(container, {1, 1, 1}, appearDuration).SetEase(Platform::Ease::outBack));
    if (itemSprite) seq.Join(PieceMotion::Fade(*itemSprite, ghostOpacity, appearDuration));
}

void LuggageForRoomIcon::DeliveredAnim() {
    // Completes the sequence instead of killing it: a delivery within the 0.15 s of appearing
    // would otherwise leave the icon stuck at a partial scale, since the new sequence only fades.
    seq.Complete();
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    if (itemSprite) seq.Append(PieceMotion::Fade(*itemSprite, 1, appearDuration));
}

void LuggageForRoomIcon::HideAndDestroyAnim() {
    Platform::Transform& container = itemContainer ? *itemContainer : transform();
    // Killing without completing lets the icon shrink from whatever size and opacity it has
    // reached.
    seq.Kill(false);
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    seq.Append(PieceMotion::Scale(container, {0, 0, 0}, hideDuration).SetEase(Platform::Ease::inBack));
    if (itemSprite) seq.Join(PieceMotion::Fade(*itemSprite, 0, hideDuration));
    // The callback tests a Ref, because the object may be destroyed before the sequence ends.
    Platform::Ref<Platform::GameObject> self(gameObject());
    seq.OnComplete([self] {
        if (self) Platform::GameObject::Destroy(self.Get());
    });
}

}  // namespace View::SceneUI
