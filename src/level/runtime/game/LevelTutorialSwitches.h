#pragma once
// The tutorial's switches that a running level obeys; the tutorial owns and sets
// them.

#include <optional>

namespace Model::Game {

struct LevelTutorialSwitches {
    bool disableEntitiesProduce = false;  // no station begins a production run
    bool disableGameTimer = false;        // the level time stands while ticks go on
    std::optional<float> timingsSleepInCapsule;  // seconds, instead of a capsule guest's sleep
};

}  // namespace Model::Game
