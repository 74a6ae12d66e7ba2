/*
 * Runs a loop that waits a random time and then fires the animator's trigger if the player's
 * stored upgrades allow it. Init starts the loop; Destroy ends it and clears the hotel, after
 * which Init may be called again.
 */
#include "scene/hotels/Hotel05_FisherObj.h"

#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "level/runtime/transport/HotelWaits.h"
#include "platform/animation/Animator.h"
#include "platform/async/CancellationToken.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/hotels/HotelObj.h"

namespace World::Hotel::Misc {

const int32_t Hotel05_FisherObj::fishingName = Platform::Animator::StringToHash("Fishing");

void Hotel05_FisherObj::Register(Platform::ComponentRegistry& registry) {
    registry.Add<Hotel05_FisherObj>("Hotel05_FisherObj").Field("animator", &Hotel05_FisherObj::animator);
}

void Hotel05_FisherObj::Init(Hotels::HotelObj& owner) {
    if (hotel) throw ::Core::Utils::InvalidOperationError("Already initialized");
    hotel = &owner;
    FishNowAndThen().Forget(Platform::CancelReport::ignore);
}

void Hotel05_FisherObj::Destroy() {
    StopAllRoutines();
    hotel.Reset();
}

bool Hotel05_FisherObj::CanTakeFish() const {
    const Model::Players::Player* player = hotel ? hotel->player() : nullptr;
    if (!player) return false;
    const auto& upgrades = player->progress.hotels.GetCurrentPlayerHotel().upgrades;
    const auto grill = upgrades.find(Model::GameData::UpgradeId::riGrill);
    return grill != upgrades.end() && grill->second.tier > 0;
}

Platform::Task<void> Hotel05_FisherObj::FishNowAndThen() {
    // Taken once, so the loop belongs to the run that started it: after Destroy and a new Init the
    // hotel is set again, and only this token tells the old loop to end.
    const Platform::CancellationToken token = RoutineToken();
    const Platform::Ref<Hotel05_FisherObj> self(this);
    while (self && hotel && !token.IsCancellationRequested()) {
        co_await Model::Game::Transport::HotelWaits::WaitForSecondsTask(
            *hotel, Platform::GlobalRandom::Range(minWaitSeconds, maxWaitSeconds));
        // The view or its hotel may have gone during the wait; self is tested first because the
        // members cannot be read without it.
        if (!self || !hotel || token.IsCancellationRequested()) co_return;
        if (!animator) co_return;
        // Asked after each wait, so a grill bought meanwhile counts from the next cast on.
        if (CanTakeFish()) animator->SetTrigger(fishingName);
    }
}

}  // namespace World::Hotel::Misc
