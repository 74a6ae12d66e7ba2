#pragma once
// A lesson as the tutorial registers it: its id and the condition under which the
// tutorial may start it by itself (none: only when asked for by id).

#include <cstdint>
#include <functional>
#include <optional>

#include "common/LevelCond.h"
#include "common/TutorialIds.h"

namespace Core::AppModule::Tutorial {

struct LessonCondition {
    // The player's current hotel and its level, when set.
    std::optional<int32_t> hotelId;
    std::optional<int32_t> level;
    // The lesson the player must have completed last, when set.
    std::optional<LessonId> lastCompletedLessonId;
    // The start trigger on offer, when set.
    std::optional<LessonStartTriggerEvent> lessonStartEvent;
    // Anything else the lesson waits for; empty: nothing.
    std::function<bool()> customCondition;

    // Whether the condition names exactly this hotel and level.
    bool NamesLevel(const Model::GameData::LevelCond& cond) const {
        return hotelId && level && *hotelId == cond.hotelId && *level == cond.levelId;
    }
};

struct LessonMeta {
    LessonId lessonId = LessonId::none;
    std::optional<LessonCondition> condition;
};

}  // namespace Core::AppModule::Tutorial
