/*
 * Runs commands against the loaded player: validate, snapshot, execute, log, then save. Commands
 * may run further commands through the same module; depth tells the outermost one, which alone
 * saves, and nestedCredits carries up whether any command inside it credited the player.
 */
#include "progress/commands/CommandsModule.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "progress/commands/PlayerRollback.h"

namespace Core::Commands {
namespace {

float NowStamp() { return static_cast<float>(Core::Utils::ServerTime::GetTimeUnixSeconds()); }

}  // namespace

CommandsModule::CommandsModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy)
    : appProxy(std::move(appProxy)), lastExec(NowStamp()) {}

Core::App& CommandsModule::app() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app) throw Core::Utils::NullReferenceError("The application record is not set");
    return *app;
}

// Two arguments read as "a: 1, b: 2"; an empty list gives an empty text.
std::string CommandsModule::JoinArgs(const std::vector<Command::Arg>& args) {
    std::string joined;
    for (const auto& [name, value] : args) {
        if (!joined.empty()) joined += ", ";
        joined += name;
        joined += ": ";
        joined += value;
    }
    return joined;
}

// False means validation refused and Execute never ran; a failure during execution is thrown
// instead.
bool CommandsModule::CheckAndExecute(Command& command) {
    Core::App& app = this->app();
    if (!command.Validate(app)) return false;
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("Commands run only once the player is loaded");

    // Each nesting level takes its own snapshot, so an outer command that catches an inner failure
    // keeps its own earlier changes.
    const PlayerRollback rollback(*player);
    const float previousStamp = lastExec;
    const bool outermost = depth == 0;
    // The flag is set aside and cleared, so this command sees only credits from commands it runs
    // itself.
    const bool outerCredits = nestedCredits;
    nestedCredits = false;
    ++depth;
    try {
        const float stamp = NowStamp();
        player->tracking.timeInGame += static_cast<int32_t>(stamp - previousStamp);
        lastExec = stamp;
        command.Execute(app);
    } catch (...) {
        --depth;
        // Nothing of it nor of the commands it ran was saved: the record is put back.
        rollback.Restore(*player);
        lastExec = previousStamp;
        // Credits from inside the failed command are forgotten, those of earlier siblings kept.
        nestedCredits = outerCredits;
        throw;
    }
    --depth;
    // Reached only on success; an inner command is therefore logged before the one that ran it.
    Platform::LogWrite(Platform::LogLevel::info, "",
                       fmt::format("| Command: {0}({1})", command.ToString(), JoinArgs(command.Args())));
    const bool credits = command.CreditsPlayer() || nestedCredits;
    if (outermost) {
        // One save for the command and every command it ran.
        nestedCredits = false;
        player->SavePlayerProgress(true, true, false, credits);
    } else {
        // If the first of two inner commands credits and the second does not, the flag stays true
        // and the outermost save is a crediting one.
        nestedCredits = outerCredits || credits;
    }
    return true;
}

// For callers that treat a refused command as an error.
void CommandsModule::ExecuteOrFail(Command& command) {
    if (!CheckAndExecute(command)) {
        throw Core::Utils::InvalidOperationError(fmt::format("Command {0} validation failed", command.ToString()));
    }
}

}  // namespace Core::Commands
