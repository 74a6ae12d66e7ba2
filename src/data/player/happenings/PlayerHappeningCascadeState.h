#pragma once
// The player's cascade progress in one live event; every event record has one.

#include <functional>
#include <optional>

#include "data/player/happenings/PlayerHappeningCascadeStateDto.h"

namespace Model::Happenings {
struct ActiveHappening;
enum class CascadeTarget : int32_t;
}  // namespace Model::Happenings

namespace Model::Players::SubStates {

class PlayerHappeningCascadeState {
public:
    // None gives the empty state.
    explicit PlayerHappeningCascadeState(const std::optional<PlayerHappeningCascadeStateDto>& dto = std::nullopt)
        : values(dto.value_or(PlayerHappeningCascadeStateDto{})) {}

    // The stored members, as the cascade module keeps them.
    PlayerHappeningCascadeStateDto values;

    // Always a record.
    PlayerHappeningCascadeStateDto ToDto() const { return values; }

    // What the current slot counts; none when the definition has no cascade or the
    // slot no target. The cascade module installs the rule; without it, none.
    using CurrentTargetRule = std::function<std::optional<Model::Happenings::CascadeTarget>(
        const PlayerHappeningCascadeState& state, const Model::Happenings::ActiveHappening& activeHappening)>;
    std::optional<Model::Happenings::CascadeTarget> GetCurrentTarget(
        const Model::Happenings::ActiveHappening& activeHappening) const {
        return currentTargetRule ? currentTargetRule(*this, activeHappening) : std::nullopt;
    }
    static inline CurrentTargetRule currentTargetRule;
};

}  // namespace Model::Players::SubStates
