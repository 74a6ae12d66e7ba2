#include "tutorial/overlay/MessageLayer.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tutorial/overlay/MessagePanel.h"

namespace View::Components::TutorialKit {

const char* MessageLayer::PlaceName(AvatarPlace place) {
    switch (place) {
        case AvatarPlace::UpperLeft: return "UpperLeft";
        case AvatarPlace::UpperCenter: return "UpperCenter";
        case AvatarPlace::UpperRight: return "UpperRight";
        case AvatarPlace::MiddleLeft: return "MiddleLeft";
        case AvatarPlace::MiddleCenter: return "MiddleCenter";
        case AvatarPlace::MiddleRight: return "MiddleRight";
        case AvatarPlace::LowerLeft: return "LowerLeft";
        case AvatarPlace::LowerCenter: return "LowerCenter";
        case AvatarPlace::LowerRight: return "LowerRight";
    }
    return "";
}

void MessageLayer::SetUp(AvatarPlace place, Avatar avatar, const std::string& message, bool showTapHint) {
    MessagePanel* panel = messagePanel.Get();
    if (!panel) return;
    Platform::Transform* spot = nullptr;
    if (Platform::RectTransform* places = avatarPlaces.Get()) {
        for (Platform::Transform* child : places->children())
            if (child->gameObject().name() == PlaceName(place)) {
                spot = child;
                break;
            }
    }
    if (!spot) spot = defaultPlace.Get();
    auto* panelRect = dynamic_cast<Platform::RectTransform*>(&panel->transform());
    if (spot && panelRect) {
        panelRect->SetParent(spot, false);
        panelRect->SetAnchoredPosition({0, 0});
        panelRect->SetLocalPosition({0, 0, 0});
    }
    panel->SetUp(avatar, MessagePanel::BalloonSideFor(place), message, showTapHint);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(spot))
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MessageLayer::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MessageLayer>("MessageLayer")
        .Field("avatarPlaces", &MessageLayer::avatarPlaces)
        .Field("defaultPlace", &MessageLayer::defaultPlace)
        .Field("messagePanel", &MessageLayer::messagePanel);
}

}  // namespace View::Components::TutorialKit
