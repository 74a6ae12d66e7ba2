/*
 * Keeps a running count per tutorial trigger by listening on the event bus from construction to
 * destruction, and offers it to lesson steps as predicates.
 */
#include "tutorial/lessons/TriggerTally.h"

#include <utility>

#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"

namespace Core::AppModule::Tutorial::Lessons {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::TutorialTriggerEvent;

TriggerTally::TriggerTally() : counts(std::make_shared<std::map<TutorialTriggerId, int32_t>>()) {
    // The handler captures the shared map and not this, so a late call does not touch a destroyed
    // tally.
    subscription = GameEvents<TutorialTriggerEvent>::Add(
        [counts = counts](const TutorialTriggerEvent& e) { ++(*counts)[e.triggerId]; });
}

TriggerTally::~TriggerTally() { GameEvents<TutorialTriggerEvent>::Remove(subscription); }

int32_t TriggerTally::Count(TutorialTriggerId triggerId) const {
    auto found = counts->find(triggerId);
    return found == counts->end() ? 0 : found->second;
}

TutorialLesson::TriggerPredicate TriggerTally::AtLeast(std::shared_ptr<const TriggerTally> tally,
                                                       TutorialTriggerId triggerId, int32_t n) {
    // The predicate co-owns the tally and thereby keeps the subscription alive. With n = 2 it is
    // false at one trigger and true from the second on, until Reset.
    return [tally = std::move(tally), triggerId, n](Core::App&) { return tally->Count(triggerId) >= n; };
}

}  // namespace Core::AppModule::Tutorial::Lessons
