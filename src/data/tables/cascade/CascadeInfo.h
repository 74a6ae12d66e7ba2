#pragma once
// One of the two cascades built into the game: what each of its slots counts, how
// many, and what it pays. A live event's definition only names which one it runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/cascade/CascadeReward.h"
#include "data/tables/cascade/CascadeTarget.h"
#include "data/tables/cascade/CascadeType.h"

namespace Core::AppModule::Happenings::Cascade {

class CascadeInfo {
public:
    CascadeInfo(CascadeType type, std::vector<CascadeTarget> targets, std::vector<int32_t> targetCount,
                std::vector<CascadeReward> cascadeRewards, std::optional<std::string> mainPopupGoalText);

    CascadeType type;
    // One for a monoRoomColor cascade; one per slot for a multi cascade.
    std::vector<CascadeTarget> targets;
    // The count to collect per slot; as many as there are slots.
    std::vector<int32_t> targetCount;
    std::vector<CascadeReward> cascadeRewards;
    // The text key of the main popup's goal line, none for a cascade without one.
    std::optional<std::string> mainPopupGoalText;

    int32_t SlotCount() const { return static_cast<int32_t>(targetCount.size()); }
    // None outside the slots (also once every slot is done).
    std::optional<CascadeTarget> GetSlotTargetOrNull(int32_t currentSlotId) const;
};

// The twenty slot rewards both cascades pay: slot i pays rewards[i], whose id is i + 1.
struct CascadeRewards {
    static const std::vector<CascadeReward>& rewards();
};

struct Cascades {
    static const CascadeInfo& colorMonoCascade();
    static const CascadeInfo& multiCascade();
    // The colour cascade, then the multi cascade.
    static const std::vector<const CascadeInfo*>& cascades();
    // The first with that type, or null.
    static const CascadeInfo* GetCascadeByType(CascadeType cascadeType);
};

}  // namespace Core::AppModule::Happenings::Cascade
