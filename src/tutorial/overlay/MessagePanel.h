#pragma once
// Who speaks and what: the avatar's half figure (Zev or Zidudi, mirrored when the
// balloon opens to its left) and the two balloons, of which the one on the chosen side
// shows.

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
}  // namespace Platform

namespace View::Components::TutorialKit {

class MessageBalloon;

class MessagePanel : public Platform::Component {
public:
    enum class BalloonPosition : int32_t { left = 0, right = 1 };

    Platform::Ref<Platform::RectTransform> selfRect;
    Platform::Ref<Platform::RectTransform> avatarRect;
    Platform::Ref<Platform::CanvasGroup> avatarGroup;
    Platform::Ref<Platform::GameObject> avatarZevObj;
    Platform::Ref<Platform::GameObject> avatarZidudiObj;
    Platform::Ref<MessageBalloon> leftBalloon;
    Platform::Ref<MessageBalloon> rightBalloon;

    // The side the balloon opens to from the place: towards the screen's middle.
    static BalloonPosition BalloonSideFor(AvatarPlace place);
    // The avatar is turned about the vertical axis when its balloon opens to the left.
    static bool MirrorsAvatar(BalloonPosition side) { return side == BalloonPosition::left; }

    void SetUp(Avatar avatar, BalloonPosition side, const std::string& message, bool showTapHint);
    MessageBalloon* BalloonOn(BalloonPosition side) const;

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components::TutorialKit
