#pragma once
// A row of toggle buttons and one shown page at a time. The pages are the Tabs whose
// objects are direct children of the view (inactive ones too), the buttons the active
// toggles directly under the button group; button i shows page i. A page is entered
// (breadcrumb "tab.enter" with its class name) and left by the view.
//
// Switching from code to a page whose toggle is off turns the toggle on, whose handler
// switches first; the outer switch then leaves and enters that page again (two enters,
// two onTabSwitched), as the screens built on it expect.

#include <string>
#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
class Toggle;
class ToggleGroup;
}  // namespace Platform

namespace View::Components::Tabs {

enum class TabState { hidden = 0, entering = 1, active = 2 };

class Tab : public Platform::Component {
public:
    Platform::RectTransform* rectTransform() const { return rect; }
    TabState state() const { return tabState; }
    Platform::Signal<> onLeave;

    void Enter();
    void Entered();
    void Leave();
    void Leaved();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    virtual void OnEnter() {}
    virtual void OnEntered() {}
    virtual void OnLeave() {}
    virtual void OnLeaved() {}

private:
    Platform::RectTransform* rect = nullptr;
    TabState tabState = TabState::hidden;
};

class TabView : public Platform::Component {
public:
    Platform::Ref<Platform::ToggleGroup> tabButtonGroup;
    int defaultTab = 0;

    const std::vector<Tab*>& Tabs() const { return tabs; }
    const std::vector<Platform::Toggle*>& TabButtons() const { return tabButtons; }
    int curTabIdx() const { return current; }
    Platform::Signal<int, Tab*> onTabSwitched;

    // -1 shows none; ArgumentError "Invalid tabIdx: N" outside -1 .. count - 1.
    void SwitchTo(int tabIdx);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    std::vector<Tab*> tabs;
    std::vector<Platform::Toggle*> tabButtons;
    int current = -1;
    Platform::SubscriptionBag toggleSubscriptions;
};

}  // namespace View::Components::Tabs
