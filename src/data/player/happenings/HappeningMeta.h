#pragma once
// The definition of one live event, as far as the player's records need it: its
// kind and when a player's event finishes.

#include <cstdint>
#include <optional>
#include <string>

#include "common/PlayerItemId.h"

#include "common/HappeningType.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {
class PlayerHappening;
}

namespace Model::Happenings {

// What a marathon counts.
enum class MarathonTarget : int32_t { likes = 0, smiles = 1 };
// What the current slot of a cascade counts.
enum class CascadeTarget : int32_t { likes = 0, smiles = 1, roomColorMatched = 2, foodServed = 3, roomsCleaned = 4 };

// A gold kitty: the score gathered by level wins, paid out as gems by its product.
struct HappeningMetaGoldKitty {
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t scorePerLevel = 0;
    int32_t scorePerHardLevel = 0;
    std::string productId;
    Model::Players::PlayerItemId scoreItem = Model::Players::PlayerItemId::piggyScore3;
};

struct HappeningMetaMarathon {
    MarathonTarget target = MarathonTarget::likes;
};

class HappeningMeta {
public:
    int32_t id = 0;
    HappeningType tpe = HappeningType::unsupported;
    std::string name;
    Core::Utils::DateTimeOffset end;
    int32_t durationMinutes = 0;
    bool durationTillEnd = false;  // every player's event ends at `end`
    // The section of its kind; none for the other kinds.
    std::optional<HappeningMetaGoldKitty> goldKitty;
    std::optional<HappeningMetaMarathon> marathon;

    // `end`, or the activation plus the duration.
    Core::Utils::DateTimeOffset GetFinishTime(Core::Utils::DateTimeOffset activated) const;
    // Marked finished, or now (Unix s) lies after the finish time of its activation.
    bool IsFinished(const Model::Players::SubStates::PlayerHappening& state, int64_t now) const;
};

}  // namespace Model::Happenings
