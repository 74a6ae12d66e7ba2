#pragma once
// A lesson as the tutorial registers it: its id, the condition under which the
// tutorial may start it by itself (none: only when asked for by id), and whether the
// lesson starts and runs a game level itself. The conditions' rules are the
// tutorial's (tutorial/TutorialConditions).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/LevelCond.h"
#include "common/TutorialIds.h"

namespace Core {
class App;
}

namespace Core::AppModule::Tutorial {

class LessonCondition {
public:
    // The player's current hotel and its level, when set.
    std::optional<int32_t> hotelId;
    std::optional<int32_t> level;
    // The predecessor: the player must not have completed anything past it.
    std::optional<LessonId> lastCompletedLessonId;
    // The start trigger on offer, when set.
    std::optional<LessonStartTriggerEvent> lessonStartEvent;
    // The last completed lesson must be exactly the predecessor.
    bool isLastLessonRequired = false;
    // Anything else the lesson waits for; empty: nothing.
    std::function<bool(Core::App&)> customCondition;

    virtual ~LessonCondition() = default;
    virtual bool IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const = 0;
    // No predecessor: true; otherwise the predecessor is current, or (unless exactly it
    // is required) still ahead of it.
    virtual bool LastLessonRequirement(LessonId currentLastLessonId) const {
        if (!lastCompletedLessonId) return true;
        if (isLastLessonRequired) return currentLastLessonId == *lastCompletedLessonId;
        return static_cast<int32_t>(*lastCompletedLessonId) >= static_cast<int32_t>(currentLastLessonId);
    }

    // Whether the condition names exactly this hotel and level.
    bool NamesLevel(const Model::GameData::LevelCond& cond) const {
        return hotelId && level && *hotelId == cond.hotelId && *level == cond.levelId;
    }
};

struct LessonMeta {
    LessonId lessonId = LessonId::none;
    std::shared_ptr<const LessonCondition> condition;  // none: never started by itself
    bool isGameLevelSession = false;
};

}  // namespace Core::AppModule::Tutorial
