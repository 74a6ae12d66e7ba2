#pragma once
// The check-in mode: the guest Zidudi selected at the reception, with every
// check-in place highlighted as allowed or denied for it; and the stations that
// light up, from the first source on, to show where a missing item comes from (none
// for an item the hotel's stations cannot make).

#include "common/ItemId.h"
#include "platform/async/Task.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class Game;

class GameInteract {
public:
    explicit GameInteract(Game& game) : game(game) {}

    Game& game;
    Guest::GuestCtl* checkInModeGuestCtl = nullptr;

    void SetCheckInModeGuestCtl(Guest::GuestCtl* value);
    void StopCheckInMode() { SetCheckInModeGuestCtl(nullptr); }
    // Not awaited by its callers.
    Platform::Task<void> PlayEntitiesAttentionCirclesForItemProduced(Model::Director::ItemId itemId);
    // Zev holds the item, or the hotel's stations make it from what he holds or what
    // they make themselves.
    bool CanBeMade(Model::Director::ItemId itemId) const;
};

}  // namespace Model::Game
