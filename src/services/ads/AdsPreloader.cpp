/*
 * Raises the signal before each wait, so the first tick needs no delay, and passes the routine
 * token to the wait so cancellation ends the loop.
 */
#include "services/ads/AdsPreloader.h"

#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"

namespace Core::AppModule {

void AdsPreloader::Start() { PeriodicallyUpdate().Forget(Platform::CancelReport::ignore); }

Platform::Task<void> AdsPreloader::PeriodicallyUpdate() {
    auto token = RoutineToken();
    while (true) {
        onUpdate.Invoke();
        co_await Platform::Delay(repeatRate, token);
    }
}

}  // namespace Core::AppModule
