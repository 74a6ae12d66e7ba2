#pragma once
// Adds lives (negative: takes them away) and extends unlimited lives by seconds, or
// ends unlimited lives now instead.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetLivesCommand final : public Command {
public:
    AdmSetLivesCommand(int32_t addLives, int32_t addUnlimited, bool clearUnlimited)
        : addLives(addLives), addUnlimited(addUnlimited), clearUnlimited(clearUnlimited) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override {
        return {{"addLives", std::to_string(addLives)},
                {"addUnlimited", std::to_string(addUnlimited)},
                {"clearUnlimited", clearUnlimited ? "True" : "False"}};
    }

    int32_t addLives;
    int32_t addUnlimited;
    bool clearUnlimited;
};

}  // namespace Core::Commands::Adm
