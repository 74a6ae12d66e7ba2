/*
 * Turns the live-event module's requests into commands and runs them at once, in the caller's
 * thread of control. Each method first resolves the app through the proxy and throws when the app
 * or its command module is absent. The commands live on the stack, so nothing of them remains
 * after the call.
 */
#include "progress/commands/happenings/CommandsHappeningRunner.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/HappeningCommands.h"

namespace Core::Commands::Happenings {
namespace {

Core::App& AppOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) {
    Core::App* app = proxy ? proxy->app() : nullptr;
    if (!app || !app->commands) throw Core::Utils::NullReferenceError("The command module is not set");
    return *app;
}

}  // namespace

void CommandsHappeningRunner::Activate(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta) {
    ActivateHappeningCommand command(meta);
    AppOf(appProxy).commands->ExecuteOrFail(command);
}

void CommandsHappeningRunner::Finish(const Model::Happenings::ActiveHappening& happening) {
    FinishHappeningCommand command(happening);
    AppOf(appProxy).commands->ExecuteOrFail(command);
}

// The command's constructor needs the player, hence the check before it is built.
void CommandsHappeningRunner::CleanOld(Core::AppModule::Happenings::HappeningModule& module) {
    Core::App& app = AppOf(appProxy);
    if (!app.player()) throw Core::Utils::NullReferenceError("The player is not loaded");
    CleanHappeningsCommand command(*app.player(), module);
    // Having no old records is an ordinary case in which Validate returns false, so this goes
    // through CheckAndExecute instead of ExecuteOrFail.
    app.commands->CheckAndExecute(command);
}

void CommandsHappeningRunner::PopupShown(int32_t happeningId, int32_t popupState) {
    Core::App& app = AppOf(appProxy);
    HappeningPopupShownCommand shown(happeningId, Core::Utils::ServerTime::GetUtcNow());
    app.commands->ExecuteOrFail(shown);
    // Stored second, so an exception while saving the date leaves the old popup state.
    HappeningPopupStoreLastPopupStateCommand stored(happeningId, popupState);
    app.commands->ExecuteOrFail(stored);
}

}  // namespace Core::Commands::Happenings
