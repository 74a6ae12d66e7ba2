/*
 * Sets up a sandbox level for trying items: the first step starts the loop level and stops its
 * timer, the later ones bring in a coffee guest and seat it. StartLoopLevel is static and takes
 * the lesson's id and a callback, so that another lesson can start the same level with a pane of
 * its own.
 */
#include "tutorial/lessons/TutorialLesson_TestItems.h"

#include <algorithm>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/async/Task.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "tutorial/lessons/DevLessonSteps.h"
#include "ui/screens/adm/AdmItemTestPane.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace DevLessonSteps;
using T = TutorialTriggerId;
using A = TutorialActionId;

}  // namespace

// With no main or no shortcuts it returns at once: no level starts and onGamePreparedToStart is
// never called.
void TutorialLesson_TestItems::StartLoopLevel(Core::App& app, LessonId runningLesson,
                                              std::function<void()> onGamePreparedToStart) {
    auto* main = app.main();
    if (!main || !app.shortcuts) return;
    const int32_t hotelId = app.shortcuts->hotelId();
    // The loop's first row: the index counts rows from 0, levels from 1.
    const int32_t levelNum = Model::Level::LevelMetas::GetStartLoopIdx(hotelId) + 1;
    Model::Level::CustomLevelStart custom;
    // A loop index of 4 gives level number 5. The same number picks the meta and the upgrades and
    // goes into the start, so all of them speak of one level.
    custom.levelMeta = Model::Level::LevelMetas::Get(hotelId, levelNum);
    custom.levelNum = levelNum;
    // One set fills both fields, so the level is planned for exactly the upgrades it is played
    // with.
    custom.activeUpgrades = custom.recommendUpgrades =
        Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
    Core::PlayerLevelStart start;
    start.levelNum = levelNum;
    start.customScenario = Model::Director::Scenario::Scenario::CreateTutorial({});
    start.runningTutorId = runningLesson;
    start.onGamePreparedToStart = std::move(onGamePreparedToStart);
    main->StartPlayerLevel2(std::move(start), std::move(custom)).Forget();
}

TutorialLesson_TestItems::TutorialLesson_TestItems(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestItems, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        // The pane reads the prepared level: it is made as the level is about to start.
        Core::App* paneApp = &app;
        StartLoopLevel(app, LessonId::tutorialLesson_TestItems, [paneApp] {
            // Fired before the pane is made, while the level has not started, so the door is shut
            // before a guest can come.
            FireActionEvents({A::closeFirstRoomDoor});
            View::Adm::AdmItemTestPane::CreateForLevel(*paneApp);
        });
        app.tutorialModule->tutorAppFlags().SetGameTimerState(false);
    });
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App&) {
        FireActionEvents({A::addTutorialCoffeeGuest, A::enableGuestsGreenInfinitePatient});
    }, 0.1f);
    // The room is taken only once the guest asked for in the step before has spawned.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire(A::occupyFirstRoom), 0.1f);
}

}  // namespace Core::AppModule::Tutorial::Lessons
