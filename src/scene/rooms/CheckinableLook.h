#pragma once
// What a room or a sleep capsule shows, without drawing: the check-in highlight,
// the door, the dirty and sleeping looks, the animations played and, for a room,
// the luggage icon; for a capsule its reserved look, the guest inside, the cable
// and the light. The place's controller sets it; the drawn view shows the same.

#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"

namespace World::Hotel::Rooms {

struct CheckinableLook {
    bool allowHighlight = false;
    bool denyHighlight = false;
    bool doorClosed = false;
    bool dirty = false;
    bool sleep = false;
    std::vector<std::string> animations;  // "roomClean", "superBloom", "plate", "attention", ...
    // Room only.
    std::optional<Model::Director::ItemId> luggageIcon;
    bool luggageDelivered = false;
    // Capsule only.
    bool reserved = false;
    bool guestInCapsule = false;
    bool cable = false;
    bool light = false;

    void SetCheckIn(bool allow, bool deny) {
        allowHighlight = allow;
        denyHighlight = deny;
    }
    void Reset() { *this = CheckinableLook(); }
    void Play(std::string animation) { animations.push_back(std::move(animation)); }
};

}  // namespace World::Hotel::Rooms
