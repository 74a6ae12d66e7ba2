#pragma once
// The season pass's token counters as analytics reads them, sent after every
// change of tokens or levels: the tokens of the whole road
// ("seasonPassTokensAll_{skin}_{id}": all tokens earned, the level, the road's
// total) and of the current level ("seasonPassTokensLocal_{skin}_{id}": the
// tokens, the level, its goal or, at the last level, the golden safe's).

#include <map>
#include <string>

namespace Core {
class App;
}
namespace Core::Managers::Analytics {
struct StatCounterState;
}
namespace Model::Happenings {
class HappeningMeta;
}
namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
}

namespace Core::Commands::Happenings {

std::map<std::string, Core::Managers::Analytics::StatCounterState> SeasonPassTokenCounters(
    const Model::Happenings::HappeningMeta& meta, const Model::Players::SubStates::PlayerHappeningSeasonPassState& state);

// Nothing without the analytics module.
void SendSeasonPassTokenCounters(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                 const Model::Players::SubStates::PlayerHappeningSeasonPassState& state);

}  // namespace Core::Commands::Happenings
