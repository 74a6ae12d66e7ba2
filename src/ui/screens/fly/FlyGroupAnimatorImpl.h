#pragma once
// Runs fly groups into one target: the icons pop out around the source, hang there a
// moment, fly to where the target was when the group started, and `number` counts the
// group's amount up while they land. `flyingNum` is what was announced and is not
// counted yet, so a pane shows the player's count minus what is still in flight.

#include <functional>
#include <string>

#include "foundation/core/Random.h"
#include "platform/math/Vector.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/screens/fly/FlyGroupAnimator.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
class Sequence;
}  // namespace Platform

namespace Core::Components::Fx::FlyIcons {

class FlyGroupAnimatorImpl : public Platform::Component, public FlyGroupAnimator {
public:
    static constexpr const char* iconTemplatePath = "Fx/FlyIcon";

    FlyGroupAnimatorImpl();

    // Settings a template may change. Interface scales keep z at 1.
    Platform::Vector3 initialItemScale{0.3f, 0.3f, 1};
    Platform::Vector3 scatterItemScale{1.5f, 1.5f, 1};
    Platform::Vector3 flyItemScale{0.8f, 0.8f, 1};
    Platform::Vector3 targetIconReceiveScale{1.2f, 1.2f, 1};
    float animScatterRadius = 100;
    float scatterDuration = 0.2f;
    float waitDuration = 0.15f;
    float flyDuration = 0.8f;
    float receiveDuration = 0.2f;
    int maxItems = 100;

    // Where the icons fly to; its parent holds them while they fly.
    Platform::Ref<Platform::RectTransform> targetRect;
    // The pane's icon, which swells while icons arrive.
    Platform::Ref<Platform::RectTransform> targetIcon;
    // The picture whose sprite and colour the flying icons take; their size is the icon
    // template's.
    Platform::Ref<Platform::RectTransform> spawnIcon;

    // Raised once per icon that lands.
    Platform::Signal<> onIconReachedDestination;
    // Icons for an amount; CommonItemsFromDelta unless a pane sets its own.
    std::function<int(int)> itemsFromDelta = CommonItemsFromDelta;

    Platform::ReactiveProperty<int> number{0};
    Platform::ReactiveProperty<double> numberDouble{0.0};
    int flyingNum = 0;
    double flyingNumDouble = 0;
    // Groups of this animator still running.
    int activeTweens = 0;

    Platform::Task<void> RunItemsAnim(const FlyGroup& group) override;

    // One icon per unit below 38, then the logarithm to base 1.1 (100 icons from 13781).
    static int CommonItemsFromDelta(int value);
    // The icons a group of this amount flies: at least one for a positive amount, at
    // most maxItems.
    int IconCount(int delta) const;
    // Seconds between two icons' starts: 0.2 / sqrt(n) (0 without icons).
    static float SpawnInterval(int iconCount);
    // When the first icon lands: the group's delay plus scatter, wait and flight.
    float FirstArrival(const FlyGroup& group) const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // For the pane animator's routing.
    Platform::Task<void> Run(const FlyGroup& group);

private:
    void SpawnIcon(Platform::Sequence& sequence, const FlyGroup& group, Platform::Vector2 start,
                   Platform::Vector3 target, float startAt);

    Core::Utils::Random random;
};

}  // namespace Core::Components::Fx::FlyIcons
