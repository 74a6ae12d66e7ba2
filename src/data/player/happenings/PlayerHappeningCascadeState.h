#pragma once
// The player's cascade progress in one live event; every event record has one,
// whatever the event's kind. Only the cascade commands change it.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/cascade/CascadeReward.h"
#include "data/tables/cascade/CascadeTarget.h"
#include "data/player/happenings/PlayerHappeningCascadeStateDto.h"
#include "foundation/core/ServerTime.h"

namespace Model::Happenings {
struct ActiveHappening;
}

namespace Model::Players::SubStates {

class PlayerHappeningCascadeState {
public:
    using CascadeReward = Core::AppModule::Happenings::Cascade::CascadeReward;
    using CascadeTarget = Core::AppModule::Happenings::Cascade::CascadeTarget;

    // None gives the empty state. A stored reward keeps its slot id and items; its
    // type and gift look come back from the slot of the built-in rewards. An entry
    // naming an unknown item or short of counts is skipped with a warning.
    explicit PlayerHappeningCascadeState(const std::optional<PlayerHappeningCascadeStateDto>& dto = std::nullopt);

    // The slot being filled, 0 to 20; the slot count means the cascade is complete.
    int32_t currentSlotId = 0;
    // Collected in the last won level and not yet applied; absent or 0: nothing.
    std::optional<int32_t> lastCollectedTargetCount;
    // Progress already counted toward the current slot.
    int32_t lastSavedTargetCount = 0;
    std::optional<Core::Utils::DateTimeOffset> lastStartPopupShownDate;
    // Filled slots' rewards not yet handed out, in the order the slots were filled.
    std::vector<CascadeReward> notAppliedCascadeRewards;

    // Always a record; the date as Unix milliseconds, the rewards by slot id and items.
    PlayerHappeningCascadeStateDto ToDto() const;

    // What the current slot counts; none without a cascade section or past the slots.
    static std::optional<CascadeTarget> GetCurrentTarget(const Model::Happenings::ActiveHappening& ah);
    // The event's popup was never shown, it is not finished, a slot was filled and no
    // reward waits.
    static bool IsMainPopupCanBeShownOnceAndNotFinished(const Model::Happenings::ActiveHappening& ah, int64_t now);
    // Not finished, the start popup never shown, still at slot 0.
    static bool IsStartPopupCanBeShownOnceAndNotFinished(const Model::Happenings::ActiveHappening& ah, int64_t now);
};

}  // namespace Model::Players::SubStates
