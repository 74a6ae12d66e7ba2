#pragma once
// The balloons of the marathon's lessons: a talk closed by a tap anywhere, and Zidudi
// pointing at an element with the hand, closed by a tap on it (with or without a text).

#include <optional>
#include <vector>

#include "foundation/texts/TextId.h"
#include "tutorial/lessons/TutorialLesson.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::AppModule::Tutorial::Lessons::MarathonLessonBalloons {

inline TutorialLesson::Overlay Talk(Core::Nls::TextId0 message, View::Components::TutorialKit::Avatar avatar,
                                    View::Components::TutorialKit::AvatarPlace place) {
    return std::make_shared<const View::Components::TutorialKit::TutorialOverlayOptions>(message, std::vector<View::Components::HighlightElemId>{},
                                                                                        avatar, place);
}

inline TutorialLesson::Overlay Point(std::optional<Core::Nls::TextId0> message, View::Components::TutorialKit::AvatarPlace place,
                                     View::Components::HighlightElemId element) {
    using namespace View::Components::TutorialKit;
    std::optional<OverlayMessage> text;
    if (message) text = *message;
    return std::make_shared<const TutorialOverlayOptions>(text, std::vector<View::Components::HighlightElemId>{element},
                                                          Avatar::zidudi, place, ExitRule::tapOnElement, std::nullopt, true);
}

}  // namespace Core::AppModule::Tutorial::Lessons::MarathonLessonBalloons
