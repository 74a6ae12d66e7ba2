#pragma once
// Whether the player rated the game.

#include <optional>

#include "data/player/settings/RateUsDto.h"

namespace Model::Players::SubStates {

class PlayerRateUs {
public:
    bool rated = false;

    explicit PlayerRateUs(const std::optional<RateUsDto>& dto) : rated(dto && dto->rated.value_or(false)) {}

    void SetRated() { rated = true; }
    void Clear() { rated = false; }
    bool IsEmpty() const { return !rated; }
    // Only when rated.
    std::optional<RateUsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
