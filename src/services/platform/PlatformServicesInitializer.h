#pragma once
// Starts the platform's online service core, which the store's billing needs before it
// initialises: a component on its own object "PlatformServicesInitializer", kept across
// scene loads, that starts the core in the "production" environment at its first
// update. WhenReady runs an action once the core is up (at once when it is).

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"

namespace Core::Managers {

// The platform's online service core; the stand-in starts at once, in state "Initialized".
class PlatformServiceCore {
public:
    virtual ~PlatformServiceCore() = default;
    // Answers the core's state name once started; fails when it cannot start.
    virtual ::Platform::Task<std::string> Start(std::string environment) = 0;
};

class PlatformServicesInitializer : public ::Platform::Component {
public:
    static constexpr const char* environment = "production";
    static constexpr const char* objectName = "PlatformServicesInitializer";

    static void Init();
    static void WhenReady(std::function<void()> action);
    static bool initialized();
    // The core Init starts (the stand-in unless set); tests give their own.
    static void SetCore(std::shared_ptr<PlatformServiceCore> core);
    static void Reset();

protected:
    void Start() override;

private:
    ::Platform::Task<void> StartCore();
};

}  // namespace Core::Managers
