/*
 * Keeps what a station shows in step with the calls made on it: the tier object, the animator's
 * flag, the attention circles and the pause. Awake gives it the idle look and ties it to the
 * level's pause event. Choosing a tier and playing an upgrade both go through HotelObjTools with
 * the same tier list.
 */
#include "scene/entities/CommonEntityObj.h"

#include "foundation/engine/PauseUtils.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/views/HotelObjTools.h"

namespace World::Hotel::Entities {

namespace {
const int32_t workingId = Platform::Animator::StringToHash("working");
}

// ResetState is virtual, so a derived view's own reset runs here; an override must therefore work
// before that view's Init has set anything.
void CommonEntityObj::Awake() {
    ResetState();
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { PauseAnimations(ev.pause); });
}

void CommonEntityObj::ResetState() { SetWorking(false); }

void CommonEntityObj::SetTier(int tier) {
    shownTier = tier;
    HotelObjTools::SelectTier(tiers, tier);
}

// An empty or absent mask entry falls back to the tier object's own sprite: with two masks and
// four tiers, tier 3 takes the renderer of tiers[3].
Platform::SpriteRenderer* CommonEntityObj::MaskOf(int tier) const {
    if (tier < 0) return nullptr;
    if (size_t(tier) < upgradeMasks.size() && upgradeMasks[size_t(tier)]) return upgradeMasks[size_t(tier)].Get();
    if (size_t(tier) < tiers.size() && tiers[size_t(tier)]) return tiers[size_t(tier)]->GetComponent<Platform::SpriteRenderer>();
    return nullptr;
}

void CommonEntityObj::SetWorking(bool value) {
    working = value;
    if (Platform::Animator* a = animator.Get()) a->SetBool(workingId, value);
}

void CommonEntityObj::PlayAttentionCircleAt(Platform::Transform* container) {
    ++attentionCircles;
    View::SceneUI::AttentionCircle::AnimateAndDestroy(container ? *container : transform());
}

void CommonEntityObj::PauseAnimations(bool pause) { ::Core::Utils::PauseUtils::PauseAll(pause, gameObject()); }

Platform::Task<void> CommonEntityObj::RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier) {
    return HotelObjTools::RunUpgradeEffect(effect, upgradeEntityEffectConfig, tiers, upgradeMasks, fromTier, toTier);
}

}  // namespace World::Hotel::Entities
