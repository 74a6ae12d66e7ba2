#pragma once
// The animations playing on a skeleton, one per track (track 0 first; a higher track
// overrides what a lower one set). Update advances every track by the time times
// `timeScale` and the track's own scale; Apply poses the skeleton from the setup pose.
// A looping track wraps; a track that does not loop holds its last pose and counts as
// complete.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/reactive/Signal.h"

namespace Platform {

struct TrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1;

    const std::string& animationName() const { return animation->name; }
    bool IsComplete() const { return !loop && trackTime >= animation->duration; }
};

// Poses the skeleton with an animation at a time: bone rotation and translation are
// added to the setup pose, scale multiplies it; slot keys set attachments and colours.
void ApplySkeletonAnimation(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop);
// The two halves of it, which do not touch each other's parts of the skeleton.
void ApplySkeletonBones(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop);
void ApplySkeletonSlots(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop);

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}

    float timeScale = 1;

    // Starts the animation on the track from its beginning; throws SkeletonDataError
    // for an unknown name.
    TrackEntry& SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;
    // Apply in two halves: the bones' pose, the slots' keys.
    void ApplyBones(Skeleton& skeleton) const;
    void ApplySlots(Skeleton& skeleton) const;
    // The bones' half for a few bones only: the skeleton's bone i, when `placeOf[i]` is
    // k >= 0, stands as `bones[k]` in its setup pose and takes the keys it would take.
    void ApplyBones(std::span<Bone> bones, std::span<const int> placeOf) const;

    // Raised after Update for a track that has just completed a play (each loop, or the
    // one end of a non-looping track).
    const Signal<const TrackEntry&>& complete() const { return completeSignal; }

private:
    std::shared_ptr<const SkeletonData> data;
    std::vector<std::optional<TrackEntry>> tracks;
    Signal<const TrackEntry&> completeSignal;
};

}  // namespace Platform
