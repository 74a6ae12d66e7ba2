/*
 * Carries out single autoplay requests on the running game: checking a guest in and giving Zidudi
 * her next steps. The Maybe methods may be called on every tick, because each looks through her
 * queue first and adds nothing when a matching step is already there.
 */
#include "level/runtime/autoplay/Autoplay.h"

#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZidudiSteps.h"

namespace Model::Game {

using Model::Director::EntityId;
using Model::Director::QueueOrderType;

void GameAutoplay::AutoPlayCheckInGuest(int32_t placeId) {
    Guest::GuestCtl* guest = game.guests.GetGuestQueue(QueueOrderType::checkIn).GetFirstGuest(
        [](const Guest::GuestState& state) { return Guest::Is<Guest::ReceptionCheckInState>(&state); });
    // Set even when no guest was found, which clears any earlier selection; CheckInGuest() is
    // passed just the place, so the guest has to be selected before it.
    game.interact.checkInModeGuestCtl = guest;
    if (!guest) return;
    game.guests.CheckInGuest(placeId);
}

void GameAutoplay::AutoPlayMaybeCheckOutGuest(Guest::GuestCtl& guest) {
    // Matches a check-out step for whichever guest, so a second guest's request is dropped while
    // one is queued and has to be made again later.
    const bool queued = game.zidudiQueue->HasStep(
        [](const Queue::CharQueueStep* step) { return dynamic_cast<const Queue::ZidudiCheckOutStep*>(step); });
    if (queued) return;
    auto step = std::make_shared<Queue::ZidudiCheckOutStep>();
    step->overrideAutoPlayGuest = &guest;
    game.zidudiQueue->Enqueue(step);
}

namespace {
void MaybeZidudiEntityStep(Game& game, EntityId entityId) {
    const bool queued = game.zidudiQueue->HasStep([entityId](const Queue::CharQueueStep* step) {
        const auto* entityStep = dynamic_cast<const Queue::ZidudiEntityStep*>(step);
        // Compares the entity as well as the step's type, so a queued taxi step does not hold back
        // a photo step.
        return entityStep && entityStep->entityId == entityId;
    });
    if (!queued) game.zidudiQueue->Enqueue(std::make_shared<Queue::ZidudiEntityStep>(entityId));
}
}  // namespace

void GameAutoplay::AutoPlayMaybeCallTaxi() { MaybeZidudiEntityStep(game, EntityId::llTaxiStand); }
void GameAutoplay::AutoPlayMaybeTakePhoto() { MaybeZidudiEntityStep(game, EntityId::trCamera); }
void GameAutoplay::AutoPlayMaybeGiveSouvenirCheckIn() { MaybeZidudiEntityStep(game, EntityId::riSouvenirRack); }

}  // namespace Model::Game
