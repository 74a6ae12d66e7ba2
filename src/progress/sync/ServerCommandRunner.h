#pragma once
// Runs one order of the game server's replies: the application's server-command
// module installs it (each order once, by its id).

#include <string>

namespace Core::Managers {

class ServerCommandRunner {
public:
    virtual ~ServerCommandRunner() = default;
    // The order's JSON object text ({"id", "name", "data"}); a failure throws.
    virtual void ParseAndExecute(const std::string& commandJson) = 0;
};

}  // namespace Core::Managers
