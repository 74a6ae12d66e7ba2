/*
 * Defines the contexts by which input is switched off, together with their names for text output.
 */
#pragma once
// The sequences of the game that may switch the player's input off while they run.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::Utils::Engine {

enum class InteractContext : int32_t {
    global = 0,
    tutorial = 1,
    appRoutines = 2,
    cameraGameModeAnim = 3,
    achievementBookCollectReward = 4,
    seasonPassProgressAnimation = 5,
};

// Each enumerator has its row here; a new one needs a row too in order to have a name.
inline constexpr auto interactContextNames = Core::Utils::MakeEnumNames<InteractContext>({
    {InteractContext::global, "global"},
    {InteractContext::tutorial, "tutorial"},
    {InteractContext::appRoutines, "appRoutines"},
    {InteractContext::cameraGameModeAnim, "cameraGameModeAnim"},
    {InteractContext::achievementBookCollectReward, "achievementBookCollectReward"},
    {InteractContext::seasonPassProgressAnimation, "seasonPassProgressAnimation"},
});
// The argument only selects the overload by its type; its value is not used.
constexpr const auto& EnumNamesOf(InteractContext) { return interactContextNames; }
// Gives ToText a ToString to call, so it does not fall back to the underlying number.
inline std::string ToString(InteractContext value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::Utils::Engine
