#pragma once
// The player's way through the hotels.

#include <optional>

#include "data/player/ProgressDto.h"
#include "data/player/hotels/PlayerHotels.h"

namespace Model::Players::SubStates {

class PlayerProgress {
public:
    PlayerHotels hotels;

    // None gives hotel 1, new.
    explicit PlayerProgress(const std::optional<ProgressDto>& dto) : hotels(dto ? &dto->hotels : nullptr) {}

    ProgressDto ToDto() const { return ProgressDto{hotels.ToDto()}; }
};

}  // namespace Model::Players::SubStates
