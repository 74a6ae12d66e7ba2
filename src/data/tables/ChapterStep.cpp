/*
 * Reads chapter gifts from a named table, shifts them to other chapters and turns their counts
 * into rewards. A step stores each gift as a plain count, and only GetRewards gives those counts
 * an item id and an order. A new kind of gift therefore has to be added to the struct, the reader
 * and GetRewards alike.
 */
#include "data/tables/ChapterStep.h"

#include <utility>

#include "data/tables/CsvTable.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData {

using Model::Players::PlayerItemId;

ChapterStep ChapterStep::CopyWithOffset(int32_t newChapterId, int32_t offset) const {
    // Starting from a full copy carries over all the gift counts, including those of fields added
    // later.
    ChapterStep copy = *this;
    copy.chapterId = newChapterId;
    copy.level = level + offset;
    return copy;
}

std::vector<Model::Rewards::Reward> ChapterStep::GetRewards() const {
    // This order is the order of the returned rewards: lives first, then gems, boosters and
    // tokens. It differs from the order of the struct's fields.
    const std::pair<PlayerItemId, int32_t> counts[] = {
        {PlayerItemId::unlimitedLives, unlimitedLives},     {PlayerItemId::gem, gem},
        {PlayerItemId::confetti, confetti},                 {PlayerItemId::superBloom, superBloom},
        {PlayerItemId::speedBooster, speedBooster},         {PlayerItemId::timeBooster, timeBooster},
        {PlayerItemId::moneyBooster, moneyBooster},         {PlayerItemId::speedBoosterToken, speedBoosterToken},
        {PlayerItemId::timeBoosterToken, timeBoosterToken}, {PlayerItemId::moneyBoosterToken, moneyBoosterToken},
    };
    std::vector<Model::Rewards::Reward> rewards;
    for (auto [item, count] : counts) {
        // Zero and negative counts give no reward, so a step with no gifts returns an empty list.
        if (count >= 1) rewards.push_back(Model::Rewards::PlayerRewardExtensions::Reward(item, count));
    }
    return rewards;
}

std::vector<ChapterStep> ChapterStep::ReadFromCsv(const std::string& csvFileAddr) {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    // The positions in this array are the numbers passed to number() below, so both must change
    // together. Here superBloom comes before confetti and the speed token before the time token,
    // unlike in the struct; matching by the struct's order would swap their counts.
    const int columns[] = {
        table.Column("chapterId"),         table.Column("level"),           table.Column("unlimitedLives"),
        table.Column("gem"),               table.Column("superBloom"),      table.Column("confetti"),
        table.Column("speedBooster"),      table.Column("timeBooster"),     table.Column("moneyBooster"),
        table.Column("speedBoosterToken"), table.Column("timeBoosterToken"), table.Column("moneyBoosterToken"),
    };
    std::vector<ChapterStep> steps;
    steps.reserve(table.rows().size());
    for (const auto& row : table.rows()) {
        // Captures the current row by reference, so the lambda is made anew for each row.
        auto number = [&](int which) {
            return Core::Utils::ParseUtils::ParseIntSafe(CsvTable::Cell(row, columns[which]), 0);
        };
        ChapterStep step;
        // No row is filtered out, so one whose chapter and level read as 0 still becomes a step.
        step.chapterId = number(0);
        step.level = number(1);
        step.unlimitedLives = number(2);
        step.gem = number(3);
        step.superBloom = number(4);
        step.confetti = number(5);
        step.speedBooster = number(6);
        step.timeBooster = number(7);
        step.moneyBooster = number(8);
        step.speedBoosterToken = number(9);
        step.timeBoosterToken = number(10);
        step.moneyBoosterToken = number(11);
        steps.push_back(step);
    }
    return steps;
}

}  // namespace Model::GameData
