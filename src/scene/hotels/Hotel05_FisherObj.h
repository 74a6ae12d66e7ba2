#pragma once
// The fisher on hotel 5's shore. Once the hotel is set up, every 5 to 30 seconds
// (level time while a level runs, so a paused level holds him) he casts and pulls out
// a fish, the animator's "Fishing", but only once the player has bought the grill of
// the hotel shown: the player's stored upgrades, not those a level runs with. Without
// an animator he stops after his first wait.

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class ComponentRegistry;
}  // namespace Platform

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel::Misc {

class Hotel05_FisherObj : public Platform::Component {
public:
    static constexpr float minWaitSeconds = 5;
    static constexpr float maxWaitSeconds = 30;
    // The hash of the animator's trigger "Fishing".
    static const int32_t fishingName;

    Platform::Ref<Platform::Animator> animator;  // may be absent

    // The scene file type "Hotel05_FisherObj".
    static void Register(Platform::ComponentRegistry& registry);

    // Starts the fishing for the hotel; fails with "Already initialized" while it runs.
    void Init(Hotels::HotelObj& hotel);
    // Stops the fishing and forgets the hotel.
    void Destroy();
    bool initialized() const { return bool(hotel); }
    // Whether the player's record of the hotel shown holds the grill above tier 0;
    // no player or no record of the grill: false.
    bool CanTakeFish() const;

private:
    Platform::Ref<Hotels::HotelObj> hotel;

    Platform::Task<void> FishNowAndThen();
};

}  // namespace World::Hotel::Misc
