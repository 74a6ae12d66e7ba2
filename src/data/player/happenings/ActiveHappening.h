#pragma once
// A running live event: its definition with the player's record of it; either
// may be missing.

#include <memory>

#include "data/player/happenings/HappeningMeta.h"

namespace Model::Happenings {

struct ActiveHappening {
    std::shared_ptr<const HappeningMeta> meta;
    std::shared_ptr<Model::Players::SubStates::PlayerHappening> state;
};

}  // namespace Model::Happenings
