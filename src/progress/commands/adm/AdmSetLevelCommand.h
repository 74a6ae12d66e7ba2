#pragma once
// Puts one of the player's hotels at a level: the next level to play, with the
// chapter progress counted as shown up to it.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetLevelCommand final : public Command {
public:
    AdmSetLevelCommand(int32_t hotelId, int32_t level) : hotelId(hotelId), level(level) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override {
        return {{"hotelId", std::to_string(hotelId)}, {"level", std::to_string(level)}};
    }

    int32_t hotelId;
    int32_t level;
};

}  // namespace Core::Commands::Adm
