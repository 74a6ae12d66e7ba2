#pragma once
// The running side of a skeleton component (scene or interface): the skeleton, its
// animation state and the time scale. Prepare builds the skeleton from the data once;
// Advance moves the tracks by scaled frame time and poses the skeleton.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimationState.h"
#include "platform/animation/SkeletonData.h"

namespace Platform {

class SkeletonPlayer {
public:
    std::shared_ptr<const SkeletonData> skeletonData;
    std::string initialSkinName;
    float timeScale = 1;

    // Builds the skeleton and its state when missing (or when forced): setup pose,
    // initial skin. Throws SkeletonDataError without data.
    void Prepare(bool overwrite = false) {
        if (!skeleton || overwrite) Build();
    }
    bool IsValid() const { return skeleton.has_value(); }
    // The skeleton when prepared, else null; posed as the tracks stand now.
    const Skeleton* prepared() const {
        PoseIfPending();
        return skeleton ? &*skeleton : nullptr;
    }

    Skeleton& GetSkeleton();
    // The skeleton with its bones posed as the tracks stand now, for a bone's place: its
    // slots (attachments, colours) take their keys when the whole skeleton is next read.
    const Skeleton& PosedBones();
    // One bone (by index in the skeleton's data) posed as the tracks stand now: while
    // the skeleton waits for its pose, only that bone and those above it are worked out,
    // the same numbers as the whole pose gives them.
    Bone PosedBone(int index);
    // The data the skeleton was built from (prepared when missing), read without posing.
    const SkeletonData& preparedData() {
        Prepare();
        return skeleton->data();
    }
    SkeletonAnimationState& GetState();
    TrackEntry& SetAnimation(int track, std::string_view animationName, bool loop);

    // Advances the tracks by `seconds` times the time scale; the skeleton takes the pose
    // when it is next read (drawn, or a bone followed), so a figure nobody looks at this
    // frame costs no posing. Once
    // an animator drives the pose (DriveByAnimator), the animator's time is the tracks'
    // time and Advance only poses; a clip the skeleton lacks leaves the pose as it is.
    void Advance(float seconds);
    void DriveByAnimator(const std::string& clip, float time, bool loop);
    // DriveByAnimator when the animator drives it in this clip already (all it would do
    // is take the time); false, and nothing done, otherwise.
    bool FollowAnimator(const std::string& clip, float time, bool loop);

private:
    void Build();
    void Pose() { bonesPending = slotsPending = true; }
    void PoseIfPending() const;
    void PoseBonesIfPending() const;

    bool drivenByAnimator = false;
    mutable bool bonesPending = false;
    mutable bool slotsPending = false;
    // Mutable for the pose taken on reading: the pose follows from the tracks alone.
    mutable std::optional<Skeleton> skeleton;
    std::optional<SkeletonAnimationState> state;
    // The bone last posed alone and those above it, the root first (empty when a parent
    // comes after its child: the whole skeleton is posed then), each bone's place in it
    // by index (-1 outside), and their pose.
    const SkeletonData* chainData = nullptr;
    int chainOf = -1;
    std::vector<int> chain, chainPlace;
    std::vector<Bone> chainPose;
};

}  // namespace Platform
