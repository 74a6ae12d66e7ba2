#pragma once
// The start popup's three boosters as the player chose them: each one's lock, its
// count (what the player owns, plus one the running lesson grants) and whether it is
// switched on. Spending takes one of each chosen booster the lesson did not grant.

#include <array>
#include <cstdint>

#include "common/ActiveBoosters.h"
#include "common/PlayerItemId.h"

namespace Core {
class App;
}

namespace View::Popups {

class StartLevelBoosters {
public:
    struct Slot {
        Model::Players::PlayerItemId id{};
        bool locked = false;
        bool tutorialFree = false;
        int32_t owned = 0;
        bool activated = false;

        int32_t amount() const { return owned + (tutorialFree ? 1 : 0); }
        bool shouldSpendItem() const { return activated && !tutorialFree; }
    };
    enum class Tap { ignored, toggled, notEnough };

    static constexpr std::array<Model::Players::PlayerItemId, 3> order{
        Model::Players::PlayerItemId::speedBooster, Model::Players::PlayerItemId::timeBooster,
        Model::Players::PlayerItemId::moneyBooster};

    // Locks and counts from the player's progress and items; a booster the lesson
    // grants starts switched on.
    void Refresh(Core::App& app);
    Tap OnTap(Model::Players::PlayerItemId id);
    // Runs the spending commands (failing as a refused command does) and the boosters'
    // achievement triggers; returns the boosters the level starts with.
    Model::Game::ActiveBoosters Spend(Core::App& app) const;
    Model::Game::ActiveBoosters Active() const;

    Slot& slot(Model::Players::PlayerItemId id);
    const Slot& slot(Model::Players::PlayerItemId id) const;

private:
    std::array<Slot, 3> slots{Slot{order[0]}, Slot{order[1]}, Slot{order[2]}};
};

}  // namespace View::Popups
