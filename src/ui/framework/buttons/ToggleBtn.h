#pragma once
// An on/off switch on a button: the on or the off background shows the state, a click
// flips it (unless switchOnClick is off) and raises onChange either way. Setting the
// value from code shows it only when it differs; writing `value` directly stores it
// and leaves the backgrounds as they are.

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
}

namespace Core::Components::Basic {

class Btn;

class ToggleBtn : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> onBg, offBg;
    Platform::Ref<Btn> selfBtn;
    bool switchOnClick = true;
    Platform::Signal<> onChange;

    bool value() const { return current; }
    void SetValueField(bool v) { current = v; }
    Btn* btn() const { return selfBtn.Get(); }
    void SetValue(bool v);

protected:
    void Awake() override;

private:
    void SetValue0(bool v);
    void OnClick();

    bool current = false;
    Platform::Subscription clicks;
};

}  // namespace Core::Components::Basic
