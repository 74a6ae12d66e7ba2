#pragma once
// A Zidudi station that autoplay runs without her, once a tick: the fireplace,
// the show stage, the sleep capsule button and the snack table.

namespace Model::Game::Entities {

class AutoplayStation {
public:
    virtual ~AutoplayStation() = default;
    virtual void AutoplayActivate() = 0;
};

}  // namespace Model::Game::Entities
