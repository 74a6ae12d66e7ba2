#pragma once
// Moves the ad reel's last activation and its last pause to a date; a date the reel
// never had stays absent.

#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmAdvReelSetLastActivation final : public Command {
public:
    explicit AdmAdvReelSetLastActivation(Core::Utils::DateTimeOffset offset) : offset(offset) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Core::Utils::DateTimeOffset offset;
};

}  // namespace Core::Commands::Adm
