/*
 * Builds the overlay options for two balloons, both of which get their text from a key and their
 * highlight list from Elements. Bubble passes the exit rule tapOnScreen and lets the caller choose
 * the screen shading, while Pointing passes tapOnElement and leaves the shading at its default.
 */
#include "tutorial/lessons/LessonBalloons.h"

#include <memory>
#include <optional>
#include <vector>

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlayOptions;

std::vector<HighlightElemId> Elements(HighlightElemId element) {
    // The value none must not enter the list itself, or the overlay would be given an element to
    // highlight.
    if (element == HighlightElemId::none) return {};
    return {element};
}

}  // namespace

TutorialLesson::Overlay Bubble(const std::string& key, View::Components::TutorialKit::Avatar avatar,
                               View::Components::TutorialKit::AvatarPlace place, HighlightElemId element,
                               bool screenShading) {
    return std::make_shared<const TutorialOverlayOptions>(Core::Nls::TextId0(key), Elements(element), avatar, place,
                                                          ExitRule::tapOnScreen, std::nullopt, false, screenShading);
}

TutorialLesson::Overlay Pointing(const std::string& key, View::Components::TutorialKit::Avatar avatar,
                                 View::Components::TutorialKit::AvatarPlace place, HighlightElemId element) {
    // Stays without a value on an empty key, so no text id is ever made from an empty string.
    std::optional<View::Components::TutorialKit::OverlayMessage> message;
    if (!key.empty()) message = Core::Nls::TextId0(key);
    return std::make_shared<const TutorialOverlayOptions>(std::move(message), Elements(element), avatar, place,
                                                          ExitRule::tapOnElement, std::nullopt, true);
}

}  // namespace Core::AppModule::Tutorial::Lessons
