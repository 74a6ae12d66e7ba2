#pragma once
// Signals of the start-up: the player is initialised, the main scene controller is
// ready, a hotel has been set up.

#include "platform/async/CompletionSource.h"
#include "platform/reactive/Signal.h"

namespace Core {
class Main;
}

namespace Core::AppModule {

class AppSignals {
public:
    // Completed once, when the first commands after the player's load have run.
    Platform::CompletionSource<void> onPlayerInitialized;
    Platform::Signal<> onPlayerInitializedSignal;
    // Raised by the main proxy when the main scene controller is stored.
    Platform::Signal<Core::Main*> onAppMainReady;
    // Raised at the end of each hotel set-up.
    Platform::Signal<> onHotelReady;

    // A second call completes nothing again but raises the signal again.
    void PlayerInitializedInvoke() {
        onPlayerInitialized.TrySetResult();
        if (onPlayerInitializedSignal.HasSubscribers()) onPlayerInitializedSignal.Invoke();
    }
};

}  // namespace Core::AppModule
