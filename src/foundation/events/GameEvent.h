#pragma once
// The base of every event record of the bus, and of the events that carry their own
// effect on the running level.

namespace Model::Game {
class Game;
}

namespace Model::GameEvents {

class GameEvent {
public:
    virtual ~GameEvent() = default;

protected:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
};

// Published during play, handed to the running level, which calls Handle on it.
class GameEventWithHandler : public GameEvent {
public:
    virtual void Handle(Model::Game::Game& game) const = 0;
};

}  // namespace Model::GameEvents
