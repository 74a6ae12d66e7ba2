/*
 * Builds a skeleton with its animation state and poses it lazily: a change to the tracks sets two
 * pending flags, and the methods that read the skeleton do the work. Bones and slots have separate
 * flags, so a reader of bone places can leave the slot keys for later. A pose starts from the
 * setup bones, takes the track keys, then works out world transforms.
 */
#include "platform/animation/SkeletonPlayer.h"

#include <algorithm>

namespace Platform {

void SkeletonPlayer::Build() {
    if (!skeletonData) throw SkeletonDataError("the skeleton component has no skeleton data");
    state.emplace(skeletonData);
    // The new skeleton is in its setup pose, so poses owed to the old one are dropped.
    bonesPending = slotsPending = false;
    try {
        skeleton.emplace(skeletonData, initialSkinName);  // in its setup pose
    } catch (const SkeletonDataError&) {
        // An unknown skin is told once: the skeleton is then used in the default skin.
        skeleton.emplace(skeletonData);
        // The skeleton now exists, so a later plain Prepare neither builds nor throws again.
        throw;
    }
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

// Returns a copy: from the skeleton when its bones are current, else from a root-to-bone chain
// kept for the last data and index asked for. The pending flag stays set on the chain path, as the
// skeleton itself is not touched.
Bone SkeletonPlayer::PosedBone(int index) {
    Prepare();
    const std::vector<Bone>& bones = skeleton->bones();
    if (!bonesPending) return bones[size_t(index)];
    if (chainData != &skeleton->data() || chainOf != index) {
        chain.clear();
        chainData = &skeleton->data();
        chainOf = index;
        for (int i = index; i >= 0; i = bones[size_t(i)].data->parent) {
            if (bones[size_t(i)].data->parent >= i) {  // posed after its child: the whole pose
                chain.clear();
                break;
            }
            chain.push_back(i);
        }
        // Bone 5 under 2 under 0 is collected as 5, 2, 0 and becomes 0, 2, 5; chainPlace then
        // holds 0, 1 and 2 at those indices and -1 elsewhere.
        std::reverse(chain.begin(), chain.end());
        chainPlace.assign(bones.size(), -1);
        for (size_t k = 0; k < chain.size(); ++k) chainPlace[size_t(chain[k])] = int(k);
        chainPose.resize(chain.size());
    }
    if (chain.empty()) {
        PoseBonesIfPending();
        return bones[size_t(index)];
    }
    // The chain still holds the values of the last call, so it restarts from the setup values
    // before taking keys.
    for (size_t k = 0; k < chain.size(); ++k) {
        Bone& b = chainPose[k];
        b.data = bones[size_t(chain[k])].data;
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
    state->ApplyBones(chainPose, chainPlace);
    // Parents come first, so each bone is placed from one already placed.
    for (size_t k = 0; k < chainPose.size(); ++k) Skeleton::PlaceBone(chainPose[k], k == 0 ? nullptr : &chainPose[k - 1]);
    return chainPose.back();
}

SkeletonAnimationState& SkeletonPlayer::GetState() {
    Prepare();
    return *state;
}

TrackEntry& SkeletonPlayer::SetAnimation(int track, std::string_view animationName, bool loop) {
    TrackEntry& entry = GetState().SetAnimation(track, animationName, loop);
    // Bones return to setup at each pose but slots do not, so a change of animation resets them
    // here.
    skeleton->SetSlotsToSetupPose();  // keys of the animation before do not linger
    Pose();
    return entry;
}

void SkeletonPlayer::Advance(float seconds) {
    if (!skeleton) return;
    state->timeScale = timeScale;
    // Under an animator the track time is set from outside, and an update here would move it as
    // well.
    if (!drivenByAnimator) state->Update(seconds);
    Pose();
}

void SkeletonPlayer::DriveByAnimator(const std::string& clip, float time, bool loop) {
    drivenByAnimator = true;
    SkeletonAnimationState& s = GetState();
    TrackEntry* entry = s.GetCurrent(0);
    // The track restarts only when the clip or its looping changes; otherwise only the time is
    // taken.
    if (!entry || entry->animationName() != clip || entry->loop != loop) {
        if (!skeletonData->FindAnimation(clip)) return;  // a clip for other targets of the animator
        entry = &s.SetAnimation(0, clip, loop);
        skeleton->SetSlotsToSetupPose();
    }
    entry->trackTime = time;
    Pose();
}

bool SkeletonPlayer::FollowAnimator(const std::string& clip, float time, bool loop) {
    if (!drivenByAnimator || !skeleton) return false;
    TrackEntry* entry = state->GetCurrent(0);
    if (!entry || entry->loop != loop || entry->animationName() != clip) return false;
    entry->trackTime = time;
    Pose();
    return true;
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
