/*
 * Opens the upgrades popup through the task queue and waits for its end, provided the run's flags
 * allow it, no skip was requested, automatic opening is not switched off, no lesson is busy and
 * the app with its main controller is there.
 */
#include "shell/routines/UpgradesPopupCtlImpl.h"

#include <exception>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "foundation/engine/Interacts.h"
#include "foundation/core/log/Log.h"
#include "shell/AppFlags.h"
#include "shell/routines/RoutineLessons.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"
#include "shell/routines/RoutinesFlags.h"

namespace Core::AppModule::Routines {

namespace {

const Core::Utils::Log& upgradesPopupCtlImplLog() {
    static const Core::Utils::Log logger("UpgradesPopupCtl");
    return logger;
}

}  // namespace

Platform::Task<void> UpgradesPopupCtlImpl::TryOpenUpgrades() {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    const bool switchedOff = app && app->appFlags && app->appFlags->disableUpgradePopupAutoOpening();
    std::exception_ptr failure;
    if (!flags->openUpgradesPopupSkipNextTime && flags->openUpgradesPopup && !switchedOff && !lessons->isBusy() && app &&
        app->main()) {
        // Cleared before the wait, so the permission is used up even if the popup fails to open.
        flags->openUpgradesPopup = false;
        upgradesPopupCtlImplLog().info("The upgrades popup opens by itself");
        Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
        try {
            co_await EnqueueAndWait(app->main()->taskManager(), screens->CreateUpgradesPopup());
        } catch (...) {
            // Held back so that the skip flag is still cleared before the caller gets the
            // exception.
            failure = std::current_exception();
        }
    }
    // A skip request holds for exactly one run of the routine, whatever it came to.
    flags->openUpgradesPopupSkipNextTime = false;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Core::AppModule::Routines
