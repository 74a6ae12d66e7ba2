#pragma once
// Opens the hotel after the player's furthest one (taken when the command is made) at
// level 1; nothing when the player already owns it or there is no such hotel.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmUnlockNextHotelCommand final : public Command {
public:
    explicit AdmUnlockNextHotelCommand(Core::App& app);

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"hotelId", std::to_string(hotelId)}}; }

    int32_t hotelId;
};

}  // namespace Core::Commands::Adm
