#include "platform/animation/SkeletonPlayer.h"

namespace Platform {

void SkeletonPlayer::Prepare(bool overwrite) {
    if (skeleton && !overwrite) return;
    if (!skeletonData) throw SkeletonDataError("the skeleton component has no skeleton data");
    skeleton.emplace(skeletonData);
    state.emplace(skeletonData);
    bonesPending = slotsPending = false;
    if (!initialSkinName.empty()) skeleton->SetSkin(initialSkinName);
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
}

Skeleton& SkeletonPlayer::GetSkeleton() {
    Prepare();
    PoseIfPending();
    return *skeleton;
}

const Skeleton& SkeletonPlayer::PosedBones() {
    Prepare();
    PoseBonesIfPending();
    return *skeleton;
}

SkeletonAnimationState& SkeletonPlayer::GetState() {
    Prepare();
    return *state;
}

TrackEntry& SkeletonPlayer::SetAnimation(int track, std::string_view animationName, bool loop) {
    TrackEntry& entry = GetState().SetAnimation(track, animationName, loop);
    skeleton->SetSlotsToSetupPose();  // keys of the animation before do not linger
    Pose();
    return entry;
}

void SkeletonPlayer::Advance(float seconds) {
    if (!skeleton) return;
    state->timeScale = timeScale;
    if (!drivenByAnimator) state->Update(seconds);
    Pose();
}

void SkeletonPlayer::DriveByAnimator(const std::string& clip, float time, bool loop) {
    drivenByAnimator = true;
    SkeletonAnimationState& s = GetState();
    TrackEntry* entry = s.GetCurrent(0);
    if (!entry || entry->animationName() != clip || entry->loop != loop) {
        if (!skeletonData->FindAnimation(clip)) return;  // a clip for other targets of the animator
        entry = &s.SetAnimation(0, clip, loop);
        skeleton->SetSlotsToSetupPose();
    }
    entry->trackTime = time;
    Pose();
}

void SkeletonPlayer::PoseBonesIfPending() const {
    if (!bonesPending || !skeleton) return;
    bonesPending = false;
    skeleton->SetBonesToSetupPose();
    state->ApplyBones(*skeleton);
    skeleton->UpdateWorldTransform();
}

void SkeletonPlayer::PoseIfPending() const {
    PoseBonesIfPending();
    if (!slotsPending || !skeleton) return;
    slotsPending = false;
    state->ApplySlots(*skeleton);
}

}  // namespace Platform
