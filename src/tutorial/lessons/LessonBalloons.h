#pragma once
// The two kinds of balloon the scripted lessons of the later hotels show: one a tap
// anywhere closes, and one with the hand on its single element that only a tap on the
// element closes.

#include <string>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

// element none: nothing highlighted.
TutorialLesson::Overlay Bubble(const std::string& key, View::Components::TutorialKit::Avatar avatar,
                               View::Components::TutorialKit::AvatarPlace place,
                               View::Components::HighlightElemId element = View::Components::HighlightElemId::none,
                               bool screenShading = true);
// An empty key shows no text.
TutorialLesson::Overlay Pointing(const std::string& key, View::Components::TutorialKit::Avatar avatar,
                                 View::Components::TutorialKit::AvatarPlace place,
                                 View::Components::HighlightElemId element);

}  // namespace Core::AppModule::Tutorial::Lessons
