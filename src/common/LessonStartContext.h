#pragma once
// What a lesson starts with: the trigger that asked for it, the boosters the
// player took into the level, whether the admin set-up runs first, an admin
// custom-level start, and what runs once the lesson is over. The start-trigger
// event carries it to the tutorial.

#include <functional>
#include <memory>
#include <optional>

#include "common/ActiveBoosters.h"
#include "common/TutorialIds.h"

namespace Core {
class App;
}
namespace Model::Level {
struct CustomLevelStart;
}

namespace Core::AppModule::Tutorial {

class LessonStartContext {
public:
    // The context of a trigger alone: no boosters, no admin set-up, no custom
    // level start, no follow-up action.
    explicit LessonStartContext(LessonStartTriggerEvent startTriggerEvent,
                                std::optional<Model::Game::ActiveBoosters> activeBoosters = std::nullopt,
                                bool useAdmSetup = false,
                                std::shared_ptr<const Model::Level::CustomLevelStart> customLevelStart = nullptr,
                                std::function<void(Core::App&)> onPostAction = {})
        : startTriggerEvent(startTriggerEvent),
          activeBoosters(std::move(activeBoosters)),
          useAdmSetup(useAdmSetup),
          customLevelStart(std::move(customLevelStart)),
          onPostAction(std::move(onPostAction)) {}

    LessonStartTriggerEvent startTriggerEvent;
    std::optional<Model::Game::ActiveBoosters> activeBoosters;              // none: no boosters chosen
    bool useAdmSetup;
    std::shared_ptr<const Model::Level::CustomLevelStart> customLevelStart;  // only on an admin custom-level start
    std::function<void(Core::App&)> onPostAction;                           // may be empty
};

}  // namespace Core::AppModule::Tutorial
