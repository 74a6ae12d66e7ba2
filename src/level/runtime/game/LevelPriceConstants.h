#pragma once
// Coins added to a price by the guest's timer colour (green, yellow, red),
// before the money booster, and the bonus for a room of the colour a guest
// wanted.

#include <array>
#include <cstdint>

namespace Model::Game::LevelPriceConstants {

using TimerStateValues = std::array<int32_t, 3>;

inline constexpr TimerStateValues roomPriceAddTimerState{0, -2, -4};
inline constexpr TimerStateValues sleepCapsulePriceAddTimerState{0, -4, -8};
inline constexpr TimerStateValues orderPriceAddTimerState{0, -2, -4};
inline constexpr TimerStateValues souvenirRackPriceAddTimerState{0, -4, -8};
inline constexpr TimerStateValues photoAreaPriceAddTimerState{0, -4, -8};

inline constexpr int32_t roomColorCheckInBonusHotel2 = 2;
inline constexpr int32_t roomColorCheckInBonusHotelOther = 3;

}  // namespace Model::Game::LevelPriceConstants
