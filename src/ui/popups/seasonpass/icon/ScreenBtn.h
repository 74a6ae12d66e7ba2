#pragma once
// The base of the live events' icons on the hotel view: its root button raises
// onClick, UpdateState refreshes the look, DestroySelf tells onDestroy and removes
// the icon.

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}

namespace Core::AppModule::Happenings {

class ScreenBtn : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> rootBtn;
    Platform::Ref<Platform::GameObject> exclamationMark;  // left to the subclass

    Platform::Signal<> onClick;
    Platform::Signal<> onDestroy;

    // Subclasses call it first in their own initialisation.
    virtual void BaseInit(Core::App& app);
    virtual void UpdateState() {}
    virtual void DestroySelf();

    Core::App* app() const { return app0; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app0 = nullptr;
    Platform::SubscriptionBag clicks;
};

}  // namespace Core::AppModule::Happenings
