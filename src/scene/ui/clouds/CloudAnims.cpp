/*
 * Plays a cloud's whole life as one sequence: grow, stay, shrink while fading, then destroy the
 * object. The caller only starts it and need not clean up.
 */
#include "scene/ui/clouds/CloudAnims.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "scene/ui/PieceMotion.h"

namespace View::SceneUI::Clouds {

void CloudAnims::AnimateAndDestroy(Platform::GameObject& cloud, std::optional<float> showDurationSec) {
    Platform::Transform& transform = cloud.transform();
    // Starts from nothing, since the first tween grows from the current scale to 1.
    transform.SetLocalScale({0, 0, 0});
    const auto sprites = cloud.GetComponentsInChildren<Platform::SpriteRenderer>(true);
    const auto graphics = cloud.GetComponentsInChildren<Platform::Graphic>(true);
    PieceMotion::FollowLevelPause(cloud);

    // With no game given the sequence starts at normal speed; the subscription above handles later
    // pause events.
    Platform::Sequence seq = PieceMotion::Sequence(cloud, nullptr);
    seq.Append(PieceMotion::Scale(transform, {1, 1, 1}, appearDuration).SetEase(Platform::Ease::outBack));
    seq.AppendInterval(showDurationSec.value_or(defaultShowDuration));
    seq.Append(PieceMotion::Scale(transform, {hideScale, hideScale, hideScale}, hideDuration).SetEase(Platform::Ease::inQuad));
    // Joined tweens run alongside the shrink appended just before, so they must stay after it.
    for (Platform::SpriteRenderer* sprite : sprites) seq.Join(PieceMotion::Fade(*sprite, 0, hideDuration));
    for (Platform::Graphic* graphic : graphics) seq.Join(PieceMotion::Fade(*graphic, 0, hideDuration));
    Platform::Ref<Platform::GameObject> self(cloud);
    seq.OnComplete([self] {
        if (self) Platform::GameObject::Destroy(self.Get());
    });
}

}  // namespace View::SceneUI::Clouds
