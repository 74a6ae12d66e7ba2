/*
 * Explains the second gift in three balloons while controlling when its card may turn. The flag
 * disableTokensFlip links the steps: the first sets it, the closing of the first balloon clears
 * it, and the turned card then triggers the second balloon. The third follows after a delay of
 * 1.3.
 */
#include "tutorial/lessons/TutorialLesson_25_Tokens.h"

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "tutorial/lessons/Hotel2BoosterLessonsSetup.h"
#include "tutorial/lessons/LessonBalloons.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using T = TutorialTriggerId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

// True holds the cards, false lets them turn. A hold needs its release, because the step on the
// token progress waits for the card to have turned.
void TokensFlip(Core::App& app, bool held) { app.tutorialModule->tutorAppFlags().disableTokensFlip = held; }

}  // namespace

TutorialLesson_25_Tokens::TutorialLesson_25_Tokens(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_25_Tokens, std::move(lctx), false, {}, {}) {
    // 1. The buttons held, and the token cards held from turning.
    Step(std::nullopt, nullptr, nullptr,
         [](Core::App& app, const std::any&) {
             // Both holds are set before the wait for giftOpened; otherwise the card could turn
             // before its first balloon has been read.
             DisableBtns();
             TokensFlip(app, true);
         },
         nullptr);
    // 2. The second gift; when the balloon closes its card turns and the token fills.
    Step(T::giftOpened, nullptr,
         Bubble("Tutor.25.01.boostersTokensBubble.zidudi.text1", Avatar::zidudi, P::LowerLeft, H::giftScreenSecondGift),
         nullptr, [](Core::App& app) { TokensFlip(app, false); });
    // 3-4. The token progress, then the gift again.
    Step(T::cardRotatedAndTokenFilled, nullptr,
         Bubble("Tutor.25.02.boostersTokensBubble.zidudi.text2", Avatar::zidudi, P::LowerLeft,
                H::giftScreenSecondGiftTokenProgress),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.25.03.boostersTokensBubble.zidudi.text3", Avatar::zidudi, P::LowerLeft, H::giftScreenSecondGift),
         nullptr, nullptr, 1.3f);
}

void TutorialLesson_25_Tokens::AdmSetup(Core::App& app) { SetUpHotel2BoosterLesson(app, {828, 55, 1}, 11, 1); }

}  // namespace Core::AppModule::Tutorial::Lessons
