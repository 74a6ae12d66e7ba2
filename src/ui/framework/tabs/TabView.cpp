/*
 * Keeps one page of a tab view active and runs the enter and leave hooks around each change. Awake
 * collects pages and buttons, subscribes to the buttons and opens the default page; from then on,
 * button presses and calls from code both go through SwitchTo. Pages and buttons are matched by
 * index alone, so their order in the hierarchy matters.
 */
#include "ui/framework/tabs/TabView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "services/crash/Breadcrumbs.h"

namespace View::Components::Tabs {
namespace {

std::string ClassName(const Platform::Component& c) {
    int status = 0;
    // The demangled text is allocated with malloc and belongs to the caller, hence the free below;
    // on failure it is null, which free accepts, and the raw type name is used.
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? Core::Utils::Detail::ShortTypeName(demangled) : typeid(c).name();
    std::free(demangled);
    return name;
}

}  // namespace

void Tab::Register(Platform::ComponentRegistry& registry) { registry.AddAbstract<Tab>("Tab"); }

void Tab::Awake() { rect = dynamic_cast<Platform::RectTransform*>(&transform()); }

void Tab::Enter() {
    // Left before OnEnter runs, so the trail already names the page if its hook fails.
    Core::Managers::Crash::Breadcrumbs::Add(ClassName(*this), Core::Managers::Crash::BreadcrumbLevel::info, "tab.enter");
    tabState = TabState::entering;
    OnEnter();
}

void Tab::Entered() {
    tabState = TabState::active;
    OnEntered();
}

void Tab::Leave() {
    // The state changes first, so OnLeave and the onLeave subscribers already see the page as
    // hidden.
    tabState = TabState::hidden;
    OnLeave();
    onLeave.Invoke();
}

void Tab::Leaved() { OnLeaved(); }

void TabView::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TabView>("TabView")
        .Field("tabButtonGroup", &TabView::tabButtonGroup)
        .Field("defaultTab", &TabView::defaultTab);
}

void TabView::Awake() {
    for (Tab* tab : gameObject().GetComponentsInChildren<Tab>(true))
        if (tab->transform().parent() == &transform()) tabs.push_back(tab);
    if (Platform::ToggleGroup* group = tabButtonGroup.Get()) {
        // By their own flags: while the view wakes, its children may not count as active yet.
        for (Platform::Toggle* toggle : group->gameObject().GetComponentsInChildren<Platform::Toggle>(true))
            if (toggle->transform().parent() == &group->transform() && toggle->gameObject().activeSelf() &&
                toggle->enabled())
                tabButtons.push_back(toggle);
    }
    // Subscribed before the default page opens, so turning its toggle on already reaches SwitchTo.
    // Off changes are ignored, because the toggle that goes on does the switching.
    for (int i = 0; i < int(tabButtons.size()); ++i) {
        toggleSubscriptions += tabButtons[size_t(i)]->onValueChanged.Subscribe([this, i](bool on) {
            if (on) SwitchTo(i);
        });
    }
    // A negative default opens nothing and leaves the pages' active flags as they were. A default
    // of 0 needs at least one page, or SwitchTo throws.
    if (defaultTab >= 0) SwitchTo(defaultTab);
}

void TabView::SwitchTo(int tabIdx) {
    if (tabIdx < -1 || tabIdx >= int(tabs.size()))
        throw Core::Utils::ArgumentError("Invalid tabIdx: " + std::to_string(tabIdx) + " (Parameter 'tabIdx')");
    if (tabIdx == current) return;
    for (int i = 0; i < int(tabs.size()); ++i) tabs[size_t(i)]->gameObject().SetActive(i == tabIdx);
    // May run SwitchTo nested through the toggle's handler, so `current` must be read after it.
    // Going from 0 to 2, the nested call leaves 0 and enters 2; back here `current` is 2.
    if (tabIdx >= 0 && tabIdx < int(tabButtons.size())) tabButtons[size_t(tabIdx)]->SetIsOn(true);
    if (current != -1) {
        Tab* leaving = tabs[size_t(current)];
        leaving->Leave();
        leaving->Leaved();
    }
    if (tabIdx >= 0) {
        Tab* entering = tabs[size_t(tabIdx)];
        entering->Enter();
        entering->Entered();
    }
    current = tabIdx;
    if (tabIdx >= 0) onTabSwitched.Invoke(tabIdx, tabs[size_t(tabIdx)]);
}

}  // namespace View::Components::Tabs
