#pragma once
// One flying-reward animation: how much it brings, where its icons come out and how
// they look. A value: copies share the group's completion, which ends when the last
// icon has been counted, or cancelled when the source object or the pane goes first.
//
//   co_await app.flyHub->coins.TriggerAnim(FlyGroup::Coins(delta, sourceRect));

#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Platform
namespace Core::Utils {
class TaskTrigger;
}

namespace Core::Components::Fx::FlyIcons {

struct FlyGroup {
    // The completion is bound to the source's scene object.
    FlyGroup(int delta, Platform::Transform& source);

    std::shared_ptr<Core::Utils::TaskTrigger> trigger;
    // The wait on `trigger` taken when the group was made, so a group that ends before
    // its caller awaits it is still seen to have ended.
    Platform::Task<void> task;

    int delta = 0;
    Platform::Ref<Platform::Transform> source;
    double deltaDouble = 0;
    // Set when the source is an object of the hotel scene seen through this camera.
    Platform::Ref<Platform::Camera> camera;
    float delay = 0;
    bool scatterOnScreenCenter = false;
    // Carried with the group; a pane animator with a slot tag takes only its own.
    std::optional<std::string> targetSlotTag;
    // The pane's number when the group starts: what it was before the reward was credited.
    std::optional<int> numberOverride;
    std::optional<double> numberOverrideDouble;
    // A picture whose sprite and colour the flying icons take instead of the animator's.
    Platform::Ref<Platform::RectTransform> spawnIconOverride;
    std::optional<float> spawnIconScale;
    float maxRotation = 0;                           // degrees either way while the icons scatter
    Platform::Ref<Platform::GameObject> hideSource;  // hidden when the group starts

    static FlyGroup Coins(int delta, Platform::Transform& source, Platform::Camera* camera = nullptr,
                          std::optional<int> numberOverride = std::nullopt,
                          std::optional<std::string> targetSlotTag = std::nullopt);
    static FlyGroup Gems(int delta, Platform::Transform& source, Platform::Camera* camera = nullptr,
                         std::optional<std::string> targetSlotTag = std::nullopt);
    static FlyGroup Flasks(int delta, Platform::Transform& source, Platform::Camera* camera = nullptr);
    // From a temporary object at the screen's centre, or at a random point of the screen.
    static FlyGroup FromCenter(int delta);
    static FlyGroup FromRandom(int delta);

    // An empty object at the screen's centre that destroys itself after 20 s.
    static Platform::Transform& CreateTemporaryCenterObject();
    static Platform::Transform& CreateTemporaryObjectAt(Platform::Vector2 screenPoint);

    // The point `offset` away from the source, in the canvases' world units: through the
    // camera when the source is in the hotel scene, else in the source's own frame.
    Platform::Vector2 TransformPoint(Platform::Vector3 offset) const;
    // A point of the screen in pixels from the lower-left corner, in the canvases' world units.
    static Platform::Vector2 ScreenToWorld(Platform::Vector2 screenPoint);
};

}  // namespace Core::Components::Fx::FlyIcons
