/*
 * Builds a scripted tour of the tutorial overlay, with each balloon queued as one step while the
 * lesson is constructed. Nine of the steps come from a loop through Hello, which takes both the
 * text and the position from the same place value. Only the last step carries an action: the tap
 * on its element opens my hotels.
 */
#include "tutorial/lessons/TutorialLesson_Demo.h"

#include <array>

#include <fmt/format.h>

#include "tutorial/lessons/DevLessonSteps.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace DevLessonSteps;
using View::Components::HighlightElemId;

// Indexed by the numeric value of AvatarPlace, so the names must stand in the enumerators' order,
// counted from 0. A new place needs its name here too, as the array is read without a range check.
constexpr std::array<const char*, 9> placeNames{"UpperLeft",  "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

const char* AvatarName(Avatar avatar) {
    switch (avatar) {
        case Avatar::zev: return "zev";
        case Avatar::zidudi: return "zidudi";
        case Avatar::none: break;
    }
    return "none";
}

}  // namespace

TutorialLesson_Demo::TutorialLesson_Demo(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_Demo, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr, Balloon("Hello!", Avatar::zidudi), nullptr, nullptr);
    Step(std::nullopt, nullptr, Balloon("Hello!", Avatar::zev, AvatarPlace::MiddleCenter, {}, ExitRule::tapOnScreen, false, false),
         nullptr, nullptr);
    // Even indices give Zidudi and odd ones Zev: 0 is Zidudi at UpperLeft, 1 is Zev at
    // UpperCenter, and 8 is Zidudi again at LowerRight.
    for (size_t i = 0; i < placeNames.size(); ++i) {
        Hello(i % 2 == 0 ? Avatar::zidudi : Avatar::zev, static_cast<AvatarPlace>(i));
    }
    Step(std::nullopt, nullptr,
         Balloon("TEST: This is element is missing!", Avatar::none, AvatarPlace::MiddleCenter,
                 {HighlightElemId::uiTestMissingElement}, ExitRule::tapOnElement),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Balloon("This is your coins and gems!", Avatar::none, AvatarPlace::MiddleCenter,
                 {HighlightElemId::uiCoinsPane, HighlightElemId::uiGemsPane}),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Balloon("Here is your upgrades!", Avatar::zidudi, AvatarPlace::MiddleCenter, {HighlightElemId::uiUpgradesBtn}),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Balloon("Here is your hotels. Tap on it!", Avatar::zev, AvatarPlace::MiddleCenter,
                 {HighlightElemId::uiMyHotelsBtn}, ExitRule::tapOnElement, true),
         nullptr, DevLessonSteps::Fire(TutorialActionId::openMyHotels));
}

// The text names what should be seen, so a misplaced balloon shows at once: Zev with place 3 reads
// "TEST: 'zev' at 'MiddleLeft'".
void TutorialLesson_Demo::Hello(Avatar avatar, AvatarPlace place) {
    const std::string text = fmt::format("TEST: '{0}' at '{1}'", AvatarName(avatar), placeNames[static_cast<size_t>(place)]);
    Step(std::nullopt, nullptr, Balloon(text, avatar, place), nullptr, nullptr);
}

}  // namespace Core::AppModule::Tutorial::Lessons
