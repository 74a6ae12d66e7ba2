/*
 * Turns a fly group into one timed sequence: icons scatter from the source, pause, fly to the
 * target and are destroyed there, while a separate counter adds the reward to number. RunItemsAnim
 * works out the timings and inserts the counter, the icons and the target's swelling, then returns
 * at once with the group's task. That task ends through the sequence's complete or kill callback.
 * Several groups may run together; they share number, flyingNum and activeTweens.
 */
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "foundation/core/RandomUtils.h"
#include "foundation/engine/TaskTrigger.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/camera/Screen.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITemplates.h"
#include "ui/screens/fly/FlyGroup.h"

namespace Core::Components::Fx::FlyIcons {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Transform;
using Platform::TweenManager;
using Platform::Vector2;
using Platform::Vector3;

// The mask keeps the low 31 bits, so the seed fits an int32_t and isn't negative.
int32_t ClockSeed() { return int32_t(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff); }

// Only x and y are scaled; z stays as it was.
Vector3 Times(Vector3 scale, float k) { return {scale.x * k, scale.y * k, scale.z}; }

// The tweens hold the icon by reference and test it on each access, because an icon may be
// destroyed while its tween is still in the sequence.
Platform::Tween MoveTo(Ref<Transform> icon, Vector3 to, float duration, Platform::Ease ease) {
    auto tween = TweenManager::Main().To<Vector3>([icon] { return icon ? icon->position() : Vector3{}; },
                                                  [icon](Vector3 value) {
                                                      if (icon) icon->SetPosition(value);
                                                  },
                                                  to, duration);
    tween.SetEase(ease);
    return tween;
}

Platform::Tween ScaleTo(Ref<Transform> icon, Vector3 to, float duration, Platform::Ease ease) {
    auto tween = TweenManager::Main().To<Vector3>([icon] { return icon ? icon->localScale() : Vector3{}; },
                                                  [icon](Vector3 value) {
                                                      if (icon) icon->SetLocalScale(value);
                                                  },
                                                  to, duration);
    tween.SetEase(ease);
    return tween;
}

Platform::Tween RotateTo(Ref<Transform> icon, float degrees, float duration) {
    return TweenManager::Main().To<float>([icon] { return icon ? icon->localRotationZ() : 0.0f; },
                                          [icon](float value) {
                                              if (icon) icon->SetLocalRotationZ(value);
                                          },
                                          degrees, duration);
}

// The picture a flying icon copies: the group's own, else the animator's.
const Platform::Image* PictureOf(const Ref<RectTransform>& icon) {
    return icon ? icon->gameObject().GetComponent<Platform::Image>() : nullptr;
}

}  // namespace

FlyGroupAnimatorImpl::FlyGroupAnimatorImpl() : random(ClockSeed()) {}

// Small rewards get one icon per unit, larger ones grow with the logarithm to base 1.1. The two
// meet at the limit: 37 gives 37, 38 gives 38, while 1000 gives just 72.
int FlyGroupAnimatorImpl::CommonItemsFromDelta(int value) {
    if (value < 38) return value;
    return int(std::log(double(value)) / std::log(1.1));
}

// A positive delta yields at least one icon, even if itemsFromDelta is unset or rounds down to 0,
// and even if maxItems is 0. A negative result from the function is raised to 0.
int FlyGroupAnimatorImpl::IconCount(int delta) const {
    const int wanted = itemsFromDelta ? itemsFromDelta(delta) : 0;
    const int least = delta > 0 ? 1 : 0;
    return std::clamp(wanted, least, std::max(least, maxItems));
}

// The gap shrinks with the square root of the count, so big groups stay short: 4 icons leave 0.1 s
// apart, 16 leave 0.05 s apart, and the whole spread n * s grows only from 0.4 s to 0.8 s.
float FlyGroupAnimatorImpl::SpawnInterval(int iconCount) {
    if (iconCount <= 0) return 0;
    return float(0.2 * std::pow(double(iconCount), -0.5));
}

// Must match the times SpawnIcon gives its first icon, since the counter and the target's swelling
// are placed from here.
float FlyGroupAnimatorImpl::FirstArrival(const FlyGroup& group) const {
    return group.delay + scatterDuration + waitDuration + flyDuration;
}

Platform::Task<void> FlyGroupAnimatorImpl::RunItemsAnim(const FlyGroup& group) { return Run(group); }

Platform::Task<void> FlyGroupAnimatorImpl::Run(const FlyGroup& group) {
    // With the source gone there is no point to fly from, so the whole amount is credited at once
    // and the group ends. The flying totals are left alone because nothing is in the air.
    if (!group.source) {
        number.SetValue(number.Value() + group.delta);
        numberDouble.SetValue(numberDouble.Value() + group.deltaDouble);
        if (auto* hidden = group.hideSource.Get()) hidden->SetActive(false);
        group.trigger->SetResult();
        return group.task;
    }
    flyingNum += group.delta;
    flyingNumDouble += group.deltaDouble;
    // Puts the display back to the amount before the reward: with 120 coins after a gain of 20, an
    // override of 100 lets the counter climb to 120 again.
    if (group.numberOverride) number.SetValue(*group.numberOverride);
    if (group.numberOverrideDouble) numberDouble.SetValue(*group.numberOverrideDouble);

    const int n = IconCount(group.delta);
    const float s = SpawnInterval(n);
    // The double amount is spread over the integer steps: delta 20 with deltaDouble 50 adds 2.5
    // per step. A delta of 0 would divide by zero.
    const double perUnit = group.delta == 0 ? 0.0 : group.deltaDouble / group.delta;
    const float firstArrival = FirstArrival(group);

    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(gameObject());
    ++activeTweens;

    // The sequence runs on after this call returns, so its callbacks capture a checked reference
    // to the animator and shared pointers, never the group parameter itself.
    Ref<FlyGroupAnimatorImpl> self(this);
    auto last = std::make_shared<int>(0);
    auto counter = TweenManager::Main().FromTo<int>(0, group.delta, float(n) * s, [self, last, perUnit](int value) {
        auto* animator = self.Get();
        // The tween can report the same integer on several frames, or skip some; only the
        // difference from the last value seen is credited.
        if (!animator || value == *last) return;
        const int d = value - *last;
        *last = value;
        // What leaves flyingNum enters number, so their sum is unchanged by a step. The number is
        // written last, when the other three totals already agree with it.
        animator->flyingNum -= d;
        animator->flyingNumDouble -= d * perUnit;
        animator->numberDouble.SetValue(animator->numberDouble.Value() + d * perUnit);
        animator->number.SetValue(animator->number.Value() + d);
    });
    counter.SetEase(Platform::Ease::linear);
    // Counting starts one gap after the first landing and lasts n gaps. With 4 icons it ends 0.5 s
    // after that landing, 0.2 s later than the last icon.
    sequence.Insert(firstArrival + s, counter);

    const Vector2 start = group.TransformPoint({0, 0, 0});
    const Vector3 target = targetRect ? targetRect->position() : Vector3{start.x, start.y, 0};
    // All icons are created now, each with a later start; until then it rests at the source in its
    // initial scale.
    for (int i = 0; i < n; ++i) SpawnIcon(sequence, group, start, target, float(i) * s + group.delay);

    if (targetIcon) {
        Ref<Transform> pop(targetIcon.Get());
        sequence.Insert(firstArrival, ScaleTo(pop, targetIconReceiveScale, receiveDuration, Platform::defaultEase));
        // The target shrinks back at the last landing, but not before its swelling has finished,
        // which matters for a single icon, where first and last landing coincide.
        const float back = std::max(firstArrival + receiveDuration, firstArrival + float(n - 1) * s);
        sequence.Insert(back, ScaleTo(pop, {1, 1, 1}, receiveDuration, Platform::defaultEase));
    }

    std::shared_ptr<Core::Utils::TaskTrigger> trigger = group.trigger;
    sequence.OnComplete([self, trigger] {
        // Comes before the check on the animator, so whoever awaits the group is released either
        // way.
        trigger->SetResult();
        auto* animator = self.Get();
        if (!animator) return;
        // Only the last running group clears the flying totals, as others may still have amounts
        // in the air. The reset also drops the rounding left by the double steps.
        if (--animator->activeTweens <= 0) {
            animator->activeTweens = 0;
            animator->flyingNum = 0;
            animator->flyingNumDouble = 0;
        }
    });
    // Killed with the pane before its end: the group's wait ends cancelled, so whoever
    // awaits it is not kept waiting while its source lives on.
    sequence.OnKill([trigger] { trigger->SetCancel(); });
    if (auto* hidden = group.hideSource.Get()) hidden->SetActive(false);
    return group.task;
}

void FlyGroupAnimatorImpl::SpawnIcon(Platform::Sequence& sequence, const FlyGroup& group, Vector2 start, Vector3 target,
                                     float startAt) {
    // Sharing the target's parent puts the icons in the same part of the hierarchy as the picture
    // they fly to.
    Transform* parent = targetRect ? targetRect->parent() : &transform();
    Platform::GameObject& made = Platform::UITemplates::Instantiate(iconTemplatePath, parent);
    const Ref<RectTransform>& pictureSource = group.spawnIconOverride ? group.spawnIconOverride : spawnIcon;
    if (auto* picture = made.GetComponent<Platform::Image>()) {
        if (const auto* from = PictureOf(pictureSource)) {
            picture->sprite = from->sprite;
            picture->color = from->color;
            picture->preserveAspect = from->preserveAspect;
        }
    }
    if (auto* canvas = made.GetComponent<Platform::Canvas>())
        canvas->SetSortOrder(Platform::CanvasSortOrder::viewFlying);

    const float k = group.spawnIconScale.value_or(1.0f);
    Ref<Transform> flying(&made.transform());
    // Taking the target's z keeps the whole flight in one plane.
    made.transform().SetPosition({start.x, start.y, target.z});
    made.transform().SetLocalScale(Times(initialItemScale, k));

    const Vector2 c = Core::Utils::RandomUtils::GetPointInCircle(random, animScatterRadius);
    // Scattering round the screen's centre treats the random offset as pixels; otherwise it is an
    // offset from the source.
    const Vector2 scatter =
        group.scatterOnScreenCenter
            ? FlyGroup::ScreenToWorld({c.x + Platform::Screen::width() / 2.0f, c.y + Platform::Screen::height() / 2.0f})
            : group.TransformPoint({c.x, c.y, 0});
    const float r = Platform::GlobalRandom::Range(-group.maxRotation, group.maxRotation);

    sequence.Insert(startAt,
                    MoveTo(flying, {scatter.x, scatter.y, target.z}, scatterDuration, Platform::Ease::outQuint));
    sequence.Insert(startAt, ScaleTo(flying, Times(scatterItemScale, k), scatterDuration, Platform::Ease::outQuint));
    sequence.Insert(startAt, RotateTo(flying, r, scatterDuration));
    const float flyAt = startAt + scatterDuration + waitDuration;
    sequence.Insert(flyAt, MoveTo(flying, target, flyDuration, Platform::Ease::inBack));
    sequence.Insert(flyAt, ScaleTo(flying, Times(flyItemScale, k), flyDuration, Platform::Ease::inSine));
    Ref<FlyGroupAnimatorImpl> self(this);
    // The first icon gets here exactly at FirstArrival. The signal and the removal are checked
    // separately, so a lost animator doesn't leave the icon behind.
    sequence.InsertCallback(flyAt + flyDuration, [self, flying] {
        if (auto* animator = self.Get()) animator->onIconReachedDestination.Invoke();
        if (auto* icon = flying.Get()) Platform::GameObject::Destroy(&icon->gameObject());
    });
}

void FlyGroupAnimatorImpl::Register(Platform::ComponentRegistry& registry) {
    registry.Add<FlyGroupAnimatorImpl>("FlyGroupAnimatorImpl")
        .Field("initialItemScale", &FlyGroupAnimatorImpl::initialItemScale)
        .Field("scatterItemScale", &FlyGroupAnimatorImpl::scatterItemScale)
        .Field("flyItemScale", &FlyGroupAnimatorImpl::flyItemScale)
        .Field("targetIconReceiveScale", &FlyGroupAnimatorImpl::targetIconReceiveScale)
        .Field("animScatterRadius", &FlyGroupAnimatorImpl::animScatterRadius)
        .Field("scatterDuration", &FlyGroupAnimatorImpl::scatterDuration)
        .Field("waitDuration", &FlyGroupAnimatorImpl::waitDuration)
        .Field("flyDuration", &FlyGroupAnimatorImpl::flyDuration)
        .Field("receiveDuration", &FlyGroupAnimatorImpl::receiveDuration)
        .Field("maxItems", &FlyGroupAnimatorImpl::maxItems)
        .Field("targetRect", &FlyGroupAnimatorImpl::targetRect)
        .Field("targetIcon", &FlyGroupAnimatorImpl::targetIcon)
        .Field("spawnIcon", &FlyGroupAnimatorImpl::spawnIcon);
}

}  // namespace Core::Components::Fx::FlyIcons
