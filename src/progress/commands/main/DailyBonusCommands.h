#pragma once
// The five-day daily bonus: collecting a day, and starting a lost streak over.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class DailyBonusCollectCommand final : public Command {
public:
    // now: the server time (Unix s) at which the bonus was found available.
    explicit DailyBonusCollectCommand(int64_t now) : now(now) {}

    // At least 18 hours since the last collection.
    bool Validate(Core::App& app) const override;
    // The next day of the streak, day 5 at most: its coins (in the current
    // hotel's coin) and gems.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    const int64_t now;
};

class DailyBonusStartOverCommand final : public Command {
public:
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

}  // namespace Core::Commands::Main
