/*
 * Turns the rows of the achievements table into stage records, one for each row that has an id.
 * Column positions are looked up once by name, and each row is then read through them. An id or
 * type that cannot be parsed throws, so the caller gets the complete list or none at all. Grouping
 * the stages by achievement is left to the caller.
 */
#include "data/tables/AchievementStageMeta.h"

#include <limits>

#include "data/tables/CsvReward.h"
#include "data/tables/CsvTable.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData::AchievementData {
namespace {

using Core::Utils::IntRange;

// A maximum below 1 means no upper bound.
IntRange::MinMax OpenEnd(IntRange::MinMax range) {
    // (5, 0) becomes (5, 2147483647), while (3, 7) stays as it is. A negative maximum opens the
    // range as well.
    if (range.second < 1) range.second = std::numeric_limits<int32_t>::max();
    return range;
}

}  // namespace

std::vector<AchievementStageMeta> AchievementStageMeta::ReadFromCsv() {
    using Core::Utils::ParseUtils;
    const CsvTable table = CsvTable::Read(csvFileAddr);
    const int idCol = table.Column("id");
    const int typeCol = table.Column("type");
    const int stageCol = table.Column("stage");
    const int goalCol = table.Column("goal");
    const int restrictedCol = table.Column("restricted");
    const int hotelsCol = table.Column("hotels");
    const int levelsCol = table.Column("levels");
    const int timeLimitHoursCol = table.Column("timeLimitHours");
    const int rewardCol = table.Column("reward");
    const int iconCol = table.Column("icon");

    std::vector<AchievementStageMeta> stages;
    for (const auto& row : table.rows()) {
        const std::string_view idCell = CsvTable::Cell(row, idCol);
        // A row without an id is passed over before its type is looked at, so the rest of such a
        // row may hold anything.
        if (idCell.empty()) continue;
        auto id = Core::Utils::TryParseNameOrNumber<AchievementId>(idCell);
        if (!id) throw Core::Utils::InvalidOperationError("Cannot parse id: " + std::string(idCell) + " in file " + csvFileAddr);
        const std::string_view typeCell = CsvTable::Cell(row, typeCol);
        auto type = Core::Utils::TryParseNameOrNumber<AchievementType>(typeCell);
        // An empty type gets no skip of its own: it goes to the parser like any other text, and a
        // failed parse ends the whole load.
        if (!type) {
            throw Core::Utils::InvalidOperationError("Cannot parse type: " + std::string(typeCell) + " in file " + csvFileAddr);
        }
        AchievementStageMeta stage;
        stage.id = *id;
        stage.achievementType = *type;
        stage.stage = ParseUtils::ParseIntSafe(CsvTable::Cell(row, stageCol), 0);
        stage.goal = ParseUtils::ParseIntSafe(CsvTable::Cell(row, goalCol), 0);
        stage.restricted = ParseUtils::ParseBool(CsvTable::Cell(row, restrictedCol));
        stage.hotels = IntRange::ParseFromCsv(row, hotelsCol, 0, 0, OpenEnd);
        stage.levels = IntRange::ParseFromCsv(row, levelsCol, 0, 0, OpenEnd);
        stage.timeLimitHours = ParseUtils::ParseIntSafe(CsvTable::Cell(row, timeLimitHoursCol), 0);
        stage.reward = Core::Utils::CsvReward::ParseFromCsv(row, rewardCol, 0);
        // The assignment copies the text into the stage's own string, so the stage does not depend
        // on the table, which is gone once this method returns.
        stage.icon = CsvTable::Cell(row, iconCol);
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace Model::GameData::AchievementData
