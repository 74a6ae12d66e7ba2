/*
 * Sets positions, rotations, scales, anchored positions and active flags of objects from the
 * curves of a named clip. ApplyAnimatorClip looks the clip up when the clips or the name change,
 * works out the time within it and lets ShowCurves set the values, with Resolve finding the target
 * objects again after a change of hierarchy. When the clip stands still and its targets already
 * show its values, the setting is skipped. That answer rests on change counts remembered from the
 * last full comparison, and HoldsAnimatorClip gives it to the animator without changing any
 * object.
 */
#include "platform/animation/ObjectClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform {

// Clips already set win over the asset path; with neither, `clips` stays null and showing a clip
// does nothing.
void ObjectClipPlayer::Awake() {
    if (!clips && !clipsAsset.empty()) clips = ObjectClips::Load(clipsAsset);
}

// Keeps one entry per curve, null included, so that targets, curves and still values share an
// index. An empty path means the player's own object. A remembered yes is dropped because it was
// found with the former targets.
void ObjectClipPlayer::Resolve(const ObjectClip& clip) {
    resolvedTargets.clear();
    for (const ObjectClipCurve& curve : clip.curves)
        resolvedTargets.push_back(curve.path.empty() ? &transform() : transform().Find(curve.path));
    resolvedVersion = transform().hierarchyVersion();
    shownKnown = false;
}

// Clips are compared by pointer and the name by text, so the lookup runs only on a change. An
// unknown name is remembered too, as a null clip, and is not searched for again on the next call.
void ObjectClipPlayer::ApplyAnimatorClip(const std::string& clipName, float time, bool loop) {
    if (clips != resolvedClips || clipName != resolvedName) {
        resolvedClips = clips;
        resolvedName = clipName;
        resolvedClip = clips ? clips->Find(clipName) : nullptr;
        // Emptied so that ShowCurves sees a size that differs from the curve count and calls
        // Resolve before using a target.
        resolvedTargets.clear();
        shownKnown = false;
        stillValues.clear();
        stillRotations.clear();
        constantClip = resolvedClip && std::all_of(resolvedClip->curves.begin(), resolvedClip->curves.end(),
                                                   [](const ObjectClipCurve& c) { return c.keys.size() == 1; });
        if (resolvedClip)
            for (const ObjectClipCurve& curve : resolvedClip->curves) {
                // As ShowCurves works it out at the end.
                const float v = curve.keys.size() == 1 ? curve.keys.front().second : curve.Sample(resolvedClip->duration);
                // Used only once the clip stands still. The end value is worked out for looping
                // clips too, but with more than one key those never stand still.
                stillValues.push_back(v);
                stillRotations.push_back(curve.property == ObjectClipProperty::rotation
                                             ? Quaternion::AngleAxis(v, {0, 0, 1})
                                             : Quaternion{});
            }
    }
    const ObjectClip* clip = resolvedClip;
    // Must come before StandsStillAt, which reads the clip's duration.
    if (!clip) return;
    if (StandsStillAt(time, loop) && ShownAsItStands()) return;
    float t = time;
    // With a duration of 2, time 5 gives 1 when looping and 2 when not. A duration of 0 leaves the
    // time as it is, since fmod by 0 would give NaN.
    if (clip->duration > 0) t = loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration);
    ShowCurves(*clip, t);
}

// Needs a resolved clip. With a duration of 2 and no loop, 1.9 gives false and 2 gives true; a
// clip of several keys and no duration never counts as still.
bool ObjectClipPlayer::StandsStillAt(float time, bool loop) const {
    // A clip that does not loop is shown at its end from its end on.
    return constantClip || (!loop && resolvedClip->duration > 0 && time >= resolvedClip->duration);
}

// The hierarchy version is compared before TargetChanges runs, because that follows the target
// pointers, which hold only while the version stays. If a count has moved, the values themselves
// decide.
bool ObjectClipPlayer::ShownAsItStands() const {
    // Each count only grows, so their sum stays only while each does.
    if (shownKnown && shownVersion == gameObject().transform().hierarchyVersion() && shownChanges == TargetChanges())
        return true;
    return CompareShown();
}

// Mirrors ShowCurves property by property without setting anything; a new property needs a case in
// both. A no records nothing, and an older yes cannot match again because the counts only grow.
bool ObjectClipPlayer::CompareShown() const {
    const Transform& self = gameObject().transform();
    const std::vector<ObjectClipCurve>& curves = resolvedClip->curves;
    // The targets found are alive while the hierarchy below stays.
    if (resolvedTargets.size() != curves.size() || resolvedVersion != self.hierarchyVersion()) return false;
    for (size_t i = 0; i < curves.size(); ++i) {
        const Transform* target = resolvedTargets[i];
        if (!target) continue;  // what showing it leaves alone
        const float v = stillValues[i];
        // Each as ShowCurves compares it before it sets it.
        switch (curves[i].property) {
            // With such a curve on a rect the answer is always no, so its clip is shown again each
            // time it is applied.
            case ObjectClipProperty::x:
            case ObjectClipProperty::y:
            case ObjectClipProperty::z: {
                // A rect's place is worked out from its parent's: set again, it may round otherwise.
                if (target->isRect()) return false;
                const Vector3 p = target->localPosition();
                // The vector ShowCurves would set: the other two coordinates come from the target
                // itself, so only this curve's own can differ.
                const Vector3 shown = curves[i].property == ObjectClipProperty::x   ? Vector3{v, p.y, p.z}
                                      : curves[i].property == ObjectClipProperty::y ? Vector3{p.x, v, p.z}
                                                                                    : Vector3{p.x, p.y, v};
                if (!(shown == p)) return false;
                break;
            }
            case ObjectClipProperty::rotation:
                if (!(stillRotations[i] == target->localRotation())) return false;
                break;
            case ObjectClipProperty::scaleX:
            case ObjectClipProperty::scaleY: {
                const Vector3 s = target->localScale();
                const Vector3 shown =
                    curves[i].property == ObjectClipProperty::scaleX ? Vector3{v, s.y, s.z} : Vector3{s.x, v, s.z};
                if (!(shown == s)) return false;
                break;
            }
            case ObjectClipProperty::anchoredX:
            case ObjectClipProperty::anchoredY:
                // On a target that is no rect the curve sets nothing, so there is nothing to
                // compare.
                if (auto* rect = dynamic_cast<const RectTransform*>(target)) {
                    const Vector2 a = rect->anchoredPosition();
                    const Vector2 shown = curves[i].property == ObjectClipProperty::anchoredX ? Vector2{v, a.y} : Vector2{a.x, v};
                    if (!(shown == a)) return false;
                }
                break;
            case ObjectClipProperty::active:
                // The player's own object is passed over, as ShowCurves never switches it.
                if (target != &self && target->gameObject().activeSelf() != (v >= 0.5f)) return false;
                break;
        }
    }
    // All curves agreed. The counts are taken now, so that a later change to a target or the
    // hierarchy makes them differ and brings on a new comparison.
    shownKnown = true;
    shownChanges = TargetChanges();
    shownVersion = self.hierarchyVersion();
    return true;
}

// Call only while the hierarchy version matches, as the targets are followed without a check. An
// object named by several curves is added several times, which does no harm because both sums
// compared are built alike.
std::uint64_t ObjectClipPlayer::TargetChanges() const {
    std::uint64_t sum = 0;
    for (const Transform* target : resolvedTargets)
        if (target) sum += target->changeCount();
    return sum;
}

// True when ApplyAnimatorClip with the same arguments would set nothing. New clips or another name
// give false, because only ApplyAnimatorClip looks the clip up. With no clip of that name there is
// nothing to show, hence true.
bool ObjectClipPlayer::HoldsAnimatorClip(const std::string& clipName, float time, bool loop) const {
    if (clips != resolvedClips || clipName != resolvedName) return false;
    return !resolvedClip || (StandsStillAt(time, loop) && ShownAsItStands());
}

// Hands out bare pointers, for the targets found last; curves without a target are left out, and
// an object named by two curves is listed twice.
bool ObjectClipPlayer::WatchedWhileHeld(HoldWatches& out) const {
    out.hierarchies.push_back(&transform());
    for (const Transform* target : resolvedTargets)
        if (target) out.placed.push_back(target);
    return true;
}

// Forgets the remembered yes first, since the values set below may differ from those it was about.
// It is found again by CompareShown on a later call.
void ObjectClipPlayer::ShowCurves(const ObjectClip& clip, float t) {
    shownKnown = false;
    const Transform& self = transform();
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const ObjectClipCurve& curve = clip.curves[i];
        // Showing a curve may change the hierarchy (an object switched on or off).
        if (resolvedTargets.size() != clip.curves.size() || resolvedVersion != self.hierarchyVersion())
            Resolve(clip);
        // Read from the list anew for each curve: a Resolve just above may have replaced it, and
        // pointers from before a hierarchy change may no longer hold.
        Transform* target = resolvedTargets[i];
        if (!target) continue;
        // A held value (one key) is the same at any time.
        const float v = curve.keys.size() == 1 ? curve.keys.front().second : curve.Sample(t);
        // Only what the curve sets is read: a rect's place is worked out from its parent's.
        switch (curve.property) {
            case ObjectClipProperty::x:
            case ObjectClipProperty::y:
            case ObjectClipProperty::z: {
                // The current position is read back for each curve, so an x curve and a y curve on
                // one object add up instead of undoing each other.
                const Vector3 p = target->localPosition();
                target->SetLocalPosition(curve.property == ObjectClipProperty::x   ? Vector3{v, p.y, p.z}
                                         : curve.property == ObjectClipProperty::y ? Vector3{p.x, v, p.z}
                                                                                   : Vector3{p.x, p.y, v});
                break;
            }
            case ObjectClipProperty::rotation: target->SetLocalRotationZ(v); break;
            case ObjectClipProperty::scaleX:
            case ObjectClipProperty::scaleY: {
                const Vector3 s = target->localScale();
                target->SetLocalScale(curve.property == ObjectClipProperty::scaleX ? Vector3{v, s.y, s.z}
                                                                                   : Vector3{s.x, v, s.z});
                break;
            }
            case ObjectClipProperty::anchoredX:
            case ObjectClipProperty::anchoredY:
                // Anchored curves apply to rects only; on a plain transform the cast gives null
                // and the curve is skipped.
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
