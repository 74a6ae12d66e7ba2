#include "platform/animation/ObjectClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform {

void ObjectClipPlayer::Awake() {
    if (!clips && !clipsAsset.empty()) clips = ObjectClips::Load(clipsAsset);
}

void ObjectClipPlayer::Resolve(const ObjectClip& clip) {
    resolvedTargets.clear();
    for (const ObjectClipCurve& curve : clip.curves)
        resolvedTargets.push_back(curve.path.empty() ? &transform() : transform().Find(curve.path));
    resolvedVersion = transform().hierarchyVersion();
}

void ObjectClipPlayer::ApplyAnimatorClip(const std::string& clipName, float time, bool loop) {
    if (clips != resolvedClips || clipName != resolvedName) {
        resolvedClips = clips;
        resolvedName = clipName;
        resolvedClip = clips ? clips->Find(clipName) : nullptr;
        resolvedTargets.clear();
    }
    const ObjectClip* clip = resolvedClip;
    if (!clip) return;
    const Transform& self = transform();
    float t = time;
    if (clip->duration > 0) t = loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration);
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        const ObjectClipCurve& curve = clip->curves[i];
        // Showing a curve may change the hierarchy (an object switched on or off).
        if (resolvedTargets.size() != clip->curves.size() || resolvedVersion != self.hierarchyVersion())
            Resolve(*clip);
        Transform* target = resolvedTargets[i];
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
                if (target != &self) target->gameObject().SetActive(v >= 0.5f);
                break;
        }
    }
}

}  // namespace Platform
