#pragma once
// Counts the level's tutorial triggers from the moment it is made, so that a step can
// wait for "the second guest at the desk" with a predicate instead of a trigger: the
// executor drops a trigger that comes while another step is current (a bubble shown, a
// delay running), and a step waiting for a dropped trigger would hold the level with
// input and timer off. A lesson makes one and shares it with its steps' predicates.

#include <cstdint>
#include <map>
#include <memory>

#include "common/TutorialIds.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TriggerTally {
public:
    TriggerTally();
    ~TriggerTally();
    TriggerTally(const TriggerTally&) = delete;
    TriggerTally& operator=(const TriggerTally&) = delete;

    int32_t Count(TutorialTriggerId triggerId) const;
    // Forgets what came before: the counting starts again (a lesson's own level start).
    void Reset() { counts->clear(); }

    // True once the trigger has come at least n times.
    static TutorialLesson::TriggerPredicate AtLeast(std::shared_ptr<const TriggerTally> tally, TutorialTriggerId triggerId,
                                                    int32_t n);

private:
    // Shared with the bus's handler: a trigger whose dispatch ends the lesson may still
    // reach it after the tally is gone.
    std::shared_ptr<std::map<TutorialTriggerId, int32_t>> counts;
    uint64_t subscription = 0;
};

}  // namespace Core::AppModule::Tutorial::Lessons
