#pragma once
// Dates the wardrobe offer's last activation three hours back from the device's
// clock, moved by seconds: 0 makes the offer's pause just over.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmWardrobeOfferResetCommand final : public Command {
public:
    explicit AdmWardrobeOfferResetCommand(int32_t seconds) : seconds(seconds) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"seconds", std::to_string(seconds)}}; }

    int32_t seconds;
};

}  // namespace Core::Commands::Adm
