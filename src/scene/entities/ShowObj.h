#pragma once
// The view of a show stage; Zidudi steps out in front of it to start a show. From
// tier 1 on it has an audience that applauds; the stage's animator hears the show
// number ("show_num", 0 for none).

#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ShowObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> stepOutPoint;
    Platform::Ref<Platform::Transform> orderPoint;
    int maxShowNum = 3;
    int finalShowNum = 4;
    Platform::Ref<Platform::GameObject> audienceContainer;
    std::vector<Platform::Ref<Platform::Animator>> audienceAnimators;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> audienceMasks;
    // The show shown now.
    int showNum = 0;

    void SetShowNum(int value);
    // Every audience animator's "Applause".
    void ApplauseAnim();
    void SetTier(int tier) override;
    void PauseAnimations(bool pause) override;
    void ResetState() override;
    // One new effect per audience mask, each on its mask alone, all at once.
    Platform::Task<void> RunUpgradeAudienceEffect(const UpgradeEffectFactory& effectFactory);
};

}  // namespace World::Hotel::Entities
