#pragma once
// A thought cloud with a fixed picture over a character: no free room, busy hands,
// working gears.

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}

namespace View::SceneUI::Clouds {

class SimpleCloud : public Platform::Component {
public:
    static constexpr const char* noRoomTemplate = "SceneUI/Clouds/NoRoomCloud";
    static constexpr const char* busyHandsTemplate = "SceneUI/Clouds/BusyHandsCloud";
    static constexpr const char* gearsTemplate = "SceneUI/Clouds/GearsCloud";

    // Each creates its cloud under the container and plays it to its end.
    static SimpleCloud& AnimateNoRoomCloud(Platform::Transform& container);
    static SimpleCloud& AnimateBusyHandsCloud(Platform::Transform& container);
    static SimpleCloud& AnimateGearsCloud(Platform::Transform& container);

    void AnimateAndDestroy();

private:
    static SimpleCloud& Animate(const char* path, Platform::Transform& container);
};

}  // namespace View::SceneUI::Clouds
