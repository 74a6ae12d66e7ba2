#pragma once
// The goal of a level: a kind and the amount to reach.

#include <cstdint>

#include "common/GoalType.h"

namespace Model::Level {

struct LevelGoalMutable;

struct LevelGoal {
    GoalType type = GoalType::guests;
    int32_t value = 0;

    LevelGoal() = default;
    LevelGoal(GoalType type, int32_t value) : type(type), value(value) {}

    LevelGoalMutable ToLevelGoalMutable() const;

    // Whether a planning context has reached the goal. Context gives the counts
    // spawnedGuests, coins, likes and smiles.
    template <typename Context>
    bool IsGoalReached(const Context& ctx) const {
        return CountOf(type, ctx.spawnedGuests(), ctx.coins(), ctx.likes(), ctx.smiles()) >= value;
    }

    bool operator==(const LevelGoal&) const = default;

private:
    // Fails for rooms (not implemented) and for values outside the enumeration.
    static int32_t CountOf(GoalType type, int32_t spawnedGuests, int32_t coins, int32_t likes, int32_t smiles);
};

// The same two fields, writable (the level editor of the admin panel).
struct LevelGoalMutable {
    GoalType type = GoalType::guests;
    int32_t value = 0;

    LevelGoal ToLevelGoal() const { return LevelGoal(type, value); }
};

inline LevelGoalMutable LevelGoal::ToLevelGoalMutable() const { return LevelGoalMutable{type, value}; }

struct LevelGoalExtensions {
    static Level::LevelGoal LevelGoal(GoalType type, int32_t value) { return Level::LevelGoal(type, value); }
};

}  // namespace Model::Level
