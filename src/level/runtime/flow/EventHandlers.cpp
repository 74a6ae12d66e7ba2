#include "level/runtime/flow/EventHandlers.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestOrderFailContext.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;
using Guest::GuestOrderFailContext;

namespace {

using Core::AppModule::Tutorial::TutorialActionId;
constexpr TutorialActionId enableGuestsGreenInfinitePatient = static_cast<TutorialActionId>(75);
constexpr TutorialActionId enableGuestsRedInfinitePatient = static_cast<TutorialActionId>(76);
constexpr TutorialActionId disableGuestsInfinitePatient = static_cast<TutorialActionId>(77);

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
        if (Guest::GuestOrderFailContexts::IsNoBanishFailed(ev.failContext)) {
            game.values.IncrementNoBanishFails();
            // A level that forbids only expiring counts a banished guest as expired.
            if (game.levelMeta->noExpire() && !game.levelMeta->noBanish()) game.values.IncrementNoExpireFails();
        } else {
            game.values.IncrementNoExpireFails();
        }
        // The guest that lost the level shows its lose-reason highlight.
        const Platform::Ref<Guest::GuestCtl> guest = ev.guest;
        game.over.CheckGameOver([guest] {
            if (Guest::GuestCtl* failed = guest.Get()) failed->SetGuestAsLoseReason();
        });
    };
    GuestLeaveEvent::handling = [](const GuestLeaveEvent&, Game& game) { CheckGameOver(game); };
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
        if (player && player->IsLastGuestCheckedOutAndNoMoreOrders()) CheckGameOver(game);
    };
    TutorialOverlayEnterEvent::handling = [](const TutorialOverlayEnterEvent&, Game& game) {
        game.time.SetTutorialPause(true);
    };
    TutorialOverlayExitEvent::handling = [](const TutorialOverlayExitEvent&, Game& game) {
        game.time.SetTutorialPause(false);
    };
    // The lesson actions that fix the guests' timers; the show stage hears its own
    // actions, and every other action belongs to the lesson that fires it.
    TutorialActionEvent::handling = [](const TutorialActionEvent& ev, Game& game) {
        using Model::Director::GuestTimerState;
        if (ev.actionId == enableGuestsGreenInfinitePatient) {
            game.guests.infiniteState = GuestTimerState::green;
        } else if (ev.actionId == enableGuestsRedInfinitePatient) {
            game.guests.infiniteState = GuestTimerState::red;
        } else if (ev.actionId == disableGuestsInfinitePatient) {
            game.guests.infiniteState.reset();
            game.boosters.ConfettiAction(false);
        }
    };
}

}  // namespace Model::Game
