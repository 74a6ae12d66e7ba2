#pragma once
// Building blocks of the developer lessons: a fixed developer text in a balloon (no
// text key), and the scripted action a step's end fires.

#include <memory>
#include <string>
#include <vector>

#include "tutorial/lessons/TutorialLesson.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::AppModule::Tutorial::Lessons::DevLessonSteps {

using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::ExitRule;

inline TutorialLesson::Overlay Balloon(std::string text, Avatar avatar = Avatar::none,
                                       AvatarPlace place = AvatarPlace::MiddleCenter,
                                       std::vector<View::Components::HighlightElemId> elements = {},
                                       ExitRule exitRule = ExitRule::tapOnScreen, bool showHand = false,
                                       bool useShading = true) {
    return std::make_shared<const View::Components::TutorialKit::TutorialOverlayOptions>(
        std::move(text), std::move(elements), avatar, place, exitRule, std::nullopt, showHand, useShading, true);
}

inline TutorialLesson::PostAction Fire(TutorialActionId action) {
    return [action](Core::App&) { TutorialLesson::FireActionEvents({action}); };
}

}  // namespace Core::AppModule::Tutorial::Lessons::DevLessonSteps
