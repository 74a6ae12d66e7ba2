/*
 * Creates a ring from its template, grows and fades it in one sequence, and destroys its object
 * when the sequence completes. Without a circle renderer the mark's own transform is scaled and
 * nothing fades.
 */
#include "scene/ui/marks/AttentionCircle.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/PieceMotion.h"

namespace View::SceneUI {

void AttentionCircle::Awake() {
    // The search includes inactive children.
    if (!circle) circle = GetComponentInChildren<Platform::SpriteRenderer>(true);
    PieceMotion::FollowLevelPause(gameObject());
}

AttentionCircle& AttentionCircle::AnimateAndDestroy(Platform::Transform& attentionContainer) {
    auto& mark = World::Hotel::SceneTemplates::Create<AttentionCircle>(templatePath, &attentionContainer);
    Platform::Sequence seq = PieceMotion::Sequence(mark.gameObject(), nullptr);
    Platform::Transform& target = mark.circle ? mark.circle->transform() : mark.transform();
    // The target size is relative to the scale set in the template: 1.5 grows to 3.
    seq.Append(PieceMotion::Scale(target, target.localScale() * scale, animationTime).SetEase(Platform::Ease::outCubic));
    if (mark.circle) seq.Join(PieceMotion::Fade(*mark.circle, 0, animationTime).SetEase(Platform::Ease::inQuad));
    Platform::Ref<Platform::GameObject> self(mark.gameObject());
    // Captures a Ref, which is tested first in case the object is already gone.
    seq.OnComplete([self] {
        if (self) Platform::GameObject::Destroy(self.Get());
    });
    return mark;
}

}  // namespace View::SceneUI
