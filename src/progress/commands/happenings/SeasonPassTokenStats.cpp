/*
 * Builds two token counters from a happening's season pass section and the player's state in it,
 * and hands them to the stats module. The sending function checks that both the module and the
 * section exist, and the building one relies on that check.
 */
#include "progress/commands/happenings/SeasonPassTokenStats.h"

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Happenings {

std::map<std::string, Core::Managers::Analytics::StatCounterState> SeasonPassTokenCounters(
    const Model::Happenings::HappeningMeta& meta, const Model::Players::SubStates::PlayerHappeningSeasonPassState& state) {
    // Needs meta.seasonPass to be set: it is dereferenced untested, so a direct caller has to
    // check it first.
    const auto& section = *meta.seasonPass;
    const std::string suffix = Model::Happenings::ToString(section.skin) + "_" + std::to_string(meta.id);
    Core::Managers::Analytics::StatCounterState all;
    all.value = state.GetTotalTokens(meta);
    all.tier = state.level();
    all.goal = state.GetTotalMaxTokens(meta);
    Core::Managers::Analytics::StatCounterState local;
    local.value = state.tokens();
    local.tier = state.level();
    // The level is a zero-based index into levels: at level 0 the goal is levels[0].goal. At the
    // maximum level the golden safe's goal is taken and levels is not indexed.
    local.goal = state.IsMaxLevelReached(meta) ? section.goldenSafe.goal
                                               : section.levels[static_cast<size_t>(state.level())].goal;
    return {{"seasonPassTokensAll_" + suffix, all}, {"seasonPassTokensLocal_" + suffix, local}};
}

void SendSeasonPassTokenCounters(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                 const Model::Players::SubStates::PlayerHappeningSeasonPassState& state) {
    if (app.stats && meta.seasonPass) app.stats->OnCounters(SeasonPassTokenCounters(meta, state));
}

}  // namespace Core::Commands::Happenings
