#pragma once
// HUD parts that slide off the screen edge and back by moving their pivot. The
// off-screen pivot is the pivot at creation minus offPivotByNegated. An element hidden
// through Show is deactivated at the end of its slide; one created hidden stays active
// at its off-screen pivot. A group moves its elements together; only the first one's
// end is reported. IsInPlace tells whether an object shows at its place, with no part
// that holds it off the screen or sliding.

#include <functional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
}  // namespace Platform

namespace View::Components::OffScreen {

class MoveOffScreenBase : public Platform::Component {
public:
    virtual void SetupAnimParams(float animDuration, Platform::Ease easeShow, Platform::Ease easeHide) = 0;
    virtual void Show(bool show, bool anim, std::function<void()> onComplete) = 0;
    virtual void ShowAnimated(bool show) = 0;

    static void Register(Platform::ComponentRegistry& registry);
};

class MoveOffScreenByPivot : public MoveOffScreenBase {
public:
    Platform::Vector2 offPivotByNegated;
    float animDuration = 0.25f;
    Platform::Ease easeShow = Platform::Ease::outCubic;
    Platform::Ease easeHide = Platform::Ease::outCubic;

    bool shown() const { return shownFlag; }
    // Shown and not sliding.
    bool inPlace() const;
    // Before creation: whether it starts shown (templates set it).
    void SetStartShown(bool value) { shownFlag = value; }

    void SetupAnimParams(float animDuration, Platform::Ease easeShow, Platform::Ease easeHide) override;
    // Nothing (and no onComplete) when it is already in that state.
    void Show(bool show, bool anim, std::function<void()> onComplete) override;
    // Jumps to the opposite state and slides into the asked one.
    void ShowAnimated(bool show) override;
    Platform::Vector2 OffPivot() const;

    static void RegisterKind(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void Finish(bool show, const std::function<void()>& onComplete);

    bool shownFlag = true;
    bool initialized = false;
    bool startAnimated = false;
    Platform::Vector2 initPivot;
    Platform::RectTransform* rectTransform = nullptr;
    Platform::Sequence seq;
};

class MoveOffScreenGroup : public MoveOffScreenBase {
public:
    std::vector<Platform::Ref<MoveOffScreenBase>> elements;
    float animDuration = 0.25f;
    Platform::Ease easeShow = Platform::Ease::outCubic;
    Platform::Ease easeHide = Platform::Ease::outCubic;

    void SetupAnimParams(float animDuration, Platform::Ease easeShow, Platform::Ease easeHide) override;
    void Show(bool show, bool anim, std::function<void()> onComplete) override;
    void ShowAnimated(bool show) override;

protected:
    void Awake() override;
};

// True when no element on the object or above it is hidden or sliding.
bool IsInPlace(const Platform::GameObject& object);

}  // namespace View::Components::OffScreen
