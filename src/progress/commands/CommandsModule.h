#pragma once
// The one place that runs commands: each is checked against the current state
// before it runs, and the player is saved after it (the save submits the upload).

#include <functional>

#include "progress/commands/Command.h"

namespace Core::Commands {

class CommandsModule {
public:
    using AppProxy = std::function<Core::App&()>;

    explicit CommandsModule(AppProxy appProxy) : appProxy(std::move(appProxy)) {}
    virtual ~CommandsModule() = default;

    bool Validate(const Command& command) const { return command.Validate(appProxy()); }
    // False, and nothing happens, when the command may not run now.
    virtual bool CheckAndExecute(Command& command);
    // Fails with "Command {0} validation failed" when the command may not run now.
    void ExecuteOrFail(Command& command);

protected:
    AppProxy appProxy;
};

}  // namespace Core::Commands
