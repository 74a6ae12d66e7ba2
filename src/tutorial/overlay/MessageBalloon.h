#pragma once
// The speech balloon: the lesson's text, the tap-to-continue line under it and the tail
// that points at the speaker.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform

namespace View::Components::TutorialKit {

class MessageBalloon : public Platform::Component {
public:
    // The tap hint's text key.
    static constexpr const char* tapHintKey = "Universal.tapToContinue";

    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::RectTransform> selfRect;
    Platform::Ref<Platform::Text> messageTxt;
    Platform::Ref<Platform::Text> tapHintTxt;
    Platform::Ref<Platform::GameObject> cornerObj;

    // The text, and the tap hint shown or not; the balloon's layout rebuilt at once.
    void SetUp(const std::string& message, bool showTapHint);
    void ShowCorner(bool show);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components::TutorialKit
