/*
 * Collects the facts of a running level into a LevelStatData and passes them to the analytics
 * object held by LevelMain. Data() fills the record; the start event takes just the level's
 * identity and equipment, while win, loss and spend add the play results. Without a LevelMain no
 * event is sent, and Data() must not be called, since it dereferences that pointer.
 */
#include "level/runtime/analytics/Stat.h"

#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"

namespace Model::Game {

LevelStatData GameStat::Data(bool withPlay) const {
    LevelStatData data;
    const LevelMain& main = *game.main;
    data.attempt = main.CurrentLevelAttempt();
    data.hotelId = main.CurrentHotelId();
    data.levelNum = game.levelNum;
    data.levelVersion = game.levelMeta->version();
    data.levelMeta = game.levelMeta;
    data.boosters = game.boosters.boosters.StatDictionary();
    data.activeUpgrades = game.activeUpgrades.ToListOfString();
    if (!withPlay) return data;
    data.ticks = game.ticks();
    data.spentOnLevelCounts = spentOnLevelCounts;
    const GameValues& v = game.values;
    data.values = {{"guestsChecked", v.guestsChecked}, {"roomColorMatched", v.roomColorMatched},
                   {"coins", v.coins},                 {"likes", v.likes},
                   {"smiles", v.smiles},               {"noBanishFails", v.noBanishFails},
                   {"noTrashFails", v.noTrashFails},   {"noExpireFails", v.noExpireFails},
                   {"foodServed", v.foodServed},       {"roomsCleaned", v.roomsCleaned}};
    data.secondChances = game.secondChance.continuesCount;
    return data;
}

void GameStat::StatOnLevelStart() {
    if (game.main) game.main->stats().OnLevelStart(Data(false));
}

void GameStat::StatOnWin() {
    if (game.main) game.main->stats().OnLevelWin(Data(true));
}

void GameStat::StatOnLoss() {
    if (game.main) game.main->stats().OnLevelLoss(Data(true));
}

void GameStat::StatSpendItem(const std::string& spendType, Model::Players::PlayerItemId item, int32_t count) {
    // Counted before the check for main, so the tally is kept even when no event goes out. It also
    // precedes Data(), so the event's total includes this spend: after 1 earlier, spending 2
    // reports 3 in spentOnLevelCounts and 2 in spent.
    spentOnLevelCounts[item] += count;
    if (!game.main) return;
    LevelStatData data = Data(true);
    data.playerSpendStats = game.main->PlayerSpendStats();
    data.spent = {{item, count}};
    data.spendType = spendType;
    game.main->stats().OnLevelItemSpend(data);
}

}  // namespace Model::Game
