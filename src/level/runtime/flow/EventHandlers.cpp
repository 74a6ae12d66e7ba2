/*
 * Turns level events into changes of the fail counters and the guest counter, mostly followed by a
 * game-over check. Each handler is a captureless function held by its event type and gets the
 * level as an argument, so one installation serves every level. Handlers that count a failure do
 * so before the check, because the check judges the level as it stands at that moment.
 */
#include "level/runtime/flow/EventHandlers.h"

#include "foundation/events/EventsLevel.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestOrderFailContext.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;
using Guest::GuestOrderFailContext;

namespace {

void CheckGameOver(Game& game) { game.over.CheckGameOver(); }

}  // namespace

void LevelEventHandlers::Install() {
    EntityOrderFailedEvent::handling = [](const EntityOrderFailedEvent&, Game& game) {
        game.values.IncrementNoExpireFails();
        CheckGameOver(game);
    };
    // Stopping the check-in mode for the selected guest belongs to the taps.
    GuestFailedToCheckInEvent::handling = [](const GuestFailedToCheckInEvent&, Game&) {};
    GuestFailedToOrderingEvent::handling = [](const GuestFailedToOrderingEvent& ev, Game& game) {
        // With only noExpire set, a banished guest raises both counters by 1. With noBanish set
        // too, it raises only the banish counter. A failure of another sort goes straight to the
        // expire counter.
        if (Guest::GuestOrderFailContexts::IsNoBanishFailed(ev.failContext)) {
            game.values.IncrementNoBanishFails();
            // A level that forbids only expiring counts a banished guest as expired.
            if (game.levelMeta->noExpire() && !game.levelMeta->noBanish()) game.values.IncrementNoExpireFails();
        } else {
            game.values.IncrementNoExpireFails();
        }
        // The guest that lost the level shows its lose-reason highlight.
        const Platform::Ref<Guest::GuestCtl> guest = ev.guest;
        // The callback runs only if this very check turns the level into a loss. It holds a Ref,
        // so a guest that is already gone is skipped.
        game.over.CheckGameOver([guest] {
            if (Guest::GuestCtl* failed = guest.Get()) failed->SetGuestAsLoseReason();
        });
    };
    GuestLeaveEvent::handling = [](const GuestLeaveEvent&, Game& game) { CheckGameOver(game); };
    // This event and the next one lower the guest counter without asking for a game-over check.
    GuestValetFailedEvent::handling = [](const GuestValetFailedEvent&, Game& game) {
        game.guests.DecreaseGuestCounter();
    };
    GuestWaitForCheckInEvent::handling = [](const GuestWaitForCheckInEvent&, Game& game) {
        game.guests.DecreaseGuestCounter();
    };
    ItemDropToTrashEvent::handling = [](const ItemDropToTrashEvent&, Game& game) {
        game.values.IncrementNoTrashFails();
        CheckGameOver(game);
    };
    SideGuestNoMoreOrdersEvent::handling = [](const SideGuestNoMoreOrdersEvent&, Game& game) {
        const ScenarioPlayer* player = game.scenario.player.Get();
        // The check waits for the last guest to be checked out with no orders left; a side guest
        // finishing earlier changes nothing here.
        if (player && player->IsLastGuestCheckedOutAndNoMoreOrders()) CheckGameOver(game);
    };
}

}  // namespace Model::Game
