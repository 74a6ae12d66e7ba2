/*
 * Slides elements out of view and back by tweening the pivot of their RectTransform between the
 * one read in Awake and an off-screen one derived from it. A single element sets its state flag as
 * soon as Show is called, while the running sequence tells whether the slide is still under way.
 * Requests made before Awake are only recorded, and Awake carries them out. A group has no motion
 * of its own: it passes timings and requests on to its elements.
 */
#include "ui/framework/tabs/MoveOffScreen.h"

#include <utility>

#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace View::Components::OffScreen {
namespace {

// The scene data holds the ease as text. An unknown name throws while the component is being bound
// instead of falling back to a default.
Platform::Ease ReadEase(const Platform::SceneFileValue& value, Platform::SceneFileBindContext& context) {
    std::string name = Platform::SceneFileField<std::string>::Read(value, context);
    auto ease = Platform::ParseEase(name);
    if (!ease) throw std::invalid_argument("unknown ease \"" + name + "\"");
    return *ease;
}

}  // namespace

void MoveOffScreenBase::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<MoveOffScreenBase>("MoveOffScreenBase");
    MoveOffScreenByPivot::RegisterKind(registry);
    registry.Add<MoveOffScreenGroup>("MoveOffScreenGroup")
        .Extends<MoveOffScreenBase>()
        .Field("elements", &MoveOffScreenGroup::elements)
        .Field("animDuration", &MoveOffScreenGroup::animDuration)
        .Field("easeShow", &MoveOffScreenGroup::easeShow, ReadEase)
        .Field("easeHide", &MoveOffScreenGroup::easeHide, ReadEase);
}

void MoveOffScreenByPivot::RegisterKind(Platform::ComponentRegistry& registry) {
    registry.Add<MoveOffScreenByPivot>("MoveOffScreenByPivot")
        .Extends<MoveOffScreenBase>()
        .Field("offPivotByNegated", &MoveOffScreenByPivot::offPivotByNegated)
        .Field("shown", &MoveOffScreenByPivot::shownFlag)
        .Field("animDuration", &MoveOffScreenByPivot::animDuration)
        .Field("easeShow", &MoveOffScreenByPivot::easeShow, ReadEase)
        .Field("easeHide", &MoveOffScreenByPivot::easeHide, ReadEase);
}

void MoveOffScreenByPivot::SetupAnimParams(float duration, Platform::Ease show, Platform::Ease hide) {
    animDuration = duration;
    easeShow = show;
    easeHide = hide;
}

bool MoveOffScreenByPivot::inPlace() const {
    // Before its first awakening an element asked to slide has not started yet.
    if (!initialized) return shownFlag && !startAnimated;
    // The flag turns true when the show slide begins, not when it ends, so the sequence has to be
    // idle as well.
    return shownFlag && !seq.IsActive();
}

// With a shown pivot of (0.5, 0.5) and offPivotByNegated (0, 1) this gives (0.5, -0.5).
Platform::Vector2 MoveOffScreenByPivot::OffPivot() const { return initPivot - offPivotByNegated; }

void MoveOffScreenByPivot::Awake() {
    // A second run would take the current, perhaps off-screen, pivot as the shown one.
    if (initialized) return;
    rectTransform = dynamic_cast<Platform::RectTransform*>(&transform());
    // Without a RectTransform nothing can slide; Show then only switches the object on or off.
    initPivot = rectTransform ? rectTransform->pivot() : Platform::Vector2{0.5f, 0.5f};
    // Must be set before ShowAnimated, which would otherwise just record the request again and not
    // slide.
    initialized = true;
    if (startAnimated) ShowAnimated(shownFlag);
    else if (!shownFlag && rectTransform) rectTransform->SetPivot(OffPivot());
}

void MoveOffScreenByPivot::ShowAnimated(bool show) {
    if (!initialized) {
        startAnimated = true;
        shownFlag = show;
        return;
    }
    // Asked to show an element already shown, the first call puts it at OffPivot and deactivates
    // it, and the second reactivates it and slides it in. Without the jump the second call would
    // return at once, as the state would not change.
    Show(!show, false, nullptr);
    Show(show, true, nullptr);
}

void MoveOffScreenByPivot::Show(bool show, bool anim, std::function<void()> onComplete) {
    if (show == shownFlag) return;
    shownFlag = show;
    // The shown pivot is unknown before Awake, so just the flag is kept for it; onComplete is not
    // called.
    if (!initialized) return;
    gameObject().SetActive(true);
    const Platform::Vector2 target = show ? initPivot : OffPivot();
    if (!anim || !rectTransform) {
        if (rectTransform) rectTransform->SetPivot(target);
        Finish(show, onComplete);
        return;
    }
    // Two slides must not drive the same pivot; the new one goes on from wherever the pivot is
    // now.
    if (seq.IsActive()) seq.Kill(false);
    seq = Core::Utils::Engine::TweenKeeper::Sequence(gameObject());
    // The tween callbacks hold a Ref, not the raw pointer, so a step that comes after the
    // transform is gone writes nothing.
    Platform::Ref<Platform::RectTransform> rect(rectTransform);
    Platform::Tween slide = Platform::TweenManager::Main().To<Platform::Vector2>(
        [rect] { return rect ? rect->pivot() : Platform::Vector2{}; },
        [rect](Platform::Vector2 p) {
            if (Platform::RectTransform* r = rect.Get()) r->SetPivot(p);
        },
        target, animDuration);
    slide.SetEase(show ? easeShow : easeHide);
    seq.Append(slide);
    seq.OnComplete([self = Platform::Ref<MoveOffScreenByPivot>(this), show, onComplete] {
        if (MoveOffScreenByPivot* element = self.Get()) element->Finish(show, onComplete);
    });
}

void MoveOffScreenByPivot::Finish(bool show, const std::function<void()>& onComplete) {
    // Deactivated before the callback, so that a callback which shows the element again is not
    // undone.
    if (!show) gameObject().SetActive(false);
    if (onComplete) onComplete();
}

// The group's timings replace those the elements were given in their own scene fields.
void MoveOffScreenGroup::Awake() {
    for (auto& element : elements)
        if (MoveOffScreenBase* e = element.Get()) e->SetupAnimParams(animDuration, easeShow, easeHide);
}

void MoveOffScreenGroup::SetupAnimParams(float duration, Platform::Ease show, Platform::Ease hide) {
    animDuration = duration;
    easeShow = show;
    easeHide = hide;
    for (auto& element : elements)
        if (MoveOffScreenBase* e = element.Get()) e->SetupAnimParams(duration, show, hide);
}

void MoveOffScreenGroup::Show(bool show, bool anim, std::function<void()> onComplete) {
    bool first = true;
    for (auto& element : elements) {
        // The callback goes with the first entry only, so a group of three reports once, not three
        // times. Nothing is reported when that element is already in the asked state.
        if (MoveOffScreenBase* e = element.Get()) e->Show(show, anim, first ? onComplete : nullptr);
        first = false;
    }
}

void MoveOffScreenGroup::ShowAnimated(bool show) {
    for (auto& element : elements)
        if (MoveOffScreenBase* e = element.Get()) e->ShowAnimated(show);
}

bool IsInPlace(const Platform::GameObject& object) {
    // Starts at the object itself and climbs to the root, since a parent that slides away carries
    // its children along.
    for (const Platform::Transform* at = &object.transform(); at; at = at->parent()) {
        const auto* element = at->gameObject().GetComponent<MoveOffScreenByPivot>();
        if (element && !element->inPlace()) return false;
    }
    return true;
}

}  // namespace View::Components::OffScreen
