#pragma once
// A copy of the player record taken before a command runs, so that a command that
// fails part-way can be undone: Restore puts every member back in place, without
// replacing the sub-states that screens and controllers hold.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/Player.h"

namespace Core::Commands {

class PlayerRollback {
public:
    explicit PlayerRollback(const Model::Players::Player& player);
    ~PlayerRollback();
    PlayerRollback(const PlayerRollback&) = delete;
    PlayerRollback& operator=(const PlayerRollback&) = delete;

    // Counts that did not change are not set again, so they raise no item events.
    void Restore(Model::Players::Player& player) const;

private:
    struct Copy;
    std::unique_ptr<Copy> copy;
};

}  // namespace Core::Commands
