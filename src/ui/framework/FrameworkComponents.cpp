/*
 * Adds the popup, wrapper, tab and slide-off kinds to a component registry, each through its
 * class's own static Register, and adds the animation and widget kinds when they are absent. The
 * form without arguments hands the templates' shared registry to the other one, so both follow the
 * same path.
 */
#include "ui/framework/FrameworkComponents.h"

#include "foundation/engine/animation/StateMachineTriggers.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/popups/BaseAnimatedPopup.h"
#include "ui/framework/popups/NotificationWrapper.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/popups/SimpleWrapper.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "ui/framework/tabs/TabView.h"
#include "ui/framework/WidgetComponents.h"

namespace Core::UI {

void RegisterFrameworkComponents() { RegisterFrameworkComponents(Platform::UITemplates::registry()); }

void RegisterFrameworkComponents(Platform::ComponentRegistry& registry) {
    // PopupWrapper stands for the whole set: once it is found, nothing below runs, the state
    // machine triggers included.
    if (registry.Find("PopupWrapper")) return;
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    // Popups' templates carry animators and the clips they play.
    if (!registry.Find("Animator")) Platform::RegisterAnimationComponents(registry);
    Pref::BasePopup::Register(registry);
    Pref::BaseAnimatedPopup::Register(registry);
    Pref::AnimatedPopup::Register(registry);
    Pref::WrappedPopup::Register(registry);
    Pref::PopupWrapper::Register(registry);
    Pref::WrappedSimple::Register(registry);
    Pref::SimpleWrapper::Register(registry);
    Pref::WrappedNotification::Register(registry);
    Pref::NotificationWrapper::Register(registry);
    View::Components::Tabs::Tab::Register(registry);
    View::Components::Tabs::TabView::Register(registry);
    View::Components::OffScreen::MoveOffScreenBase::Register(registry);
    // The widgets may already be present through WidgetComponents::EnsureRegistered, which tests
    // the same "Btn" name, so either call may come first.
    if (!registry.Find("Btn")) WidgetComponents::Register(registry);
}

}  // namespace Core::UI
