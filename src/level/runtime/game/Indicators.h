/*
 * Callers report a reward with its anchor, and the class decides from the level's goal, boosters
 * and cascade what to display; it keeps no state besides its reference to the level.
 */
#pragma once
// Which reward indicator pops up over a guest, room or station, and whether it
// flies on to the goal counter.

#include <cstdint>

#include "common/GoalType.h"
#include "data/tables/cascade/CascadeTarget.h"
#include "level/runtime/game/FlyIndicators.h"

namespace Model::Game {

class Game;

class GameIndicators {
public:
    using Anchor = Platform::Ref<Platform::Transform>;

    // Game passes *this while it is still being constructed, so this may only bind the reference
    // and must not read the level.
    explicit GameIndicators(Game& game) : game(game) {}

    Game& game;

    void LikeFlyIndicator(const Anchor& anchor);
    void SmileFlyIndicator(const Anchor& anchor);
    void MaybeLikeFlyIndicator(const Anchor& anchor, bool giveLike);
    void MaybeSmileFlyIndicator(const Anchor& anchor, bool giveSmile);
    void MaybeCoinsFlyIndicator(const Anchor& anchor, int32_t coins);
    void MaybeThankYouFlyIndicator(const Anchor& anchor, Platform::Color txtColor, bool giveThanks);
    void MaybeFoodServedFlyIndicator(const Anchor& anchor, bool foodServed);
    void MaybeRoomColorMatchedFlyIndicator(const Anchor& anchor, bool matched);
    void MaybeRoomCleanedFlyIndicator(const Anchor& anchor);

private:
    void Show(FlyIndicator indicator);
    bool GoalIs(Model::Level::GoalType type) const;
    // Also requires that the player is in the highest unlocked hotel.
    bool CascadeAsksFor(Core::AppModule::Happenings::Cascade::CascadeTarget target) const;
};

}  // namespace Model::Game
