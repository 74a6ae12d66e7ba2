#pragma once
// The game constants a running level reads: its clock, the heroes' speeds, what a
// second chance adds, and when thank-you indicators show.

#include <cstdint>

namespace Model::Game::LevelConstants {

inline constexpr int32_t ticksPerSecond = 10;
inline constexpr float tickDuration = 0.1f;  // seconds

// Scene units per second.
inline constexpr float zevZidudiDefaultSpeed = 8.0f;
inline constexpr float zevZidudiBoosterSpeed = 16.0f;

// The most steps a hero's action queue holds.
inline constexpr int32_t maxActionQueueLength = 4;

inline constexpr float secondChanceTimeSeconds = 60.0f;
inline constexpr int32_t secondChanceGuests = 3;

// The first-hotel level from which thank-you indicators show.
inline constexpr int32_t thankYouUnlockLevel = 6;

}  // namespace Model::Game::LevelConstants
