/*
 * Feeds short CSV texts, through the fixture's files map, to the skin and avatar tables and checks
 * what is kept, defaulted or refused. The two load differently: skins need Init before a lookup,
 * while avatars are read by the first instance() call. They also differ on an empty id, which
 * skins skip and avatars keep. The last test needs no table.
 */
#include "TablesFixture.h"
#include "data/tables/AvatarPic.h"
#include "data/tables/Avatars.h"
#include "data/tables/HotelSkins.h"
#include "platform/Log.h"

using namespace Model::GameData;

namespace {

using SkinsAndAvatarsTest = TablesTest;

TEST_F(SkinsAndAvatarsTest, SkinsSkipRowsWithoutIdAndAnswerOnlyAfterInit) {
    // The row for hotel 3 has no id and is dropped, leaving two skins. The type "x" is no number
    // and reads as 0.
    files["skins.csv"] = "hotel,id,type\n2,Zev/Suits/Flamenco,1\n3,,1\n1,Zidudi/Suits/Classic,x\n";
    EXPECT_THROW_MESSAGE(HotelSkins::GetOrFail("Zev/Suits/Flamenco"), Core::Utils::InvalidOperationError,
                         "Not initialized");
    // The capture must exist before Init, since the lines checked below are written while the
    // table loads.
    Platform::LogCapture log;
    HotelSkins::Init();
    EXPECT_EQ(HotelSkins::skinMap().size(), 2u);
    const SkinsInfo& flamenco = HotelSkins::GetOrFail("Zev/Suits/Flamenco");
    EXPECT_EQ(flamenco.type, 1);
    EXPECT_EQ(flamenco.startHotelToShow, 2);
    EXPECT_EQ(HotelSkins::GetOrFail("Zidudi/Suits/Classic").type, 0);
    // Ids match by exact case, so the lower-case spelling is unknown.
    EXPECT_THROW_MESSAGE(HotelSkins::GetOrFail("zev/suits/flamenco"), Core::Utils::ArgumentError,
                         "Unknown skin: zev/suits/flamenco");
    // Each value ends with type and then hotel, as in "1 2" for type 1 in hotel 2. The skipped row
    // must log nothing.
    EXPECT_EQ(log.Lines(Platform::LogLevel::info),
              (std::vector<std::string>{"key: Zev/Suits/Flamenco value: Zev/Suits/Flamenco 1 2",
                                        "key: Zidudi/Suits/Classic value: Zidudi/Suits/Classic 0 1"}));
}

TEST_F(SkinsAndAvatarsTest, TableFailures) {
    files["skins.csv"] = "id,type\nZev/Suits/Flamenco,1\n";
    EXPECT_THROW_MESSAGE(HotelSkins::Init(), Core::Utils::InvalidOperationError, "No column \"hotel\" in file skins.csv");
    // The same id twice is an error even though the hotels differ, and the failed load must leave
    // the table uninitialized.
    files["skins.csv"] = "id,type,hotel\nZev/Suits/Flamenco,1,2\nZev/Suits/Flamenco,1,3\n";
    EXPECT_THROW(HotelSkins::Init(), Core::Utils::ArgumentError);
    EXPECT_FALSE(HotelSkins::initialized());
    files["avatars.csv"] = "id\navatar01\n";
    EXPECT_THROW_MESSAGE(Avatars::Avatars::Init(), Core::Utils::InvalidOperationError,
                         "No column \"priceGems\" in file avatars.csv");
    // Both prices are valid; the load fails because an empty id counts as a key here and occurs
    // twice.
    files["avatars.csv"] = "id,priceGems\n,0\n,10\n";
    EXPECT_THROW(Avatars::Avatars::Init(), Core::Utils::ArgumentError);
}

TEST_F(SkinsAndAvatarsTest, AvatarsAreReadOnceInFileOrderAndAnEmptyIdIsAnEntry) {
    files["avatars.csv"] = "priceGems,id\n0,avatar02\n20,avatar01\nabc,\n";
    auto avatars = Avatars::Avatars::instance();
    EXPECT_EQ(avatars->keys(), (std::vector<std::string>{"avatar02", "avatar01", ""}));
    // Changing the text after the first read must have no effect: the same instance comes back,
    // still holding avatar01 at 20.
    files["avatars.csv"] = "priceGems,id\n0,other\n";
    EXPECT_EQ(Avatars::Avatars::instance(), avatars);
    Avatars::AvatarMeta meta;
    ASSERT_TRUE(avatars->TryGet("avatar01", meta));
    EXPECT_EQ(meta.priceGems, 20);
    ASSERT_TRUE(avatars->TryGet("", meta));
    // The price "abc" falls back to 0 and does not fail the load.
    EXPECT_EQ(meta.priceGems, 0);
    EXPECT_FALSE(avatars->TryGet("avatar03", meta));
}

}  // namespace

namespace {

TEST(AvatarPicTest, AnAddressTextIsAnAlreadyCompletedTask) {
    Avatars::AvatarPicUrl pic(std::string("https://pictures.example/a.png"), true);
    // The text constructor wraps the address in a finished task, so the result can be read at
    // once, without waiting.
    ASSERT_TRUE(pic.url.IsCompletedSuccessfully());
    EXPECT_EQ(pic.url.GetResult(), "https://pictures.example/a.png");
    EXPECT_TRUE(pic.logRequest);
}

}  // namespace
