#include "platform/animation/ObjectClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform {

void ObjectClipPlayer::Awake() {
    if (!clips && !clipsAsset.empty()) clips = ObjectClips::Load(clipsAsset);
}

void ObjectClipPlayer::ApplyAnimatorClip(const std::string& clipName, float time, bool loop) {
    const ObjectClip* clip = clips ? clips->Find(clipName) : nullptr;
    if (!clip) return;
    float t = time;
    if (clip->duration > 0) t = loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration);
    for (const ObjectClipCurve& curve : clip->curves) {
        Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
        if (!target) continue;
        float v = curve.Sample(t);
        Vector3 p = target->localPosition();
        Vector3 s = target->localScale();
        switch (curve.property) {
            case ObjectClipProperty::x: target->SetLocalPosition({v, p.y, p.z}); break;
            case ObjectClipProperty::y: target->SetLocalPosition({p.x, v, p.z}); break;
            case ObjectClipProperty::z: target->SetLocalPosition({p.x, p.y, v}); break;
            case ObjectClipProperty::rotation: target->SetLocalRotationZ(v); break;
            case ObjectClipProperty::scaleX: target->SetLocalScale({v, s.y, s.z}); break;
            case ObjectClipProperty::scaleY: target->SetLocalScale({s.x, v, s.z}); break;
            case ObjectClipProperty::anchoredX:
            case ObjectClipProperty::anchoredY:
                if (auto* rect = dynamic_cast<RectTransform*>(target)) {
                    const Vector2 a = rect->anchoredPosition();
                    rect->SetAnchoredPosition(curve.property == ObjectClipProperty::anchoredX ? Vector2{v, a.y}
                                                                                             : Vector2{a.x, v});
                }
                break;
            case ObjectClipProperty::active:
                // The player's own object stays on, or nothing would run it again.
                if (target != &transform()) target->gameObject().SetActive(v >= 0.5f);
                break;
        }
    }
}

}  // namespace Platform
