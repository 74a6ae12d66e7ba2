// hotel-dev level HOTEL LEVEL: a level's design and the upgrades it is planned with.
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/TableSource.h"
#include "data/tables/Upgrades.h"
#include "dev/DevCommand.h"
#include "foundation/core/text/ParseUtils.h"

namespace Dev {
namespace {

using Model::Level::LevelMeta;

// Both ends are printed even when they are equal, so a range with min 3 and max 3 reads "3..3".
std::string Range(const Core::Utils::IntRange& range) { return fmt::format("{}..{}", range.min, range.max); }
const char* YesNo(bool value) { return value ? "yes" : "no"; }

// hotelId and levelNum are the ones asked for, while level.num() is the row that answered. For a
// level past the end of the table the two differ, and the first line of output shows both.
void PrintLevel(int hotelId, int levelNum, const LevelMeta& level) {
    // Each restriction brings its own leading space, so the list can follow the word
    // "restrictions" directly: noBanish with noExpire prints "restrictions noBanish noExpire", and
    // an empty list becomes " none".
    std::string restrictions;
    if (level.noBanish()) restrictions += " noBanish";
    if (level.noTrash()) restrictions += " noTrash";
    if (level.noExpire()) restrictions += " noExpire";
    const auto& spawn = level.guestSpawnPlan();
    // The loop start is an index, and one is added to show it as a row number: index 19 prints as
    // 20.
    std::printf("hotel %d, level %d (table row %d, repeated rows from %d)\n", hotelId, levelNum, level.num(),
                Model::Level::LevelMetas::GetStartLoopIdx(hotelId) + 1);
    std::printf("  version %d%s%s\n", level.version(), level.startLoop() ? ", loop start" : "",
                level.tutorialLife() ? ", costs no life" : "");
    std::printf("  goal %s %d in %d s%s\n", ToString(level.goal().type).c_str(), level.goal().value,
                level.timeLimitSeconds(), level.hard() ? ", hard" : "");
    std::printf("  restrictions%s\n", restrictions.empty() ? " none" : restrictions.c_str());
    std::printf("  guests %d, orders %d, difficulty %d, double actions %d%%\n", level.guests(), level.orders(),
                level.difficulty(), level.doubleActionProbability());
    std::printf("  likes %s, smiles %s, room colours %s\n", YesNo(level.likesEnabled()), YesNo(level.smilesEnabled()),
                YesNo(level.roomColorsEnabled()));
    std::printf("  spawn: start %d, at least %d, chance %d%%; sleep time %d ticks\n", spawn.startGuests,
                spawn.minGuests, spawn.spawnProbability, level.sleepTime());
    // The strings behind c_str() are temporaries that live until the end of this whole call.
    // Keeping one of the pointers for a later statement would leave it dangling.
    std::printf("  sleepers %s, non-coloured guests %s, food orders %s, certain orders %s\n",
                Range(level.sleepers()).c_str(), Range(level.nonColoredGuests()).c_str(),
                Range(level.foodOrders()).c_str(), Range(level.certainOrders()).c_str());
    std::printf("  unwanted orders %s, special guests %s, special number %s\n", Range(level.unwantedOrders()).c_str(),
                Range(level.specialGuests()).c_str(), Range(level.specialNumber()).c_str());
}

void PrintUpgrades(int hotelId, int levelNum) {
    std::printf("recommended upgrades:\n");
    // The column widths here repeat those of the row format below, so the two change together. The
    // empty heading stands over the enabled/off column.
    std::printf("  %-22s %4s %-8s %6s %8s %5s %5s\n", "upgrade", "tier", "", "price", "patience", "slots", "time");
    for (const auto& row : Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum)) {
        std::printf("  %-22s %4d %-8s %6d %8d %5d %5d\n", ToString(row.id).c_str(), row.tier,
                    row.enabled ? "enabled" : "off", row.itemPrice, row.patience, row.slots, row.time);
    }
}

// All arguments are checked before a table is loaded. Any word other than --source counts as
// positional, so "level 1 --sorce" has its two words and fails at the LEVEL check.
int RunLevel(const Args& args) {
    Args positional;
    std::string sourceDir;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--source") {
            // As the last word, --source has no folder after it, and reading on would run past the
            // end of args.
            if (i + 1 == args.size()) return UsageError("level: --source needs a folder");
            // Stepping i here keeps the folder out of the positional words. When the option is
            // given twice, the later folder wins.
            sourceDir = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return UsageError("level: expected HOTEL LEVEL");
    // The fallback 0 lies below the smallest valid id, so text that is not a number is refused by
    // the same checks as 0 or a negative number.
    const int hotelId = Core::Utils::ParseUtils::ParseIntSafe(positional[0], 0);
    const int levelNum = Core::Utils::ParseUtils::ParseIntSafe(positional[1], 0);
    if (hotelId < 1) return UsageError("level: HOTEL is a hotel id from 1");
    if (levelNum < 1) return UsageError("level: LEVEL is a level number from 1");

    // The reader has to be in place before Init loads the tables. Without --source the default
    // reader stays.
    if (!sourceDir.empty()) Model::GameData::TableSource::SetReader(Model::GameData::TableSource::FromDirectory(sourceDir));
    Model::GameData::DesignTables::Init();
    PrintLevel(hotelId, levelNum, *Model::Level::LevelMetas::Get(hotelId, levelNum));
    PrintUpgrades(hotelId, levelNum);
    return 0;
}

// The constructor of this constant runs at program start and registers the command, so nothing in
// this file is called by name from elsewhere.
const DevCommand::Registrar levelRegistrar({
    "level",
    "print a level's design and its recommended upgrades",
    "usage: hotel-dev level HOTEL LEVEL [--source FOLDER]\n"
    "\n"
    "Prints the design of level LEVEL of hotel HOTEL as the game reads it from the data\n"
    "bundle (levels past the end of a hotel's table repeat its rows from the loop start),\n"
    "then the upgrade tiers the level is planned with, in the hotel's upgrade order.\n"
    "--source FOLDER reads the plain tables of a folder (such as content/secure) instead\n"
    "of the packed bundle.\n"
    "Exit code: 0 when printed, 1 when the tables cannot answer, 2 for wrong arguments.",
    RunLevel,
});

}  // namespace
}  // namespace Dev
