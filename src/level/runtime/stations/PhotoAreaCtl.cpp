#include "level/runtime/stations/PhotoAreaCtl.h"

#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/PhotoAreaStates.h"

namespace Model::Game::Entities {

using Model::Director::GuestTimerState;

PhotoAreaCtl::PhotoAreaCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::CameraEntityObj* view)
    : ZidudiEntityCtl(game, entityId),
      cameraObj(view),
      // The timing is already halved by the time booster; the booster halves it once more.
      photoTime(TicksToSeconds(game.boosters.boosters.ApplyTimeBooster(game.cs->timings().photoCameraTime()))) {}

Model::Director::QueueOrderType PhotoAreaCtl::QueueOrderType() const {
    const auto& type = game.cs->entityInfo().photoAreaQueueOrderType;
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no photo area");
    return *type;
}

Guest::GuestCtl* PhotoAreaCtl::WaitingGuest() const {
    return game.guests.GetGuestQueue(QueueOrderType()).GetFirstGuest([](const Guest::GuestState& state) {
        return Guest::Is<Guest::AtPhotoAreaState>(&state);
    });
}

EntityPreInteractResult PhotoAreaCtl::PreInteract() {
    if (!WaitingGuest()) return EntityPreInteractResult::noGuest;
    if (cameraObj) cameraObj->SetWorking(true);
    return EntityPreInteractResult::ok;
}

void PhotoAreaCtl::PostInteract() {
    if (cameraObj) {
        cameraObj->SetWorking(false);
        cameraObj->PlayFlashAnim();
    }
    Guest::GuestCtl* guest = WaitingGuest();
    if (!guest || !guest->timer()) return;
    const GuestTimerState state =
        game.guests.infiniteState.value_or(guest->timer()->GetState(game.ticks()).value_or(GuestTimerState::red));
    const bool like = game.levelMeta->likesEnabled() && state == GuestTimerState::green;
    const auto& upgrade = game.cs->entityInfo().photoAreaUpgradeId;
    const int32_t coins = upgrade ? game.cs->GetCoinsForPhoto(*upgrade, state) : 0;
    guest->CompleteOrder(like, coins);
    game.values.Add(0, 0, coins, like ? 1 : 0, 0, 0, 0);
}

}  // namespace Model::Game::Entities
