/*
 * Asks for a rating if the run still permits it, an app, player and main exist, and RateUsPopup
 * accepts the furthest hotel's level; otherwise it ends without a trace.
 */
#include "shell/routines/RateUsCtlImpl.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/engine/Interacts.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"
#include "shell/routines/RoutinesFlags.h"
#include "ui/popups/RateUsPopup.h"

namespace Core::AppModule::Routines {

Platform::Task<void> RateUsCtlImpl::TryShowRateUsPopup() {
    if (!flags->canTryOpenRateUsPopup) co_return;
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player || !app->main()) co_return;
    auto& furthest = player->progress.hotels.GetMaxAvailableHotel();
    if (!View::Popups::RateUsPopup::IsCanShow(player->rateUs.rated, furthest.hotelInfo().rateUsPopup, furthest.level)) {
        co_return;
    }
    // Cleared only once the popup is certain to be requested, so an unsuitable level does not use
    // up the permission. Doing it before the wait keeps a second call from queuing another popup.
    flags->canTryOpenRateUsPopup = false;
    Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
    co_await EnqueueAndWait(app->main()->taskManager(), screens->CreateRateUsPopup());
}

}  // namespace Core::AppModule::Routines
