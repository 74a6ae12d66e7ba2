#pragma once
// The view of a show stage: the bubble with which the stage asks Zidudi for the next
// show, the show playing (the animator's "show_num", 0 for none) and, from tier 1 on,
// its audience, which applauds. Zidudi steps out in front of it once she has opened
// a show.

#include <cstdint>
#include <optional>
#include <vector>

#include "level/planning/model/guests/GuestTimer.h"
#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ShowObj : public CommonEntityObj {
public:
    // The bubble over the stage: the request's patience and the show it asks for.
    struct ZidudiOrder {
        Model::Director::GuestTimer timer;
        int32_t showNum = 0;
    };

    Platform::Ref<Platform::Transform> stepOutPoint;
    Platform::Ref<Platform::Transform> orderPoint;
    // Set in the scene: the ordinary shows are 1 to maxShowNum; the last show of a
    // level is finalShowNum.
    int32_t maxShowNum = 3;
    int32_t finalShowNum = 4;
    Platform::Ref<Platform::GameObject> audienceContainer;
    std::vector<Platform::Ref<Platform::Animator>> audienceAnimators;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> audienceMasks;

    // --- Shown now
    std::optional<ZidudiOrder> zidudiOrder;
    int32_t showNum = 0;   // 0: no show
    int32_t applause = 0;  // how often the audience applauded
    bool loseReasonHighlight = false;

    // Also tells the tutorial that the stage asks for a show.
    void CreateZidudiOrder(const Model::Director::GuestTimer& timer, int32_t show);
    // Without a bubble nothing changes.
    void ResetZidudiTimer(const Model::Director::GuestTimer& timer) {
        if (zidudiOrder) zidudiOrder->timer = timer;
    }
    void ClearZidudiOrder() { zidudiOrder.reset(); }
    void SetShowNum(int32_t value);
    // Every audience animator's "Applause".
    void ApplauseAnim();
    void SetLoseReasonHighlightElementActive(bool active) { loseReasonHighlight = active; }
    void SetTier(int tier) override;
    void PauseAnimations(bool pause) override;
    void ResetState() override;
    // One new effect per audience mask, each on its mask alone, all at once.
    Platform::Task<void> RunUpgradeAudienceEffect(const UpgradeEffectFactory& effectFactory);
};

}  // namespace World::Hotel::Entities
