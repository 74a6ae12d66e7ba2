#pragma once
// A skeleton in the scene: played directly (SetAnimation on a track, time scale) or
// driven by an Animator on the same object, and drawn as one quad per shown slot, in
// slot order, in the renderer's sorting layer and order at the object's depth.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorClipTarget.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Material;

class SkeletonAnimation final : public Renderer, public AnimatorClipTarget {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string initialSkin = {});

    SkeletonPlayer player;
    // Authored in scene files: the skeleton by resource path (used when no data is
    // given), the skin, and the animation started on track 0 at Awake.
    std::string skeletonDataAsset;
    std::string initialSkinName;
    std::string animationName;
    bool loop = true;
    // Drawn with this material instead of the plain sprite (null: none).
    const Material* customMaterialOverride = nullptr;

    float timeScale() const { return player.timeScale; }
    void SetTimeScale(float value) { player.timeScale = value; }
    Skeleton& skeleton() { return player.GetSkeleton(); }
    // Posed in its bones only: where a bone is now (SkeletonPlayer::PosedBones).
    const Skeleton& posedBones() { return player.PosedBones(); }
    SkeletonAnimationState& state() { return player.GetState(); }
    TrackEntry& SetAnimation(int track, std::string_view animationName, bool loop) {
        return player.SetAnimation(track, animationName, loop);
    }
    // Builds the skeleton now (the setup pose) instead of at first use.
    void Prepare(bool overwrite = false) { player.Prepare(overwrite); }

    void ApplyAnimatorClip(const std::string& clip, float time, bool loop) override;
    bool FollowAnimatorClip(const std::string& clip, float time, bool loop) override {
        return player.FollowAnimator(clip, time, loop);
    }
    void CollectDraws(std::vector<DrawItem>& out) const override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Platform
