#pragma once
// Brings the refill of an advert kind's watches seconds nearer (not before 1970),
// when watches were used.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Model::Players::SubStates {
class AdsWatchCounter;
}

namespace Core::Commands::Adm {

class AmdAdsWatchCounterSkipSeconds final : public Command {
public:
    // The counter is a part of the player record, which outlives the command.
    AmdAdsWatchCounterSkipSeconds(Model::Players::SubStates::AdsWatchCounter& counter, int64_t seconds)
        : counter(counter), seconds(seconds) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"seconds", std::to_string(seconds)}}; }

    Model::Players::SubStates::AdsWatchCounter& counter;
    int64_t seconds;
};

}  // namespace Core::Commands::Adm
