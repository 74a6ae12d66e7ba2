#pragma once
// A change of the player record: built with all its arguments, checked against
// the current state, then run once through the command module.

#include <string>
#include <utility>
#include <vector>

namespace Core {
class App;
}

namespace Core::Commands {

class Command {
public:
    using Arg = std::pair<std::string, std::string>;

    virtual ~Command() = default;

    // The full name of the command's type, with dots: "Core.Commands.Main.SetLangCommand".
    virtual std::string ToString() const;
    // Whether the command may run now.
    virtual bool Validate(Core::App& app) const {
        (void)app;
        return true;
    }
    virtual void Execute(Core::App& app) = 0;
    // The arguments as the journal shows them.
    virtual std::vector<Arg> Args() const = 0;
    // It credits a purchase or a reward: saved even while a lesson holds the sync.
    virtual bool CreditsPlayer() const { return false; }

    // The short name of the command's type.
    std::string Name() const;

protected:
    static const std::vector<Arg>& NoArgs();
};

}  // namespace Core::Commands
