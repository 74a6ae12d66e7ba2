#pragma once
// The player's cascade progress in one live event; every event record has one.

#include <optional>

#include "data/player/happenings/PlayerHappeningCascadeStateDto.h"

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
};

}  // namespace Model::Players::SubStates
