/*
 * Translates the running level's LevelStatData into the LevelReport that the analytics module
 * takes. The four handlers at the end build the report through ReportOf() and forward it. Counters
 * are looked up by name, so the strings here must match the keys that GameStat::Data() writes into
 * values.
 */
#include "level/runtime/analytics/StatsLevelAnalytics.h"

#include "data/tables/LevelMeta.h"
#include "services/analytics/GameStatsModule.h"

namespace Model::Game {
namespace {

using Core::Managers::Analytics::LevelReport;

// The level counter that measures each goal.
const char* CounterOfGoal(Model::Level::GoalType type) {
    switch (type) {
        case Model::Level::GoalType::guests: return "guestsChecked";
        case Model::Level::GoalType::coins: return "coins";
        case Model::Level::GoalType::likes: return "likes";
        case Model::Level::GoalType::smiles: return "smiles";
        case Model::Level::GoalType::rooms: return "roomsCleaned";
    }
    return "";
}

// A counter that is not in the record reads as 0, as all do for a level start, whose record
// carries no values.
int32_t Value(const LevelStatData& data, const std::string& name) {
    const auto found = data.values.find(name);
    return found == data.values.end() ? 0 : found->second;
}

LevelReport ReportOf(const LevelStatData& data) {
    LevelReport report;
    report.attempt = data.attempt;
    report.hotelId = data.hotelId;
    report.hotelLevel = data.levelNum;
    report.levelVer = data.levelVersion;
    report.boosters = data.boosters;
    for (const std::string& upgrade : data.activeUpgrades) {
        // Splits at the last colon, so a name may itself contain colons: "a:b:3" gives upgrade
        // "a:b" with value 3. An entry without a colon is left out, and std::stoi throws if no
        // number follows.
        const auto colon = upgrade.rfind(':');
        if (colon != std::string::npos) report.upgrades[upgrade.substr(0, colon)] = std::stoi(upgrade.substr(colon + 1));
    }
    report.levelTicks = data.ticks;
    report.spentOnLevelCounts = data.spentOnLevelCounts;
    report.continues = data.secondChances;
    if (const auto& meta = data.levelMeta) {
        const auto& goal = meta->goal();
        report.goalType = Model::Level::ToString(goal.type);
        report.goalValue = goal.value;
        // The result is stored under the goal's own name, not the counter's: a rooms goal reads
        // roomsCleaned.
        report.values[report.goalType] = Value(data, CounterOfGoal(goal.type));
        const std::pair<bool, const char*> restrictions[] = {
            {meta->noBanish(), "noBanish"}, {meta->noTrash(), "noTrash"}, {meta->noExpire(), "noExpire"}};
        for (const auto& [on, name] : restrictions) {
            if (!on) continue;
            report.restrictions.emplace_back(name);
            // The counter's key is the restriction's name plus "Fails": noTrash reads noTrashFails
            // and is reported as noTrash.
            report.values[name] = Value(data, std::string(name) + "Fails");
        }
    }
    return report;
}

}  // namespace

void StatsLevelAnalytics::OnLevelStart(const LevelStatData& data) { stats.OnLevelStart(ReportOf(data)); }
void StatsLevelAnalytics::OnLevelWin(const LevelStatData& data) { stats.OnLevelWin(ReportOf(data)); }
void StatsLevelAnalytics::OnLevelLoss(const LevelStatData& data) { stats.OnLevelLoss(ReportOf(data)); }
void StatsLevelAnalytics::OnLevelItemSpend(const LevelStatData& data) {
    stats.OnLevelItemSpend(ReportOf(data), data.playerSpendStats, data.spent);
}

}  // namespace Model::Game
