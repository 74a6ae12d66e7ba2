#pragma once
// A skeleton shown in the interface: the same player as the scene's SkeletonAnimation
// (animations by name on tracks, time scale), drawn at its rect transform, with a
// texture that may replace the atlas page (a composited skin).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonPlayer.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Texture;
class Material;

class SkeletonGraphic final : public Renderer {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data, std::string initialSkin = {});

    SkeletonPlayer player;
    const Material* material = nullptr;

    float timeScale() const { return player.timeScale; }
    void SetTimeScale(float value) { player.timeScale = value; }
    Skeleton& skeleton() { return player.GetSkeleton(); }
    SkeletonAnimationState& state() { return player.GetState(); }
    TrackEntry& SetAnimation(int track, std::string_view animationName, bool loop) {
        return player.SetAnimation(track, animationName, loop);
    }
    void Prepare(bool overwrite = false) { player.Prepare(overwrite); }

    // Draws the regions from this texture (laid out as the atlas page) instead of the
    // sprite sheet; null goes back to the page.
    void OverrideTexture(const Texture* texture) { overrideTexture = texture; }
    const Texture* overriddenTexture() const { return overrideTexture; }

    void CollectDraws(std::vector<DrawItem>& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    const Texture* overrideTexture = nullptr;
};

}  // namespace Platform
