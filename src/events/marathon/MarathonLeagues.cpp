/*
 * Turns the final place into the league move and the gift screen's look; both functions just
 * compute from their arguments and store nothing.
 */
#include "events/marathon/MarathonLeagues.h"

#include <algorithm>

#include "data/player/happenings/HappeningMeta.h"

namespace Core::AppModule::Happenings::Marathon {

LeagueMove GetLeagueMove(const Model::Happenings::League& league, int32_t place) {
    const int32_t n = league.num;
    LeagueMove move;
    move.leagueNum = n;
    if (place <= 0) return move;
    // Has to come before the promotion rule: a first place in league 5 within placeUp would
    // otherwise become a promotion to min(5, 6) = 5.
    if (n == maxLeagueNum && place == 1) {
        move.popup = LeagueChangeType::king;
        move.popupLeagueNum = maxLeagueNum;
        move.isKing = true;
        return move;
    }
    if (league.placeUp && place <= *league.placeUp) {
        move.popup = LeagueChangeType::promotion;
        move.leagueNum = move.popupLeagueNum = std::min(maxLeagueNum, n + 1);
        return move;
    }
    // The clamp keeps the lowest league at 1: a demotion from league 1 gives max(1, 0) = 1.
    if (league.placeDown && place >= *league.placeDown) {
        move.popup = LeagueChangeType::demotion;
        move.leagueNum = move.popupLeagueNum = std::max(1, n - 1);
        return move;
    }
    return move;
}

GiftSkin GetFinalRewardSkin(int32_t place, bool hideReward) {
    if (hideReward) return GiftSkin::empty;
    switch (place) {
        case 1: return GiftSkin::chest3;
        case 2: return GiftSkin::chest2;
        case 3: return GiftSkin::chest1;
        default: return GiftSkin::red;
    }
}

}  // namespace Core::AppModule::Happenings::Marathon
