/*
 * Builds the descriptions of flying rewards and does their coordinate work. The factories fill in
 * a group and choose its tilt; those without a source object first create a temporary one at a
 * screen point. While the group is animated, TransformPoint turns offsets from the source into
 * canvas positions, going through ScreenToWorld when a camera is involved.
 */
#include "ui/screens/fly/FlyGroup.h"

#include <utility>

#include "foundation/engine/TaskTrigger.h"
#include "platform/async/Waits.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/math/GlobalRandom.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Core::Components::Fx::FlyIcons {
namespace {

constexpr float temporaryObjectSeconds = 20;

Platform::Task<void> DestroyLater(Platform::Ref<Platform::GameObject> object, float seconds) {
    // The object's own destroy token ends the wait early if it goes first, for example with its
    // scene. The reference is held by value, since the coroutine outlives the call that started
    // it.
    co_await Platform::Delay(seconds, object->DestroyToken());
    if (auto* alive = object.Get()) Platform::GameObject::Destroy(alive);
}

FlyGroup Tilted(FlyGroup group, float maxRotation) {
    group.maxRotation = maxRotation;
    return group;
}

}  // namespace

// The trigger is declared before the task in the struct and so is initialised first; swapping the
// two members would read an empty pointer here.
FlyGroup::FlyGroup(int delta, Platform::Transform& source)
    : trigger(std::make_shared<Core::Utils::TaskTrigger>(source.gameObject())),
      task(trigger->task()),
      delta(delta),
      source(source) {}

FlyGroup FlyGroup::Coins(int delta, Platform::Transform& source, Platform::Camera* camera,
                         std::optional<int> numberOverride, std::optional<std::string> targetSlotTag) {
    FlyGroup group(delta, source);
    group.camera = camera;
    group.numberOverride = numberOverride;
    group.targetSlotTag = std::move(targetSlotTag);
    return Tilted(std::move(group), 45);
}

FlyGroup FlyGroup::Gems(int delta, Platform::Transform& source, Platform::Camera* camera,
                        std::optional<std::string> targetSlotTag) {
    FlyGroup group(delta, source);
    group.camera = camera;
    group.targetSlotTag = std::move(targetSlotTag);
    return Tilted(std::move(group), 10);
}

FlyGroup FlyGroup::Flasks(int delta, Platform::Transform& source, Platform::Camera* camera) {
    FlyGroup group(delta, source);
    group.camera = camera;
    return Tilted(std::move(group), 10);
}

FlyGroup FlyGroup::FromCenter(int delta) { return Tilted(FlyGroup(delta, CreateTemporaryCenterObject()), 45); }

FlyGroup FlyGroup::FromRandom(int delta) {
    const Platform::Vector2 point{float(Platform::GlobalRandom::Range(0, Platform::Screen::width())),
                                  float(Platform::GlobalRandom::Range(0, Platform::Screen::height()))};
    return Tilted(FlyGroup(delta, CreateTemporaryObjectAt(point)), 45);
}

Platform::Transform& FlyGroup::CreateTemporaryCenterObject() {
    return CreateTemporaryObjectAt({Platform::Screen::width() * 0.5f, Platform::Screen::height() * 0.5f});
}

Platform::Transform& FlyGroup::CreateTemporaryObjectAt(Platform::Vector2 screenPoint) {
    auto* object = Platform::GameObject::Create("FlyGroupSource");
    const Platform::Vector2 world = ScreenToWorld(screenPoint);
    object->transform().SetPosition({world.x, world.y, 0});
    // Nobody awaits the clean-up, and a cancelled wait only means that the object has already
    // gone, so the cancellation is ignored.
    DestroyLater(Platform::Ref<Platform::GameObject>(object), temporaryObjectSeconds)
        .Forget(Platform::CancelReport::ignore);
    return object->transform();
}

Platform::Vector2 FlyGroup::TransformPoint(Platform::Vector3 offset) const {
    // The source must still be alive; the animator checks that before it asks for points. With a
    // camera the offset is added along the world axes and then projected to the screen, so the
    // source's rotation and scale don't affect it. Without one they do.
    const Platform::Transform& from = *source;
    if (auto* view = camera.Get()) {
        const Platform::Vector3 screen = view->WorldToScreenPoint(from.position() + offset);
        return ScreenToWorld({screen.x, screen.y});
    }
    const Platform::Vector3 world = from.TransformPoint(offset);
    return {world.x, world.y};
}

Platform::Vector2 FlyGroup::ScreenToWorld(Platform::Vector2 screenPoint) {
    const Platform::Rect view = Platform::RenderPhase::MainView().world;
    const float width = float(Platform::Screen::width()), height = float(Platform::Screen::height());
    // Guards the divisions below against a screen without size. Otherwise the point is scaled into
    // the view: on a 1000 by 500 screen, (250, 250) in a view at (-5, -2.5) sized 10 by 5 becomes
    // (-2.5, 0).
    if (width <= 0 || height <= 0) return {view.x, view.y};
    return {view.x + screenPoint.x / width * view.width, view.y + screenPoint.y / height * view.height};
}

}  // namespace Core::Components::Fx::FlyIcons
