/*
 * Covers loading the hotel table from text and the lookups built on it: by id, by region, and the
 * highest hotel and region. The table is shared static state that Init fills from the files map,
 * so a test must set the text before it loads. The cases also pin down what state a failed load
 * leaves behind.
 */
#include "TablesFixture.h"
#include "data/tables/Hotels.h"

using namespace Model::GameData;
using Model::Players::PlayerItemId;

namespace {

const char* header =
    "id,regionId,earningsValue,earningsPeriod,nextHotelChapterId,rateUsPopup,requestNotifications,unlimitedLives,"
    "gem,superBloom,confetti,speedBooster,timeBooster,moneyBooster,coin2\n";

class HotelsTableTest : public TablesTest {
protected:
    // The text has to be stored before Init, which reads it at once. Calls to this expect success;
    // failing loads call Init themselves inside the check.
    void Load(const std::string& text) {
        files["hotels.csv"] = text;
        Hotels::Init();
    }
};

TEST_F(HotelsTableTest, ReadsARowWithItsListsPeriodAndRewards) {
    // The columns are shuffled to show that they are found by name. Quotes keep a list in one
    // cell, and its empty or non-numeric entries are dropped: "5,,12,x,20" gives 5, 12 and 20. The
    // second row has no id and is skipped although its gem cell is filled.
    Load("coin2,gem,id,regionId,earningsValue,earningsPeriod,nextHotelChapterId,rateUsPopup,requestNotifications,"
         "unlimitedLives,superBloom,confetti,speedBooster,timeBooster,moneyBooster\n"
         "500,30,1,1,120,24,4,\"5,,12,x,20\",\"3\",0,0,0,0,0,0\n"
         ",99,,,,,,,,,,,,,\n"
         "0,0,2,2,80,,0,,,0,0,0,0,0,0\n");
    const HotelInfo& first = Hotels::GetOrFail(1);
    EXPECT_EQ(first.regionId, 1);
    EXPECT_EQ(first.earningsValue, 120);
    EXPECT_EQ(first.earningsPeriod, std::chrono::hours(24));
    EXPECT_EQ(first.nextHotelChapterId, 4);
    EXPECT_EQ(first.rateUsPopup, (std::vector<int32_t>{5, 12, 20}));
    EXPECT_EQ(first.requestNotifications, (std::vector<int32_t>{3}));
    auto rewards = first.HotelCompletedReward();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], Model::Rewards::Reward(PlayerItemId::gem, 30));
    EXPECT_EQ(rewards[1], Model::Rewards::Reward(PlayerItemId::coin2, 500));

    const HotelInfo& second = Hotels::GetOrFail(2);
    // An empty period cell reads as zero hours.
    EXPECT_EQ(second.earningsPeriod, std::chrono::hours(0));
    EXPECT_TRUE(second.HotelCompletedReward().empty());
    EXPECT_EQ(Hotels::hotelList().size(), 2u);
    EXPECT_EQ(Hotels::GetHotelsByRegionId(2).size(), 1u);
    EXPECT_EQ(Hotels::GetRegionIdByHotelId(2), 2);
    EXPECT_THROW(Hotels::GetRegionIdByHotelId(3), Core::Utils::KeyNotFoundError);
}

TEST_F(HotelsTableTest, MaximaAreCappedAtTheImplementedHotelsAndRegions) {
    // Before any table is loaded, both maxima answer 1 and don't fail.
    EXPECT_EQ(Hotels::maxHotelId(), 1);
    EXPECT_EQ(Hotels::maxRegionId(), 1);
    std::string text = header;
    for (int id = 1; id <= 10; ++id) {
        text += std::to_string(id) + "," + (id == 10 ? "3" : "1") + ",0,0,0,,,0,0,0,0,0,0,0,0\n";
    }
    Load(text);
    EXPECT_EQ(Hotels::maxHotelId(), 8);
    EXPECT_EQ(Hotels::maxRegionId(), 2);
    // The cap limits only the maxima; the row of hotel 10 is still loaded and can be looked up.
    EXPECT_EQ(Hotels::GetOrFail(10).regionId, 3);
    EXPECT_EQ(Hotels::GetCoinItemByRegion(1), PlayerItemId::coin1);
    EXPECT_EQ(Hotels::GetCoinItemByRegion(2), PlayerItemId::coin2);
    EXPECT_THROW_MESSAGE(Hotels::GetCoinItemByRegion(3), Core::Utils::GameError, "Invalid regionId: 3");
}

TEST_F(HotelsTableTest, FailuresOfLoadingAndLookup) {
    EXPECT_THROW_MESSAGE(Hotels::GetOrFail(1), Core::Utils::InvalidOperationError, "Not initialized");
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"id,regionId,earningsValue\n1,1,0\n", "No column \"earningsPeriod\" in file hotels.csv"},
        {std::string(header) + "one,1,0,0,0,,,0,0,0,0,0,0,0,0\n", "Can't parse: \"one\" to int!"},
    };
    for (const auto& c : cases) {
        files["hotels.csv"] = c.text;
        EXPECT_THROW_MESSAGE(Hotels::Init(), Core::Utils::GameError, c.message);
        // A load that fails partway must not leave a half-filled table that passes as initialized.
        EXPECT_FALSE(Hotels::initialized());
    }
    // Both rows have id 1. The duplicate is an error; the second row doesn't replace the first.
    files["hotels.csv"] = std::string(header) + "1,1,0,0,0,,,0,0,0,0,0,0,0,0\n1,2,0,0,0,,,0,0,0,0,0,0,0,0\n";
    EXPECT_THROW(Hotels::Init(), Core::Utils::ArgumentError);
    EXPECT_FALSE(Hotels::initialized());

    // "NaN" is accepted as a number and read as 0, whereas "one" above fails to parse.
    Load(std::string(header) + "NaN,1,0,0,0,,,0,0,0,0,0,0,0,0\n");
    EXPECT_EQ(Hotels::GetOrFail(0).regionId, 1);
    // With a table loaded, an unknown id raises a different error than a lookup before loading.
    EXPECT_THROW_MESSAGE(Hotels::GetOrFail(5), Core::Utils::ArgumentError, "Unknown hotel: 5");
}

}  // namespace
