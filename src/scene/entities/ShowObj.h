#pragma once
// The view of a show stage: the bubble with which the stage asks Zidudi for the next
// show (the hotel's picture "showN" with the request's patience ring), the show
// playing (the animator's "show_num", 0 for none) and, from tier 1 on, its audience,
// which applauds. Zidudi steps out in front of it once she has opened a show.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/log/Log.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/tutorial/HighlightElementId.h"
#include "scene/ui/orders/GuestZidudiOrder.h"

namespace Model::Game {
class Game;
}

namespace World::Hotel::Entities {

class ShowObj : public CommonEntityObj {
public:
    static const std::shared_ptr<::Core::Utils::Log> log;

    Platform::Ref<Platform::Transform> stepOutPoint;
    // The parent of the request bubble.
    Platform::Ref<Platform::Transform> orderPoint;
    // Set in the scene: the ordinary shows are 1 to maxShowNum; the last show of a
    // level is finalShowNum.
    int32_t maxShowNum = 3;
    int32_t finalShowNum = 4;
    Platform::Ref<Platform::GameObject> audienceContainer;
    std::vector<Platform::Ref<Platform::Animator>> audienceAnimators;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> audienceMasks;
    // The mark a loss's highlight finds the stage by (loseLevelEntity): active only
    // while a show request timed out.
    Platform::Ref<View::Components::HighlightElementId> loseReasonHighlightElementId;

    // --- Shown now
    // The bubble with which the stage asks Zidudi for a show: its patience ring and
    // the hotel's picture of the show asked for.
    Platform::Ref<View::SceneUI::Orders::GuestZidudiOrder> zidudiOrder;
    int32_t showNum = 0;   // 0: no show
    int32_t applause = 0;  // how often the audience applauded
    bool loseReasonHighlight = false;

    // Replaces a bubble still shown; also tells the tutorial that the stage asks for
    // a show.
    void CreateZidudiOrder(Model::Game::Game& game, const Model::Director::GuestTimer& timer, int32_t show);
    // Without a bubble logs "zidudiOrder is null in ResetZidudiTimer" and changes nothing.
    void ResetZidudiTimer(const Model::Director::GuestTimer& timer);
    // The bubble hides and goes.
    void ClearZidudiOrder();
    // Where the like and the coins of an opened show fly from: the bubble's anchors,
    // else the order point.
    Platform::Transform& zidudiOrderLikePos();
    Platform::Transform& zidudiOrderCoinsPos();
    void SetShowNum(int32_t value);
    // Every audience animator's "Applause".
    void ApplauseAnim();
    void SetLoseReasonHighlightElementActive(bool active);
    void SetTier(int tier) override;
    void PauseAnimations(bool pause) override;
    void ResetState() override;
    // One new effect per audience mask, each on its mask alone, all at once.
    Platform::Task<void> RunUpgradeAudienceEffect(const UpgradeEffectFactory& effectFactory);
};

}  // namespace World::Hotel::Entities
