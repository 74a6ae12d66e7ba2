#pragma once
// Subcommands of hotel-dev. Each file of app/dev/ defines one concern and
// registers it with a static DevCommand::Registrar.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Dev {

using Args = std::vector<std::string>;

// The texts are the program's own (literals): registering a command copies none of them
// at the start of every run.
struct DevCommand {
    std::string_view name;     // "bundle"
    std::string_view summary;  // one line for the list of commands
    std::string_view help;     // the full text of "hotel-dev NAME --help"
    std::function<int(const Args&)> run;  // the arguments after the name; returns the exit code
    // The rest of the help, made only when it is asked for (a list drawn from a table).
    std::string (*moreHelp)() = nullptr;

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
