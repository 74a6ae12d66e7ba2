#pragma once
// The player's live-event records by event id.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/player/OrderedMap.h"
#include "data/player/happenings/HappeningDto.h"
#include "data/player/happenings/PlayerHappening.h"

namespace Model::Players::SubStates {

class PlayerHappenings {
public:
    // Of two stored records with one id the later is kept, with a warning.
    explicit PlayerHappenings(const std::optional<HappeningsDto>& dto = std::nullopt);

    const OrderedMap<int32_t, std::shared_ptr<PlayerHappening>>& allHappenings() const { return happenings; }
    bool Contains(int32_t id) const { return happenings.contains(id); }
    // A missing id fails with the missing-key error.
    PlayerHappening& Get(int32_t id) const { return *happenings.at(id); }
    std::shared_ptr<PlayerHappening> GetOrNull(int32_t id) const;
    // Fails with "Already has such event" when a record of its id exists.
    void Add(std::shared_ptr<PlayerHappening> record);
    void Remove(int32_t id);
    // The events activated more than that many days before now (Unix s).
    std::vector<int32_t> GetOldHappeningIds(int32_t daysFromActivate, int64_t now) const;

    HappeningsDto ToDto() const;

private:
    OrderedMap<int32_t, std::shared_ptr<PlayerHappening>> happenings;
};

}  // namespace Model::Players::SubStates
