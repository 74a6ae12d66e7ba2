/*
 * Subscribes to two kinds of level event when constructed and unsubscribes when destroyed; in
 * between, each event is appended to a vector in the order it arrives. Count and Of only read
 * those vectors, so a test makes the recorder first, lets the level run and queries it afterwards.
 * The handlers capture this, which ties them to one object at one address.
 */
#pragma once
// Records the tutorial and achievement triggers a running level fires, with the
// achievements' facts, for as long as it lives.

#include <algorithm>
#include <vector>

#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/LevelTriggerIds.h"

class TriggerRecorder {
public:
    using TutorialTriggerEvent = Model::GameEvents::Events::TutorialTriggerEvent;
    using AchievementTriggerEvent = Model::GameEvents::Events::AchievementTriggerEvent;

    TriggerRecorder()
        : tutorialHandler(Model::GameEvents::GameEvents<TutorialTriggerEvent>::Add(
              [this](const TutorialTriggerEvent& ev) { tutorial.push_back(ev.triggerId); })),
          achievementHandler(Model::GameEvents::GameEvents<AchievementTriggerEvent>::Add(
              [this](const AchievementTriggerEvent& ev) { achievements.push_back(ev); })) {}
    ~TriggerRecorder() {
        Model::GameEvents::GameEvents<TutorialTriggerEvent>::Remove(tutorialHandler);
        Model::GameEvents::GameEvents<AchievementTriggerEvent>::Remove(achievementHandler);
    }
    // A copy would hold the same handler ids and remove them a second time, while the handlers
    // kept writing to the first object.
    TriggerRecorder(const TriggerRecorder&) = delete;
    TriggerRecorder& operator=(const TriggerRecorder&) = delete;

    long Count(Core::AppModule::Tutorial::TutorialTriggerId id) const { return std::count(tutorial.begin(), tutorial.end(), id); }
    std::vector<AchievementTriggerEvent> Of(Model::AchievementsModel::AchievementTriggerId id) const {
        std::vector<AchievementTriggerEvent> found;
        for (const auto& ev : achievements) {
            if (ev.triggerId == id) found.push_back(ev);
        }
        return found;
    }

    // Declared before the handler ids, so both vectors exist before the constructor registers
    // handlers that write to them.
    std::vector<Core::AppModule::Tutorial::TutorialTriggerId> tutorial;
    std::vector<AchievementTriggerEvent> achievements;

private:
    Model::GameEvents::GameEvents<TutorialTriggerEvent>::HandlerId tutorialHandler;
    Model::GameEvents::GameEvents<AchievementTriggerEvent>::HandlerId achievementHandler;
};
