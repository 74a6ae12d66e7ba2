#pragma once
// What an animator drives: a component on the animator's object that shows the
// current state's clip at the state's time (a skeleton's animation, a sprite's frames).

#include <string>
#include <vector>

namespace Platform {

class Transform;

class AnimatorClipTarget {
public:
    virtual ~AnimatorClipTarget() = default;
    // `time` is seconds into the clip since the state was entered (at the state's
    // speed); a looping clip wraps it.
    virtual void ApplyAnimatorClip(const std::string& clip, float time, bool loop) = 0;
    // Showing `clip` at `time` now would change nothing (a clip it lacks, or one whose
    // values at that time are what its objects show as they stand), so the animator may
    // leave the call out.
    virtual bool HoldsAnimatorClip(const std::string& /*clip*/, float /*time*/, bool /*loop*/) const { return false; }
    // When showing `clip` at `time` now would only take the time (the clip it shows
    // already, whose pose is worked out when read), takes it and says yes, so the animator
    // may leave out the rest of ApplyAnimatorClip; else does nothing and says no. A target
    // that said yes may then be shown the same clip at the same time, in a whole update.
    virtual bool FollowAnimatorClip(const std::string& /*clip*/, float /*time*/, bool /*loop*/) { return false; }
    // What could turn a yes of HoldsAnimatorClip, for the same clip at a later time, into
    // a no: a change of these transforms' placement or active flag, or of the hierarchy
    // at or below those. False when something else could, and the animator keeps
    // updating while the clip holds.
    struct HoldWatches {
        std::vector<const Transform*> placed;
        std::vector<const Transform*> hierarchies;
    };
    virtual bool WatchedWhileHeld(HoldWatches& /*out*/) const { return false; }
};

}  // namespace Platform
