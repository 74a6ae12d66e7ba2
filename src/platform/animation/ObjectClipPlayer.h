#pragma once
// Shows an animator's current clip on plain objects: the clip of that name from its
// ObjectClips, sampled at the animator's state time (wrapped when the state loops,
// held at the end otherwise). A clip name it lacks leaves the objects as they are; a
// curve whose path names no object is skipped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorClipTarget.h"
#include "platform/animation/ObjectClips.h"
#include "platform/scene/Component.h"
#include "platform/scene/Quaternion.h"

namespace Platform {

class ObjectClipPlayer : public Component, public AnimatorClipTarget {
public:
    ObjectClipPlayer() = default;
    explicit ObjectClipPlayer(std::shared_ptr<const ObjectClips> clips) : clips(std::move(clips)) {}

    std::shared_ptr<const ObjectClips> clips;
    // Authored in scene files: the clips by resource path, loaded at Awake when none
    // are set.
    std::string clipsAsset;

    void ApplyAnimatorClip(const std::string& clip, float time, bool loop) override;
    bool HoldsAnimatorClip(const std::string& clip, float time, bool loop) const override;
    // The hierarchy below its object, and the objects its clip sets. An animator that
    // holds its clip sees `clips` set anew once it updates again.
    bool WatchedWhileHeld(HoldWatches& out) const override;

protected:
    void Awake() override;

private:
    // The clip shown last and the objects its curves name, found again when the clip,
    // the clips or the hierarchy below its object (Transform::hierarchyVersion) changed.
    void Resolve(const ObjectClip& clip);
    // Sets what each curve names to its value at `t` (seconds into the clip).
    void ShowCurves(const ObjectClip& clip, float t);
    std::shared_ptr<const ObjectClips> resolvedClips;  // held: the clip below points into it
    std::string resolvedName;
    const ObjectClip* resolvedClip = nullptr;
    std::vector<Transform*> resolvedTargets;  // by curve; null where none is found
    std::uint64_t resolvedVersion = 0;
    // By curve of the clip: the value it sets once the clip stands still (its one key, or
    // its value at the end of a clip that does not loop), and that value as a rotation.
    std::vector<float> stillValues;
    std::vector<Quaternion> stillRotations;
    bool constantClip = false;  // every curve has one key: the same at any time
    // The clip's values at `time` are those it stands still at.
    bool StandsStillAt(float time, bool loop) const;
    // Each object the clip names shows the values it stands still at: showing it again
    // would change nothing.
    bool ShownAsItStands() const;
    bool CompareShown() const;  // ShownAsItStands, value by value
    // A yes of ShownAsItStands, kept while the targets' changes (Transform::changeCount,
    // summed) and the hierarchy are the same.
    std::uint64_t TargetChanges() const;
    mutable bool shownKnown = false;
    mutable std::uint64_t shownChanges = 0;
    mutable std::uint64_t shownVersion = 0;
};

}  // namespace Platform
