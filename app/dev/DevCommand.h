#pragma once
// Subcommands of hotel-dev. Each file of app/dev/ defines one concern and
// registers it with a static DevCommand::Registrar.

#include <functional>
#include <string>
#include <vector>

namespace Dev {

using Args = std::vector<std::string>;

struct DevCommand {
    std::string name;     // "bundle"
    std::string summary;  // one line for the list of commands
    std::string help;     // the full text of "hotel-dev NAME --help"
    std::function<int(const Args&)> run;  // the arguments after the name; returns the exit code

    struct Registrar {
        explicit Registrar(DevCommand command);
    };
};

const std::vector<DevCommand>& AllCommands();

// True when the arguments ask for help ("--help" or "-h" anywhere).
bool WantsHelp(const Args& args);

// Prints "hotel-dev: message" to stderr and returns the usage exit code 2.
int UsageError(const std::string& message);

}  // namespace Dev
