/*
 * Finds queues by order type, settles a guest's check-in to a place, and adds guests to the
 * running scenario. Check-in works out the timer colour and room match first, since price, like
 * and thanks all depend on them, then updates the guest, the place and the level's values.
 */
#include "level/runtime/guests/Guests.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

namespace Model::Game {

using Model::Director::GuestTimerState;
using Model::Director::Scenario::GuestSpecialOrder;

GuestQueue& GameGuests::GetGuestQueue(Model::Director::QueueOrderType type) const {
    for (const auto& queue : queues) {
        if (queue->HasOrderType(type)) return *queue;
    }
    throw Core::Utils::InvalidOperationError(
        fmt::format("The hotel has no queue of kind {0}", Core::Utils::EnumToString(type)));
}

void GameGuests::CheckInGuest(int32_t placeId) {
    game.interact.EndRegistration();
    // The guest in check-in mode must be set, as it is dereferenced unchecked.
    Guest::GuestCtl& guest = *game.interact.checkInModeGuestCtl;
    Rooms::CheckinableCtl& place = game.GetCheckinable(placeId);
    // A guest without a timer counts as green, but a timer that gives no state counts as red.
    const GuestTimerState timerState =
        guest.timer() ? guest.timer()->GetState(game.ticks()).value_or(GuestTimerState::red) : GuestTimerState::green;
    const bool colorMatch = guest.desiredRoomUpgradeId() && *guest.desiredRoomUpgradeId() == place.upgradeId();
    const bool green = timerState == GuestTimerState::green;
    // On green, a guest who wants upgrade 2 thanks for a room with 2 but not for one with 3, and a
    // guest with no wish thanks for either. Off green there are no thanks, even on a match. The
    // like ignores the match.
    const bool giveThanks = green && guest.desiredRoomUpgradeId() ? colorMatch : green;
    const int32_t coins = guest.IsSleepCapsuleGuest() ? game.cs->GetSleepCapsulePrice(placeId, timerState)
                                                      : game.cs->GetRoomPrice(placeId, timerState, colorMatch);
    const bool giveLike = game.levelMeta->likesEnabled() && green;
    guest.CheckInToPlace(placeId, giveLike, giveThanks, coins);
    game.interact.SetCheckInModeGuestCtl(nullptr);
    place.SetReserved(&guest);
    place.CloseDoor(true);
    guest.MaybeRoomColorMatchedFlyIndicator(colorMatch);
    game.values.Add(1, colorMatch ? 1 : 0, coins, giveLike ? 1 : 0, 0, 0, 0);
}

void GameGuests::AddTutorialGuest(std::vector<Model::Director::Scenario::GuestPlannedOrder> orders,
                                  std::optional<int32_t> guestRoomColor, std::optional<int32_t> spawnTime,
                                  std::optional<GuestSpecialOrder> specialOrder) {
    ScenarioPlayer& player = *game.scenario.player;
    const int32_t id = player.lastGuestId() + 1;
    // Without a spawn time the guest is planned for the next tick: 41 when the game is at 40.
    auto plan = std::make_shared<Model::Director::Scenario::GuestPlan>(id, spawnTime.value_or(game.ticks() + 1),
                                                                      std::move(orders), guestRoomColor, specialOrder);
    player.AddGuests({plan});
}

}  // namespace Model::Game
