/*
 * Reads a level table into immutable level records. Column indexes are resolved first, then every
 * data row is converted by a few small readers and passed to the constructor in one long call.
 * Missing numbers become 0, but a goal type that cannot be parsed stops the load. The records are
 * handed out as shared pointers to the abstract LevelMeta, so callers do not depend on this class.
 */
#include "data/tables/LevelMetaImpl.h"

#include "data/tables/CsvTable.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::Level {

using Core::Utils::ParseUtils;
using Model::GameData::CsvTable;

// Stores the arguments as given, with no checks or corrections. Long runs of parameters share the
// type int32_t, bool or IntRange, so two swapped arguments would still compile; keep the order the
// same here, in the declaration and in ReadFromCsv.
LevelMetaImpl::LevelMetaImpl(int32_t num, int32_t version, bool startLoop, bool tutorialLife, LevelGoal goal,
                             int32_t guests, int32_t orders, bool hard, int32_t difficulty, int32_t timeLimitSeconds,
                             bool noBanish, bool noTrash, bool noExpire, bool likesEnabled, bool smilesEnabled,
                             bool roomColorsEnabled, GuestSpawnPlan guestSpawnPlan, int32_t sleepTime,
                             IntRange sleepers, int32_t doubleActionProbability, IntRange nonColoredGuests,
                             IntRange foodOrders, IntRange certainOrders, IntRange unwantedOrders,
                             IntRange specialGuests, IntRange specialNumber)
    : num_(num), version_(version), startLoop_(startLoop), tutorialLife_(tutorialLife), goal_(goal),
      guests_(guests), orders_(orders), hard_(hard), difficulty_(difficulty), timeLimitSeconds_(timeLimitSeconds),
      noBanish_(noBanish), noTrash_(noTrash), noExpire_(noExpire), likesEnabled_(likesEnabled),
      smilesEnabled_(smilesEnabled), roomColorsEnabled_(roomColorsEnabled), guestSpawnPlan_(guestSpawnPlan),
      sleepTime_(sleepTime), sleepers_(sleepers), doubleActionProbability_(doubleActionProbability),
      nonColoredGuests_(nonColoredGuests), foodOrders_(foodOrders), certainOrders_(certainOrders),
      unwantedOrders_(unwantedOrders), specialGuests_(specialGuests), specialNumber_(specialNumber) {}

std::vector<std::shared_ptr<const LevelMeta>> LevelMetaImpl::ReadFromCsv(const std::string& csvFileAddr) {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    // Columns found with Column must be in the header, or the load fails before the first row is
    // read.
    const int numCol = table.Column("num");
    const int verCol = table.Column("ver");
    const int startLoopCol = table.Column("startLoop");
    const int tutorialLifeCol = table.Column("tutorialLife");
    const int goalTypeCol = table.Column("goalType");
    const int goalValueCol = table.Column("goalValue");
    const int guestsCol = table.Column("guests");
    const int ordersCol = table.Column("orders");
    const int hardCol = table.Column("hard");
    const int timeLimitCol = table.Column("timeLimit");
    const int noBanishCol = table.Column("noBanish");
    const int noTrashCol = table.Column("noTrash");
    const int noExpireCol = table.Column("noExpire");
    const int difficultyCol = table.Column("difficulty");
    const int likesEnabledCol = table.Column("likesEnabled");
    const int smilesEnabledCol = table.Column("smilesEnabled");
    const int roomColorsEnabledCol = table.Column("roomColorsEnabled");
    const int startGuestsCol = table.Column("startGuests");
    const int minGuestsCol = table.Column("minGuests");
    const int spawnProbabilityCol = table.Column("spawnProbability");
    const int sleepTimeCol = table.Column("sleepTime");
    // The range columns are the ones a table may leave out. Their index is then -1, which is
    // passed on to the range parser together with the defaults 0 and 0.
    const int sleepersCol = table.OptionalColumn("sleepers");
    const int doubleActionProbabilityCol = table.Column("doubleActionProbability");
    const int nonColoredGuestsCol = table.OptionalColumn("nonColoredGuests");
    const int foodOrdersCol = table.OptionalColumn("foodOrders");
    const int certainOrdersCol = table.OptionalColumn("certainOrders");
    const int unwantedOrdersCol = table.OptionalColumn("unwantedOrders");
    const int specialGuestsCol = table.OptionalColumn("specialGuests");
    const int specialNumberCol = table.OptionalColumn("specialNumber");

    std::vector<std::shared_ptr<const LevelMeta>> levels;
    levels.reserve(table.rows().size());
    // No row is skipped, so an empty num cell still yields a level, with number 0. The result has
    // as many entries as the table has data rows.
    for (const auto& row : table.rows()) {
        // These readers capture the current row by reference and are made anew for each row, so
        // they must not outlive the loop body.
        auto cell = [&](int col) { return CsvTable::Cell(row, col); };
        // An empty or short cell gives 0 here, which makes a blank indistinguishable from a
        // written 0.
        auto number = [&](int col) { return ParseUtils::ParseIntSafe(cell(col), 0); };
        auto flag = [&](int col) { return ParseUtils::ParseBool(cell(col)); };
        // A flag of this kind is set by writing the given word in the cell. The match is exact:
        // "hard" sets it, while "Hard", "1" or an empty cell leaves it off.
        auto word = [&](int col, std::string_view name) { return cell(col) == name; };
        auto range = [&](int col) { return IntRange::ParseFromCsv(row, col, 0, 0); };

        const std::string_view goalCell = cell(goalTypeCol);
        // Accepts the name of a goal type or its number. It has no default, unlike the numeric
        // cells, because a level cannot be built without a goal type.
        auto goalType = Core::Utils::TryParseNameOrNumber<GoalType>(goalCell);
        if (!goalType) {
            // The message carries the cell and the file name, since each hotel has a level table
            // of its own. One bad row discards the whole result, so no partial list is returned.
            throw Core::Utils::InvalidOperationError("Cannot parse goalType: " + std::string(goalCell) + " in file " + csvFileAddr);
        }
        // Arguments follow the constructor's order, not that of the columns above: difficulty
        // comes before timeLimit here although its index is looked up later. The yes/no columns
        // use two notations, flag for cells read by ParseBool and word for cells that repeat their
        // own column name.
        levels.push_back(std::make_shared<const LevelMetaImpl>(
            number(numCol), number(verCol), flag(startLoopCol), flag(tutorialLifeCol),
            LevelGoal(*goalType, number(goalValueCol)), number(guestsCol), number(ordersCol), word(hardCol, "hard"),
            number(difficultyCol), number(timeLimitCol), word(noBanishCol, "noBanish"),
            word(noTrashCol, "noTrash"), word(noExpireCol, "noExpire"), flag(likesEnabledCol),
            flag(smilesEnabledCol), flag(roomColorsEnabledCol),
            GuestSpawnPlan{number(startGuestsCol), number(minGuestsCol), number(spawnProbabilityCol)},
            number(sleepTimeCol), range(sleepersCol), number(doubleActionProbabilityCol), range(nonColoredGuestsCol),
            range(foodOrdersCol), range(certainOrdersCol), range(unwantedOrdersCol), range(specialGuestsCol),
            range(specialNumberCol)));
    }
    return levels;
}

}  // namespace Model::Level
