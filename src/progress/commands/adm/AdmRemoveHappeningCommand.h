#pragma once
// Forgets the player's record of a live event and the joined marathon of that id.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmRemoveHappeningCommand final : public Command {
public:
    explicit AdmRemoveHappeningCommand(int32_t happeningId) : happeningId(happeningId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"happeningId", std::to_string(happeningId)}}; }

    int32_t happeningId;
};

}  // namespace Core::Commands::Adm
