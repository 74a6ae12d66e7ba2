#pragma once
// Whether the level plays itself, and the loop that does it once installed.

#include "level/runtime/scenario/ScenarioPlayer.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class Game;

class GameAutoplay {
public:
    explicit GameAutoplay(Game& game) : game(game) {}

    Game& game;
    bool enabled = false;

    void Enable(bool value) { enabled = value; }
    // Selects the first guest of the check-in queue, when it waits at the reception,
    // and checks it into the place.
    void AutoPlayCheckInGuest(int32_t placeId);
    // Each appends Zidudi's step unless her queue already holds one of its kind.
    void AutoPlayMaybeCheckOutGuest(Guest::GuestCtl& guest);
    void AutoPlayMaybeCallTaxi();
    void AutoPlayMaybeTakePhoto();
    void AutoPlayMaybeGiveSouvenirCheckIn();
    // Replays the plan's actions beside the ticks; none until autoplay is installed.
    static inline ScenarioPlayer::AutoplayLoop loop;
};

}  // namespace Model::Game
