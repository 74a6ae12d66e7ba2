#pragma once
// The marathon's commands: the end of a competition (the league and king title of
// its kind, the event record finished) and the personal goals granted so far.

#include <cstdint>
#include <memory>

#include "progress/commands/Command.h"

namespace Model::Happenings {
class HappeningMeta;
}

namespace Core::Commands::Happenings {

class MarathonFinishCommand final : public Command {
public:
    MarathonFinishCommand(std::shared_ptr<const Model::Happenings::HappeningMeta> meta, int32_t leagueNum, bool isKing)
        : meta(std::move(meta)), leagueNum(leagueNum), isKing(isKing) {}
    // Fails when the player has no record of the event or it is no marathon.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::shared_ptr<const Model::Happenings::HappeningMeta> meta;
    const int32_t leagueNum;
    const bool isKing;
};

class MarathonPersonalGoalRewardedCommand final : public Command {
public:
    MarathonPersonalGoalRewardedCommand(int32_t marathonId, int32_t personalGoalRewarded)
        : marathonId(marathonId), personalGoalRewarded(personalGoalRewarded) {}
    // Fails when the player has not joined that marathon.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t marathonId;
    const int32_t personalGoalRewarded;
};

}  // namespace Core::Commands::Happenings
