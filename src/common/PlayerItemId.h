/*
 * Gives the things a player can own or be granted one shared id type, with a table that ties each
 * id to its text. Rewards hold the enum value, while RewardDto carries the text, so the table is
 * the bridge between the two. The special ids skin and avatar say only what kind of reward it is;
 * which skin or avatar is meant travels in a separate text of the reward.
 */
#pragma once
// Everything countable a player owns, and the special ids of skin and avatar rewards.
// Stored and reported by name.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core {
class App;
}

namespace Model::Players {

// The value 0 is coin1, so a value-initialised id, as in a default-constructed Reward, reads as
// coin1 and not as "no item".
enum class PlayerItemId : int32_t {
    coin1 = 0,
    coin2 = 1,
    coinB1 = 2,
    coinB2 = 3,
    coinB3 = 4,
    coinB4 = 5,
    coinB5 = 6,
    gem = 7,
    confetti = 8,
    superBloom = 9,
    speedBooster = 10,
    timeBooster = 11,
    moneyBooster = 12,
    unlimitedLives = 13,
    rewardCoin = 14,
    timeBoosterToken = 15,
    speedBoosterToken = 16,
    moneyBoosterToken = 17,
    piggyScore3 = 18,
    piggyScore5 = 19,
    piggyScore10 = 20,
    piggyScore12 = 21,
    skin = 22,
    avatar = 23,
    goldenPassAvatar = 24,
    goldenPassLives = 25,
    goldenPassDelivery = 26,
    wardrobePack = 27,
    seasonPassOfferPack = 28,
    seasonPassTokens = 29
};

// Each enumerator has one row, spelled exactly like it. A new enumerator needs its row here too,
// and changing a text changes what SimpleReward writes into a RewardDto.
inline constexpr auto playerItemIdNames = Core::Utils::MakeEnumNames<PlayerItemId>({
    {PlayerItemId::coin1, "coin1"},
    {PlayerItemId::coin2, "coin2"},
    {PlayerItemId::coinB1, "coinB1"},
    {PlayerItemId::coinB2, "coinB2"},
    {PlayerItemId::coinB3, "coinB3"},
    {PlayerItemId::coinB4, "coinB4"},
    {PlayerItemId::coinB5, "coinB5"},
    {PlayerItemId::gem, "gem"},
    {PlayerItemId::confetti, "confetti"},
    {PlayerItemId::superBloom, "superBloom"},
    {PlayerItemId::speedBooster, "speedBooster"},
    {PlayerItemId::timeBooster, "timeBooster"},
    {PlayerItemId::moneyBooster, "moneyBooster"},
    {PlayerItemId::unlimitedLives, "unlimitedLives"},
    {PlayerItemId::rewardCoin, "rewardCoin"},
    {PlayerItemId::timeBoosterToken, "timeBoosterToken"},
    {PlayerItemId::speedBoosterToken, "speedBoosterToken"},
    {PlayerItemId::moneyBoosterToken, "moneyBoosterToken"},
    {PlayerItemId::piggyScore3, "piggyScore3"},
    {PlayerItemId::piggyScore5, "piggyScore5"},
    {PlayerItemId::piggyScore10, "piggyScore10"},
    {PlayerItemId::piggyScore12, "piggyScore12"},
    {PlayerItemId::skin, "skin"},
    {PlayerItemId::avatar, "avatar"},
    {PlayerItemId::goldenPassAvatar, "goldenPassAvatar"},
    {PlayerItemId::goldenPassLives, "goldenPassLives"},
    {PlayerItemId::goldenPassDelivery, "goldenPassDelivery"},
    {PlayerItemId::wardrobePack, "wardrobePack"},
    {PlayerItemId::seasonPassOfferPack, "seasonPassOfferPack"},
    {PlayerItemId::seasonPassTokens, "seasonPassTokens"}
});

// The argument's value is ignored; its type alone picks this overload among those for other enums.
constexpr const auto& EnumNamesOf(PlayerItemId) { return playerItemIdNames; }
inline std::string ToString(PlayerItemId value) { return Core::Utils::EnumToString(value); }

struct PlayerItemIdExtensions {
    // The coinB ids and gem are not coins here: coin2 and rewardCoin give true, coinB1 gives
    // false.
    static constexpr bool IsCoin(PlayerItemId itemId) {
        return itemId == PlayerItemId::coin1 || itemId == PlayerItemId::coin2 || itemId == PlayerItemId::rewardCoin;
    }
};

}  // namespace Model::Players
