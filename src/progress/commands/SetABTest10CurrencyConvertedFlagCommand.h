#pragma once
// Marks in the tracking data that the older coin items were converted.

#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class SetABTest10CurrencyConvertedFlagCommand final : public Command {
public:
    explicit SetABTest10CurrencyConvertedFlagCommand(bool converted) : converted(converted) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"converted", converted ? "True" : "False"}}; }

    const bool converted;
};

}  // namespace Core::Commands::Main
