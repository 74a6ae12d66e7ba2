#pragma once
// What a finished marathon pays and where the player plays next: the gift screen's
// look of a place reward and the league move of a place.

#include <cstdint>
#include <optional>

namespace Model::Happenings {
struct League;
}

namespace Core::AppModule::Happenings::Marathon {

// The gift screen's skins (as the gift screen numbers them).
enum class GiftSkin : int32_t { empty = 0, blue = 1, red = 2, chest1 = 3, chest2 = 4, chest3 = 5 };

// The league-change popup's kinds.
enum class LeagueChangeType : int32_t { promotion = 0, demotion = 1, king = 2 };

struct LeagueMove {
    std::optional<LeagueChangeType> popup;  // none: the league stays
    int32_t popupLeagueNum = 0;
    int32_t leagueNum = 0;  // stored
    bool isKing = false;
};

inline constexpr int32_t maxLeagueNum = 5;

// The first rule that holds: first place in the top league is king; a place up to
// placeUp moves up, from placeDown on down; else the league stays. Place 0 (no own
// row in the final table) is unplaced: no move.
LeagueMove GetLeagueMove(const Model::Happenings::League& league, int32_t place);

// hideReward: empty; places 1, 2, 3: the chests 3, 2, 1; any other: red.
GiftSkin GetFinalRewardSkin(int32_t place, bool hideReward);

}  // namespace Core::AppModule::Happenings::Marathon
