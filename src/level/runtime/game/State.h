#pragma once
// Where a running level stands: starting until it starts, playing, won or losing
// once decided, and over at the end.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Game {

enum class GameState : int32_t { starting = 0, playing = 1, win = 2, losing = 3, gameOver = 4 };

inline constexpr auto gameStateNames = Core::Utils::MakeEnumNames<GameState>({
    {GameState::starting, "starting"},
    {GameState::playing, "playing"},
    {GameState::win, "win"},
    {GameState::losing, "losing"},
    {GameState::gameOver, "gameOver"}
});

constexpr const auto& EnumNamesOf(GameState) { return gameStateNames; }
inline std::string ToString(GameState value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Game
