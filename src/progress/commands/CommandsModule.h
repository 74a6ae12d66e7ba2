#pragma once
// The one place that runs commands. Each command is checked against the current
// state, adds the play time since the previous command to the player's time in
// game, runs, is journalled in the engine log ("| Command: {0}({1})") and is saved
// (which also submits the progress for upload). A command run by another command is
// saved with it: the outermost one saves once for all. A command that fails while it
// runs has no effect: the record is put back as it was and nothing is saved for it.

#include <memory>

#include "progress/commands/Command.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::Commands {

class CommandsModule {
public:
    // The server clock is read now: the first command counts the time from here.
    explicit CommandsModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy);
    virtual ~CommandsModule() = default;

    bool Validate(const Command& command) const { return command.Validate(app()); }
    // False, and nothing happens, when the command may not run now.
    virtual bool CheckAndExecute(Command& command);
    // Fails with "Command {0} validation failed" when the command may not run now.
    void ExecuteOrFail(Command& command);

    // The server time (Unix s) of the previous command, in single precision: the
    // time in game grows in steps of what a float resolves.
    float lastExecTime() const { return lastExec; }

    // "name: value, name: value".
    static std::string JoinArgs(const std::vector<Command::Arg>& args);

protected:
    Core::App& app() const;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    float lastExec;
    // How many commands are running (a command runs others inside it).
    int depth = 0;
    // A command run inside the running one credits the player: the outermost
    // one's save is made even while saving is held.
    bool nestedCredits = false;
};

}  // namespace Core::Commands
