#pragma once
// Move the start of a running season pass's discount period or double-win period to
// a date, when the event's state has such a start; otherwise nothing changes.

#include "data/player/happenings/ActiveHappening.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetDiscountLastStartCommand final : public Command {
public:
    AdmSetDiscountLastStartCommand(Model::Happenings::ActiveHappening ah, Core::Utils::DateTimeOffset newDateTimeOffset)
        : ah(std::move(ah)), newDateTimeOffset(newDateTimeOffset) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Model::Happenings::ActiveHappening ah;
    Core::Utils::DateTimeOffset newDateTimeOffset;
};

class AdmSetDoubleWinLastStartCommand final : public Command {
public:
    AdmSetDoubleWinLastStartCommand(Model::Happenings::ActiveHappening ah, Core::Utils::DateTimeOffset newDateTimeOffset)
        : ah(std::move(ah)), newDateTimeOffset(newDateTimeOffset) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Model::Happenings::ActiveHappening ah;
    Core::Utils::DateTimeOffset newDateTimeOffset;
};

}  // namespace Core::Commands::Adm
