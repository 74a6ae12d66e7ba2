#pragma once
// What an animator drives: a component on the animator's object that shows the
// current state's clip at the state's time (a skeleton's animation, a sprite's frames).

#include <string>

namespace Platform {

class AnimatorClipTarget {
public:
    virtual ~AnimatorClipTarget() = default;
    // `time` is seconds into the clip since the state was entered (at the state's
    // speed); a looping clip wraps it.
    virtual void ApplyAnimatorClip(const std::string& clip, float time, bool loop) = 0;
    // Showing `clip` again now, at any time, would change nothing (a clip it lacks, or
    // one that holds what it shows as it stands), so the animator may leave the call out.
    virtual bool HoldsAnimatorClip(const std::string& /*clip*/) const { return false; }
};

}  // namespace Platform
