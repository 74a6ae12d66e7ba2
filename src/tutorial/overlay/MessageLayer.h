#pragma once
// Puts the message panel at one of the nine places of the screen, named like the
// AvatarPlace values, and sets it up for the speaker and the text.

#include <string>
#include <vector>

#include "platform/math/Vector.h"

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
}  // namespace Platform

namespace View::Components::TutorialKit {

class MessagePanel;

class MessageLayer : public Platform::Component {
public:
    // One child for each place, named like its value ("MiddleLeft").
    Platform::Ref<Platform::RectTransform> avatarPlaces;
    // Where the panel goes when there is no child of the place's name.
    Platform::Ref<Platform::RectTransform> defaultPlace;
    Platform::Ref<MessagePanel> messagePanel;

    static const char* PlaceName(AvatarPlace place);
    void SetUp(AvatarPlace place, Avatar avatar, const std::string& message, bool showTapHint);
    // Moves the panel up or down from its place, as little as it takes, so that it
    // covers none of the boxes (world rectangles of the highlighted elements) while it
    // stays inside `bounds`; where no such move is, it stays at its place.
    void KeepClearOf(const std::vector<Platform::Rect>& boxes, const Platform::Rect& bounds);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components::TutorialKit
