/*
 * Flies icons from source slots to target slots paired by id and tag. Fire sends a copy of the
 * picture across the effects canvas, while FlyIndicator moves the icon itself. Both find the
 * target first, end at once if there is none, and store their sequence so that a pause can reach
 * it. The static helpers prepare a tree beforehand by hiding its targets or giving its slots a
 * common tag.
 */
#include "ui/screens/hotelview/FlyIcon.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneFileField.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/screens/hotelview/FxCanvas.h"

namespace View::Components::Fx {
namespace {

using Core::Utils::Engine::TweenKeeper;

// Builds a reader that turns a name into an enum value by its position, so the names must stand in
// the order of the enumerators, which must count up from zero. "target" at index 1 becomes
// SlotType value 1. The array is captured by value because the reader outlives this call.
template <class E, size_t N>
auto NamedEnum(std::array<const char*, N> names) {
    return [names](const Platform::SceneFileValue& value, Platform::SceneFileBindContext& context) {
        const std::string name = Platform::SceneFileField<std::string>::Read(value, context);
        for (size_t i = 0; i < N; ++i)
            if (name == names[i]) return static_cast<E>(i);
        // An unknown name stops the loading with an exception rather than falling back to some
        // slot.
        throw std::invalid_argument("unknown value \"" + name + "\"");
    };
}

// The view points into the given tag and is valid only while that string lives unchanged. Two
// missing tags compare equal.
std::string_view TagOf(const std::optional<std::string>& tag) { return tag ? std::string_view(*tag) : ""; }

Platform::Tween Move(Platform::Transform& object, Platform::Vector3 to, float seconds, Platform::Ease ease) {
    Platform::Ref<Platform::Transform> ref(&object);
    Platform::Tween tween = Platform::TweenManager::Main().To<Platform::Vector3>(
        [ref] { return ref ? ref->position() : Platform::Vector3{}; },
        [ref](Platform::Vector3 value) {
            if (ref) ref->SetPosition(value);
        },
        to, seconds);
    tween.SetEase(ease);
    return tween;
}

// The copy of a source slot: its picture, at its size, placement and scale.
Platform::GameObject& PictureCopy(const FlyIcon& source, Platform::Transform& parent) {
    Platform::GameObject& copy = *Platform::GameObject::Create(source.gameObject().name() + "(Clone)", &parent,
                                                               Platform::TransformKind::rect);
    // The source may lack a rect transform, in which case the copy keeps its default size; the
    // copy was created with one, so its cast may throw but is not expected to.
    auto* from = dynamic_cast<const Platform::RectTransform*>(&source.transform());
    auto& to = dynamic_cast<Platform::RectTransform&>(copy.transform());
    if (from) to.SetSizeDelta({from->rect().width, from->rect().height});
    if (const auto* picture = source.gameObject().GetComponent<Platform::Image>()) {
        auto* image = copy.AddComponent<Platform::Image>();
        image->sprite = picture->sprite;
        image->color = picture->color;
        image->preserveAspect = picture->preserveAspect;
        // The copy flies above other things and must not catch taps meant for them.
        image->raycastTarget = false;
    }
    copy.transform().SetPosition(source.transform().position());
    copy.transform().SetRotation(source.transform().rotation());
    copy.transform().SetLocalScale(source.transform().localScale());
    return copy;
}

}  // namespace

// Brings the angle into one positive turn and adds whole turns: -90 degrees with 2 turns becomes
// 270, then 990.
float FlyIcon::EndRotationZ(float targetZDegrees, int fullRotates) {
    float z = std::fmod(targetZDegrees, 360.0f);
    if (z < 0) z += 360.0f;
    return z + static_cast<float>(fullRotates) * 360.0f;
}

FlyIcon* FlyIcon::FindTargetSlot() const {
    const std::string_view tag = TagOf(slotTag);
    // A place that is both a source and a target (an icon that flies out and comes
    // back) is never its own target.
    for (FlyIcon* icon : Platform::SceneManager::FindObjectsOfType<FlyIcon>())
        if (icon->slotType == SlotType::target && icon->slotId == slotId && TagOf(icon->slotTag) == tag &&
            &icon->gameObject() != &gameObject())
            return icon;
    return nullptr;
}

// The task ends when the copy has landed and been removed, or immediately if no flight is
// possible.
Platform::Task<void> FlyIcon::Fire(EffectType effect, float time, int fullRotates, Platform::Ease moveEase) {
    FlyIcon* target = slotType == SlotType::target ? nullptr : FindTargetSlot();
    if (!target) co_return;
    Platform::Transform& layer = FxCanvas::GetFxCanvasTransform();
    // A canvas made or woken just now, and a popup shown just now, are placed and laid out
    // only at the end of the frame: done now, before their positions are read.
    Platform::Canvas::ForceUpdateCanvases();
    Platform::GameObject& copy = PictureCopy(*this, layer);
    copy.SetActive(true);
    // Only this effect hides the source and shows the target on landing. The source is not shown
    // again here, and a target meant to appear must have been hidden beforehand.
    if (effect == EffectType::flyAndShowTarget) SetVisible(false);

    // The scale makes up for the size difference, so the copy lands at the target's size: from 100
    // wide to a target 50 wide at scale 1.2, x ends at 0.6. A zero-sized side keeps the target's
    // scale.
    Platform::Vector3 endScale = target->transform().localScale();
    auto* copyRect = dynamic_cast<Platform::RectTransform*>(&copy.transform());
    auto* targetRect = dynamic_cast<Platform::RectTransform*>(&target->transform());
    if (copyRect && targetRect) {
        const Platform::Rect from = copyRect->rect(), to = targetRect->rect();
        if (from.width > 0) endScale.x *= to.width / from.width;
        if (from.height > 0) endScale.y *= to.height / from.height;
    }
    const float startZ = copy.transform().rotation().ZDegrees();
    const float endZ = EndRotationZ(target->transform().rotation().ZDegrees(), fullRotates);

    Platform::Ref<Platform::Transform> copyRef(&copy.transform());
    Platform::Ref<FlyIcon> targetRef(target);
    Platform::Sequence seq = TweenKeeper::Sequence(copy);
    seq.Append(Move(copy.transform(), target->transform().position(), time, moveEase));
    // The angle is tweened as a plain number, because interpolating between rotations would lose
    // the whole turns.
    seq.Join(Platform::TweenManager::Main().To<float>(
        [startZ] { return startZ; },
        [copyRef](float z) {
            if (copyRef) copyRef->SetRotation(Platform::Quaternion::AngleAxis(z, {0, 0, 1}));
        },
        endZ, time));
    seq.Join(Platform::TweenManager::Main().To<Platform::Vector3>(
        [copyRef] { return copyRef ? copyRef->localScale() : Platform::Vector3{1, 1, 1}; },
        [copyRef](Platform::Vector3 value) {
            if (copyRef) copyRef->SetLocalScale(value);
        },
        endScale, time));
    flySequence = seq;
    // A pause may already be on when the flight starts; this makes the new sequence obey it.
    ApplyPause();
    co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(seq);
    // After the wait only locals are used, no members, so the source icon may be gone by now. The
    // copy and the target are tested because either can be destroyed during the flight.
    if (effect == EffectType::flyAndShowTarget && targetRef) targetRef->SetVisible(true);
    if (copyRef) Platform::GameObject::Destroy(&copyRef->gameObject());
}

Platform::Task<void> FlyIcon::FlyIndicator() {
    FlyIcon* target = slotType == SlotType::target ? nullptr : FindTargetSlot();
    if (!target) co_return;
    // No copy here: the icon itself moves and stays at the target's position, with its size,
    // rotation and visibility unchanged.
    Platform::Sequence seq = TweenKeeper::Sequence(*this);
    seq.Append(Move(transform(), target->transform().position(), flyTime, flyEasing));
    flySequence = seq;
    ApplyPause();
    co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(seq);
}

void FlyIcon::SetVisible(bool visible) { SetObjectVisible(gameObject(), visible); }

void FlyIcon::SetObjectVisible(Platform::GameObject& object, bool visible) {
    auto* group = object.GetComponent<Platform::CanvasGroup>();
    // The group is added on first use, so slots need none in their template. Only the alpha
    // changes; the object stays active and keeps its place as the end of a flight.
    if (!group) group = object.AddComponent<Platform::CanvasGroup>();
    group->alpha = visible ? 1.0f : 0.0f;
}

void FlyIcon::OnPauseGameEvent(bool pause) {
    // Remembered even when nothing is flying, so that a flight started during the pause begins
    // paused.
    paused = pause;
    ApplyPause();
}

void FlyIcon::ApplyPause() {
    // Nothing has been started, or the last flight is over, so there is nothing to pause or
    // resume.
    if (!flySequence.IsActive()) return;
    if (paused)
        flySequence.Pause();
    else
        flySequence.Play();
}

void FlyIcon::HideAllTargets(Platform::GameObject& object) {
    for (FlyIcon* icon : object.GetComponentsInChildren<FlyIcon>())
        if (icon->slotType == SlotType::target) icon->SetVisible(false);
}

void FlyIcon::ApplyTagForChildren(Platform::GameObject& object, const std::string& tag) {
    // Gives the slots under one object their own pairing, since FindTargetSlot rejects a target
    // with a different tag; the source and its target need the same one.
    for (FlyIcon* icon : object.GetComponentsInChildren<FlyIcon>()) icon->slotTag = tag;
}

void FlyIcon::Register(Platform::ComponentRegistry& registry) {
    registry.Add<FlyIcon>("FlyIcon")
        .Field("slotType", &FlyIcon::slotType, NamedEnum<SlotType>(std::array{"source", "target"}))
        .Field("slotId", &FlyIcon::slotId,
               NamedEnum<SlotId>(std::array{"generic", "goalType", "noBanish", "noTrash", "noExpire", "coin", "gem"}))
        .Field("slotTag", &FlyIcon::slotTag)
        .Field("flyTime", &FlyIcon::flyTime);
}

}  // namespace View::Components::Fx
