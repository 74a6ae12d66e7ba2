#pragma once
// The start conditions of the lessons: the base rule (the player's current hotel and
// level, the start trigger on offer, a predicate of the lesson's own, the predecessor
// rule) and the three lessons that test something else.

#include <functional>
#include <optional>

#include "common/LessonMeta.h"

namespace Core::AppModule::Tutorial {

class TutorialCondition : public LessonCondition {
public:
    // Trigger and predicate alone.
    TutorialCondition(std::optional<LessonStartTriggerEvent> startEvent, std::function<bool(Core::App&)> predicate);
    TutorialCondition(std::optional<LessonStartTriggerEvent> startEvent, std::optional<int32_t> hotelId,
                      std::optional<int32_t> level, std::optional<LessonId> lastCompletedLessonId,
                      bool isLastLessonRequired = false, std::function<bool(Core::App&)> predicate = {});

    bool IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const override;

protected:
    static bool HasCurrentHotel(Core::App& app);
    static LessonId LastCompleted(Core::App& app);
};

// Hotel 1 level 9 without a kitchen, just after the win of level 8 or on the hotel view.
class Lesson07_NewKitchen_Condition final : public TutorialCondition {
public:
    explicit Lesson07_NewKitchen_Condition(LessonId lastCompletedLessonId);
    bool IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const override;
};

// An achievement's reward waits and none was ever collected.
class AchievementBookCondition final : public TutorialCondition {
public:
    using TutorialCondition::TutorialCondition;
    bool IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const override;
};

class SecondChanceCondition final : public TutorialCondition {
public:
    SecondChanceCondition(std::optional<LessonStartTriggerEvent> startEvent, std::optional<int32_t> hotelId,
                          std::optional<int32_t> level, std::optional<LessonId> lastCompletedLessonId,
                          bool isLastLessonRequired = false);
    bool IsAvailable(Core::App& app, LessonStartTriggerEvent startTriggerEvent) const override;
};

}  // namespace Core::AppModule::Tutorial
