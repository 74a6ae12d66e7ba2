#include "tutorial/lessons/TutorialLesson_28_SecondChancePopup.h"

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "tutorial/lessons/LessonBalloons.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

// As many gems as a second chance costs.
constexpr int32_t secondChanceGems = 20;

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

}  // namespace

TutorialLesson_28_SecondChancePopup::TutorialLesson_28_SecondChancePopup(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_28_SecondChancePopup, std::move(lctx), false, {}, {}) {
    // 1. The first balloon over the unshaded popup; the buttons are held after it.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.28.01.hotel2Level10.firstsecondchance.text", Avatar::zidudi, P::MiddleLeft, H::none, false),
         nullptr, [](Core::App&) { DisableBtns(); });
    // 2. The gems it costs, added while saving is held so that the player file first
    // holds them together with the purchase.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.28.02.hotel2Level10.firstsecondchance.text1", Avatar::zidudi, P::MiddleLeft, H::none, false),
         nullptr, [](Core::App& app) {
             Flags(app).setDisableSync(true);
             Flags(app).freeSecondChanceAvailable = true;
             FireActionEvents({A::playSecondChanceGemFlyAnim});
             Core::Commands::Main::TutorialAddGemsCommand command(secondChanceGems);
             app.commands->ExecuteOrFail(command);
         });
    // 3. The purchase button: saving again, then the popup's buy action.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.28.03.hotel2Level10.firstsecondchance.text2", Avatar::zidudi, P::MiddleLeft,
                  H::secondChancePopupPurchaseButton),
         nullptr,
         [](Core::App& app) {
             Flags(app).setDisableSync(false);
             FireActionEvents({A::buySecondChance});
         },
         2.0f);
}

}  // namespace Core::AppModule::Tutorial::Lessons
