/*
 * Picks the count that a goal's kind is measured by, for IsGoalReached to compare with the goal's
 * value.
 */
#include "common/LevelGoal.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::Level {

int32_t LevelGoal::CountOf(GoalType type, int32_t spawnedGuests, int32_t coins, int32_t likes, int32_t smiles) {
    switch (type) {
        case GoalType::guests: return spawnedGuests;
        case GoalType::coins: return coins;
        case GoalType::likes: return likes;
        case GoalType::smiles: return smiles;
        case GoalType::rooms:
            throw Core::Utils::NotImplementedError(fmt::format("Not implemented yet: {0}", ToString(type)));
    }
    // Reached only by a number cast to GoalType without an enumerator; with no default label,
    // compilers can warn about an unhandled kind.
    throw Core::Utils::ArgumentOutOfRangeError(
        fmt::format("Unsupported GoalType: {0}", static_cast<int32_t>(type)));
}

}  // namespace Model::Level
