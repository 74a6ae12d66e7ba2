#pragma once
// The view of a show stage: the bubble with which the stage asks Zidudi for the
// next show, the show playing and its audience. Zidudi steps out in front of it
// once she has opened a show.

#include <cstdint>
#include <optional>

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
    // Set in the scene: the ordinary shows are 1 to maxShowNum; the last show of a
    // level is finalShowNum.
    int32_t maxShowNum = 3;
    int32_t finalShowNum = 4;

    // --- Shown now
    std::optional<ZidudiOrder> zidudiOrder;
    int32_t showNum = 0;  // 0: no show
    int32_t applause = 0;  // how often the audience applauded
    bool loseReasonHighlight = false;

    // Also tells the tutorial that the stage asks for a show.
    void CreateZidudiOrder(const Model::Director::GuestTimer& timer, int32_t show);
    // Without a bubble nothing changes.
    void ResetZidudiTimer(const Model::Director::GuestTimer& timer) {
        if (zidudiOrder) zidudiOrder->timer = timer;
    }
    void ClearZidudiOrder() { zidudiOrder.reset(); }
    void SetShowNum(int32_t value) { showNum = value; }
    void ApplauseAnim() { ++applause; }
    void SetLoseReasonHighlightElementActive(bool active) { loseReasonHighlight = active; }
    void ResetState() {
        SetWorking(false);
        ClearZidudiOrder();
        SetLoseReasonHighlightElementActive(false);
        SetShowNum(0);
    }
};

}  // namespace World::Hotel::Entities
