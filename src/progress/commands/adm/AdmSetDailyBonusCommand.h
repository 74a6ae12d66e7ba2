#pragma once
// Sets the daily bonus's last collected day and when it was collected.

#include <cstdint>

#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetDailyBonusCommand final : public Command {
public:
    AdmSetDailyBonusCommand(Core::Utils::DateTimeOffset lastRewardClaim, int32_t lastDayNum)
        : lastRewardClaim(lastRewardClaim), lastDayNum(lastDayNum) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Core::Utils::DateTimeOffset lastRewardClaim;
    int32_t lastDayNum;
};

}  // namespace Core::Commands::Adm
