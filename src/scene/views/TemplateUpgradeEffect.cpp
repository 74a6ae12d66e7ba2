/*
 * Forwards each play to an UpgradeEntityEffect on the same object. Instances have to come from
 * Create, since it stores the effect that the play methods then use without a check; adding the
 * component alone leaves that reference empty.
 */
#include "scene/views/TemplateUpgradeEffect.h"

#include "platform/async/CompletionSource.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel {

UpgradeEffect& TemplateUpgradeEffect::Create(Platform::Transform* parent) {
    auto& effect = View::Components::Fx::UpgradeEntityEffect::Create(parent);
    auto* player = effect.gameObject().AddComponent<TemplateUpgradeEffect>();
    player->effect = &effect;
    return *player;
}

Platform::Task<void> TemplateUpgradeEffect::PlayAndDestroy(Config config, Platform::GameObject* oldObject,
                                                          Platform::SpriteRenderer* oldMask,
                                                          Platform::GameObject* newObject,
                                                          Platform::SpriteRenderer* newMask, bool useSmokeDisappear) {
    return effect->PlayAndDestroy(config, oldObject, oldMask, newObject, newMask, useSmokeDisappear);
}

Platform::Task<void> TemplateUpgradeEffect::PlayAndDestroy(Config config, Platform::GameObject* newObject,
                                                          Platform::SpriteRenderer* newMask, bool useSmokeDisappear) {
    return effect->PlayAndDestroy(config, newObject, newMask, useSmokeDisappear);
}

Platform::Task<void> TemplateUpgradeEffect::PlayAndDestroy(Config config, Platform::SpriteRenderer* newMask) {
    // A null picture is caught here because this call passes the picture on by dereferencing it.
    // The task returned instead is already complete, so a caller awaiting it has nothing to wait
    // for.
    if (newMask) return effect->PlayAndDestroy(config, *newMask);
    Platform::CompletionSource<void> none;
    none.TrySetResult();
    return none.task();
}

}  // namespace World::Hotel
