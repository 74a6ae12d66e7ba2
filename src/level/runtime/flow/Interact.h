#pragma once
// The check-in mode: the guest Zidudi selected at the reception, with every
// check-in place highlighted as allowed or denied for it; and the stations that
// light up, from the first source on, to show where a missing item comes from (none
// for an item the hotel's stations cannot make).

#include "level/runtime/game/LevelCheckInMode.h"

namespace Model::Game {

class Game;

class GameInteract final : public LevelCheckInMode {
public:
    explicit GameInteract(Game& game) : game(game) {}

    Game& game;

    void SetCheckInModeGuestCtl(Guest::GuestCtl* value) override;
    void EndRegistration() override;
    Platform::Task<void> PlayEntitiesAttentionCirclesForItemProduced(Model::Director::ItemId itemId) override;
    bool CanBeMade(Model::Director::ItemId itemId) const override;
};

}  // namespace Model::Game
