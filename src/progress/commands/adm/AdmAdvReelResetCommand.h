#pragma once
// Puts the ad reel back to new: no activation, slot 0, no rewards, its popup not yet
// shown, and its controller inactive.

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmAdvReelResetCommand final : public Command {
public:
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

}  // namespace Core::Commands::Adm
