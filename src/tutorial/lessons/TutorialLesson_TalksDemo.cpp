/*
 * Builds a scripted conversation as a list of steps: the constructor only queues them, and their
 * lambdas run later, as the lesson is played. The first step starts level 1 with a guestless
 * tutorial scenario, and the next waits for the briefing strip to close before the balloon. Input
 * then goes off, and the talk runs on delays, on one trigger and on a check of where the guest
 * stands. The last step turns input on again, so the steps between the two depend on the lesson's
 * own actions, not on the player.
 */
#include "tutorial/lessons/TutorialLesson_TalksDemo.h"

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "platform/async/Task.h"
#include "tutorial/lessons/DevLessonSteps.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace DevLessonSteps;
using Model::GameEvents::Events::CharacterSayEvent;
using T = TutorialTriggerId;
using A = TutorialActionId;

// Handed to each say event here. The pause between lines does not come from it but from each
// step's own delay, so changing one does not move the other.
constexpr float sayDuration = 3;

void SetGameInput(Core::App& app, bool enabled) { app.tutorialModule->tutorAppFlags().SetGameInputState(enabled); }

// Polls the running level instead of listening for a trigger. With no main, game or scenario
// player yet it answers false, so the waiting line simply goes on waiting.
bool GuestAtTheDesk(Core::App& app) {
    auto* game = app.main() ? app.main()->game() : nullptr;
    if (!game || !game->scenario.player) return false;
    for (const auto& levelGuest : game->scenario.player->Guests()) {
        // A dynamic_cast that does not match yields null, so a guest of another kind, or one in a
        // state other than check-in, is passed over.
        const auto* guest = dynamic_cast<const Model::Game::Guest::GuestCtl*>(levelGuest.get());
        if (guest && dynamic_cast<const Model::Game::Guest::ReceptionCheckInState*>(guest->state())) return true;
    }
    return false;
}

}  // namespace

TutorialLesson_TalksDemo::TutorialLesson_TalksDemo(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TalksDemo, std::move(lctx), true, {}, {}) {
    // The level starts with no planned guests, so the one who speaks later is the one
    // addTutorialGuest brings. Forget() means the step does not wait for the start; the next
    // step's trigger does that.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        Core::PlayerLevelStart start;
        start.levelNum = 1;
        start.customScenario = Model::Director::Scenario::Scenario::CreateTutorial({});
        if (auto* main = app.main()) main->StartPlayerLevel(std::move(start)).Forget();
    });
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Balloon("Сейчас герои поговорят друг с другом и с гостем.", Avatar::zidudi), nullptr, nullptr);
    // Input goes off only after the balloon step and stays off until the last step turns it on.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { SetGameInput(app, false); });
    Step(std::nullopt, nullptr, nullptr, nullptr, Fire(A::addTutorialGuest), 0.3f);
    ZevSay(std::nullopt, "Привет, Зидуди! Кажется, к нам гость.", 0.5f);
    ZidudiSay(std::nullopt, "Привет, Зев! Встречай его у стойки.", 3.0f);
    // The guest reaches the desk while Zidudi's line waits its delay, and the trigger it raises
    // then (guestWaitForCheckIn) reaches no step: the line waits for the guest found at the desk.
    GuestSay(std::nullopt, "Добрый день! Мне нужен номер.", 0.5f, GuestAtTheDesk);
    ZevSay(std::nullopt, "Конечно! Сейчас всё устроим.", 3.0f);
    Step(std::nullopt, nullptr, nullptr, nullptr, Fire(A::activateLaundry), 3.0f);
    ZidudiSay(std::nullopt, "Прачечная уже работает!", 0.5f);
    // The one line tied to a trigger: the others follow by delay, or, for the guest's first line,
    // by the desk check.
    ZevSay(T::zevTookItem, "Взял! Несу гостю.", 0.5f);
    GuestSay(std::nullopt, "Спасибо, очень мило!", 3.0f);
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        FireActionEvents({A::addTutorialGuest});
        SetGameInput(app, true);
    }, 3.0f);
}

void TutorialLesson_TalksDemo::ZevSay(std::optional<TutorialTriggerId> triggerId, std::string message,
                                      float activationDelaySec) {
    // The message is captured by value because the lambda runs long after this call's parameter is
    // gone.
    Step(triggerId, nullptr, nullptr, nullptr,
         [message](Core::App&) { CharacterSayEvent::FireZevSay(message, sayDuration); }, activationDelaySec);
}

void TutorialLesson_TalksDemo::ZidudiSay(std::optional<TutorialTriggerId> triggerId, std::string message,
                                         float activationDelaySec) {
    Step(triggerId, nullptr, nullptr, nullptr,
         [message](Core::App&) { CharacterSayEvent::FireZidudiSay(message, sayDuration); }, activationDelaySec);
}

void TutorialLesson_TalksDemo::GuestSay(std::optional<TutorialTriggerId> triggerId, std::string message,
                                        float activationDelaySec, TriggerPredicate standing) {
    // Left at its default, standing is null and the line depends on the trigger and delay alone.
    Step(triggerId, std::move(standing), nullptr, nullptr,
         [message](Core::App&) { CharacterSayEvent::FireGuestSay(message, sayDuration); }, activationDelaySec);
}

}  // namespace Core::AppModule::Tutorial::Lessons
