/*
 * Reads the hotel rows into plain records and turns a record's completion counts into a list of
 * rewards. Columns are found by header name once, then each row is read through those indexes.
 * Numeric cells other than the id fall back to 0, and a count of 0 later means that no reward is
 * given for that item.
 */
#include "data/tables/HotelInfo.h"

#include <utility>

#include "data/tables/CsvTable.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData {

using Core::Utils::ParseUtils;
using Model::Players::PlayerItemId;

std::vector<Model::Rewards::Reward> HotelInfo::HotelCompletedReward() const {
    // Pairs each count with its item; the order here is the order of the returned rewards. A new
    // kind of completion reward needs a pair here as well as a field and a column.
    const std::pair<PlayerItemId, int32_t> counts[] = {
        {PlayerItemId::unlimitedLives, unlimitedLives}, {PlayerItemId::gem, gem},
        {PlayerItemId::superBloom, superBloom},         {PlayerItemId::confetti, confetti},
        {PlayerItemId::speedBooster, speedBooster},     {PlayerItemId::timeBooster, timeBooster},
        {PlayerItemId::moneyBooster, moneyBooster},     {PlayerItemId::coin2, coin2},
    };
    std::vector<Model::Rewards::Reward> rewards;
    for (auto [item, count] : counts) {
        if (count != 0) rewards.push_back(Model::Rewards::PlayerRewardExtensions::Reward(item, count));
    }
    return rewards;
}

std::vector<HotelInfo> HotelInfo::ReadFromCsv() {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    // All columns are looked up before any row is read, so a missing header fails the whole load
    // even when the table has no data rows.
    const int idCol = table.Column("id");
    const int regionIdCol = table.Column("regionId");
    const int earningsValueCol = table.Column("earningsValue");
    const int earningsPeriodCol = table.Column("earningsPeriod");
    const int nextHotelChapterIdCol = table.Column("nextHotelChapterId");
    const int rateUsPopupCol = table.Column("rateUsPopup");
    const int requestNotificationsCol = table.Column("requestNotifications");
    const int unlimitedLivesCol = table.Column("unlimitedLives");
    const int gemCol = table.Column("gem");
    const int superBloomCol = table.Column("superBloom");
    const int confettiCol = table.Column("confetti");
    const int speedBoosterCol = table.Column("speedBooster");
    const int timeBoosterCol = table.Column("timeBooster");
    const int moneyBoosterCol = table.Column("moneyBooster");
    const int coin2Col = table.Column("coin2");

    std::vector<HotelInfo> hotels;
    for (const auto& row : table.rows()) {
        const std::string_view idCell = CsvTable::Cell(row, idCol);
        // Also covers a row too short to reach the id column, because Cell gives an empty text
        // there.
        if (idCell.empty()) continue;
        // A short row or an empty cell reads as 0 and does not stop the load.
        auto number = [&](int col) { return ParseUtils::ParseIntSafe(CsvTable::Cell(row, col), 0); };
        auto list = [&](int col) {
            std::vector<int32_t> values;
            for (int32_t value : ParseUtils::ParseToListInt(std::string(CsvTable::Cell(row, col)), ',')) values.push_back(value);
            return values;
        };
        HotelInfo hotel;
        // The id is parsed without a default, unlike the other numbers, since it becomes the key
        // by which the hotel is found.
        hotel.id = ParseUtils::ParseInt(idCell);
        hotel.regionId = number(regionIdCol);
        hotel.earningsValue = number(earningsValueCol);
        // The cell counts whole hours, so 8 becomes a period of eight hours.
        hotel.earningsPeriod = std::chrono::hours(number(earningsPeriodCol));
        hotel.nextHotelChapterId = number(nextHotelChapterIdCol);
        hotel.rateUsPopup = list(rateUsPopupCol);
        hotel.requestNotifications = list(requestNotificationsCol);
        hotel.unlimitedLives = number(unlimitedLivesCol);
        hotel.gem = number(gemCol);
        hotel.superBloom = number(superBloomCol);
        hotel.confetti = number(confettiCol);
        hotel.speedBooster = number(speedBoosterCol);
        hotel.timeBooster = number(timeBoosterCol);
        hotel.moneyBooster = number(moneyBoosterCol);
        hotel.coin2 = number(coin2Col);
        hotels.push_back(std::move(hotel));
    }
    return hotels;
}

}  // namespace Model::GameData
