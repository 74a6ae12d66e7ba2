#pragma once
// Takes the player back to a hotel: it stays at most at the level that opens the
// next one, and every later hotel is gone.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmLockAllNextHotelsCommand final : public Command {
public:
    explicit AdmLockAllNextHotelsCommand(int32_t hotelId) : hotelId(hotelId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"hotelId", std::to_string(hotelId)}}; }

    int32_t hotelId;
};

}  // namespace Core::Commands::Adm
