/*
 * Creates one component that starts the service core, and holds back the actions that need the
 * core until it is up. All the state is static and shared: WhenReady queues an action and calls
 * Init, Init creates the component, and its Start runs StartCore, which sets the ready flag and
 * fires the queued actions.
 */
#include "services/platform/PlatformServicesInitializer.h"

#include <exception>
#include <utility>

#include "foundation/core/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"

namespace Core::Managers {
namespace {

const Core::Utils::Log& platformServicesInitializerLog() {
    static const Core::Utils::Log logger("PlatformServicesInitializer");
    return logger;
}

class StandInCore final : public PlatformServiceCore {
public:
    ::Platform::Task<std::string> Start(std::string) override { co_return "Initialized"; }
};

struct State {
    bool initialized = false;
    ::Platform::Signal<> onInit;
    ::Platform::SubscriptionBag waiting;
    std::shared_ptr<PlatformServiceCore> core;
    ::Platform::Ref<PlatformServicesInitializer> component;
};

// Built at first use, so it is ready even for a call made during static initialisation.
State& state() {
    static State held;
    return held;
}

}  // namespace

bool PlatformServicesInitializer::initialized() { return state().initialized; }

void PlatformServicesInitializer::SetCore(std::shared_ptr<PlatformServiceCore> core) { state().core = std::move(core); }

void PlatformServicesInitializer::Reset() {
    if (state().component) ::Platform::GameObject::Destroy(&state().component->gameObject());
    state().initialized = false;
    state().waiting.Clear();
    state().core.reset();
    state().component = nullptr;
}

void PlatformServicesInitializer::Init() {
    platformServicesInitializerLog().info("init");
    // One component at a time: further calls, such as those from each WhenReady that has to wait,
    // change nothing.
    if (state().component) return;
    try {
        state().initialized = false;
        auto* object = ::Platform::GameObject::Create(objectName);
        state().component = object->AddComponent<PlatformServicesInitializer>();
        ::Platform::GameObject::DontDestroyOnLoad(object);
    } catch (const std::exception& e) {
        platformServicesInitializerLog().error("Error:", e);
        state().initialized = true;
    }
}

void PlatformServicesInitializer::WhenReady(std::function<void()> action) {
    if (state().initialized) {
        if (action) action();
        return;
    }
    // Subscribed before Init, so the action is already waiting however soon the core comes up.
    if (action) state().waiting += state().onInit.Subscribe(std::move(action));
    Init();
}

void PlatformServicesInitializer::Start() { StartCore().Forget(); }

::Platform::Task<void> PlatformServicesInitializer::StartCore() {
    platformServicesInitializerLog().info("Initializing..");
    if (!state().core) state().core = std::make_shared<StandInCore>();
    // A copy of the pointer, which keeps the core alive through the await even if Reset or SetCore
    // replaces the shared one.
    const auto core = state().core;
    try {
        const std::string coreState = co_await core->Start(environment);
        platformServicesInitializerLog().info("State: " + coreState);
    } catch (const std::exception& e) {
        platformServicesInitializerLog().error("Initialization error:", e);
        // The flag stays false here, so waiting actions are not run on a core that failed to
        // start.
        co_return;
    }
    // Set before the signal fires, so an action that itself calls WhenReady runs its own at once
    // instead of subscribing to a signal under way.
    state().initialized = true;
    if (state().onInit.HasSubscribers()) state().onInit.Invoke();
}

}  // namespace Core::Managers
