/*
 * Checks the small parts of the player record one at a time: what each makes of an optional stored
 * form and what its ToDto writes back. A part built from nothing takes defaults, and several then
 * give nothing back, so an untouched part adds no member to the record. Others are written
 * regardless, and the tests say which. The settings tests share a fixture for the system language;
 * the avatar test swaps the source of random pictures and puts it back itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "data/player/purchases/PlayerInAppProducts.h"
#include "data/player/purchases/PlayerServerCommands.h"
#include "data/player/settings/PlayerSettings.h"
#include "data/player/settings/PlayerTutorial.h"
#include "data/player/social/PlayerFacebook.h"
#include "data/player/social/PlayerSocial.h"
#include "data/player/social/PlayerTracking.h"
#include "data/player/wardrobe/PlayerSkins.h"
#include "data/player/wardrobe/PlayerWardrobeOffer.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/LangUtils.h"
#include "platform/Log.h"

namespace {

using namespace Model::Players;
using namespace Model::Players::SubStates;
using Core::Nls::Lang;

// French is not among the languages the stored records name, so a result of fr can only come from
// the fallback. One test sets isOk, which TearDown clears so that it does not reach other tests.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Core::Nls::LangUtils::overrideSystemLang = Lang::fr; }
    void TearDown() override {
        Core::Nls::LangUtils::overrideSystemLang.reset();
        Core::Managers::Platform::isOk = false;
    }
};

TEST_F(SettingsTest, TheStoredLanguageOrTheInitialOne) {
    struct Case {
        const char* name;
        std::optional<SettingsDto> stored;
        Lang lang;
        bool warned;
    };
    // Language names must match exactly: DE in capitals is refused like klingon. Both fall back
    // with a warning, whereas an absent record or language falls back silently.
    const Case cases[] = {
        {"no record", std::nullopt, Lang::fr, false},
        {"no language", SettingsDto{}, Lang::fr, false},
        {"russian", SettingsDto{"ru", {}, {}, {}}, Lang::ru, false},
        {"no such language", SettingsDto{"klingon", {}, {}, {}}, Lang::fr, true},
        {"a name in another case", SettingsDto{"DE", {}, {}, {}}, Lang::fr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so a warning from one case is not counted for the next.
        Platform::LogCapture log;
        EXPECT_EQ(PlayerSettings(c.stored).lang, c.lang);
        EXPECT_EQ(log.Contains("PlayerSettings lang parse error: "), c.warned);
    }
    // With isOk set, a player without a record starts in Russian although the system language is
    // still French.
    Core::Managers::Platform::isOk = true;
    EXPECT_EQ(PlayerSettings(std::nullopt).lang, Lang::ru);
}

TEST_F(SettingsTest, SwitchesAreWrittenOnlyWhenOnAndTheLanguageAlways) {
    PlayerSettings settings(SettingsDto{"it", true, std::nullopt, true});
    EXPECT_TRUE(settings.musicMuted);
    EXPECT_FALSE(settings.soundsMuted);
    // The sounds switch was absent, reads as false and is left out again; the two switches that
    // are on appear beside the language.
    EXPECT_EQ(Core::Utils::JsonHelper::ToJson(settings.ToDto()), R"({"lang":"it","musicMuted":true,"notificationsMuted":true})");
}

TEST(SocialTest, ABuiltInAvatarPastTheLastPictureIsReplacedByARandomOne) {
    PlayerSocial::SetRandomEmbeddedAvatarSource([] { return 9; });
    // Pictures run from 1 to 16, so both ends are kept, while 17 and 40 are replaced by the 9 that
    // the source above returns.
    for (const auto& [stored, expected] : std::vector<std::pair<int32_t, int32_t>>{{16, 16}, {1, 1}, {17, 9}, {40, 9}}) {
        SocialDto dto;
        dto.avatarEmbedded = stored;
        EXPECT_EQ(PlayerSocial(dto).avatarEmbedded, expected) << stored;
    }
    // Passing null brings back the built-in draw, whose results have to stay within 1 to 16.
    PlayerSocial::SetRandomEmbeddedAvatarSource(nullptr);
    for (int i = 0; i < 50; ++i) {
        const int32_t drawn = PlayerSocial::GetRandomEmbeddedAvatar();
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 16);
    }
}

TEST(SocialTest, AnEmptyProfileIsNotStored) {
    PlayerSocial social(std::nullopt);
    EXPECT_EQ(social.ToDto(), std::nullopt);
    social.nick = "";
    EXPECT_EQ(social.ToDto(), std::nullopt);
    // This flag alone is enough for the profile to be stored.
    social.updatedByUser = true;
    ASSERT_TRUE(social.ToDto());
    EXPECT_EQ(social.ToDto()->updatedByUser, true);
    social.Clear();
    EXPECT_TRUE(social.IsEmpty());
}

TEST(InAppProductsTest, KeepsTheLastTenDistinctTransactionIds) {
    PlayerInAppProducts products(std::nullopt);
    for (int i = 1; i <= 10; ++i) products.AddTransaction("t" + std::to_string(i));
    // The repeat and the blank ids must not add an entry or push out t1, as the size of 10 and the
    // front element show.
    products.AddTransaction("t5");
    products.AddTransaction("");
    products.AddTransaction(" \t");
    EXPECT_EQ(products.latestTransactions.size(), 10u);
    EXPECT_EQ(products.latestTransactions.front(), "t1");
    // The eleventh distinct id pushes out the oldest, so the list now runs from t2 to t11.
    products.AddTransaction("t11");
    EXPECT_EQ(products.latestTransactions.size(), 10u);
    EXPECT_EQ(products.latestTransactions.front(), "t2");
    EXPECT_EQ(products.latestTransactions.back(), "t11");

    EXPECT_EQ(PlayerInAppProducts(std::nullopt).ToDto(), std::nullopt);
    const auto stored = products.ToDto();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->delayed, std::nullopt);
}

TEST(ServerCommandsTest, KeepsIdsForThirtyDaysHoweverManyFollowAndRefusesOneAlreadyExecuted) {
    const int64_t t0 = 1'800'000'000;
    PlayerServerCommands commands(std::nullopt);
    // Command number i runs at t0 + i seconds, one second apart, so the cut-off further down can
    // fall exactly between two of them.
    for (int i = 1; i <= 50; ++i) commands.Add("c" + std::to_string(i), t0 + i);
    try {
        commands.Add("c3", t0 + 100);
        FAIL() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Already executed this command");
    }
    // The refused repeat of c3 has added nothing, and 50 commands have not pushed out the first:
    // age decides here, not number.
    EXPECT_EQ(commands.executed.size(), 50u);
    EXPECT_TRUE(commands.IsExecuted("c1"));

    // Thirty days after c1 to c10 ran, the next order forgets exactly those.
    commands.Add("late", t0 + 10 + PlayerServerCommands::keepSeconds + 1);
    EXPECT_FALSE(commands.IsExecuted("c10"));
    EXPECT_TRUE(commands.IsExecuted("c11"));
    EXPECT_EQ(commands.executed.size(), 41u);

    const auto stored = commands.ToDto();
    ASSERT_TRUE(stored && stored->executedTimes);
    // The two lists are stored side by side, one time per id, so their lengths must agree. Without
    // the times, a reread record could not tell when an id expires.
    EXPECT_EQ(stored->executedTimes->size(), stored->executed.size());
    const PlayerServerCommands reread(stored);
    EXPECT_EQ(reread.executedTimes, commands.executedTimes);
    EXPECT_EQ(PlayerServerCommands(std::nullopt).ToDto(), std::nullopt);
}

TEST(SkinsTest, ASetEqualToTheCharactersDefaultIsNotWritten) {
    const PlayerSkins fresh(std::nullopt);
    EXPECT_EQ(fresh.zevDressed, PlayerSkins::SkinSet{"Zev/Hats/Default"});
    EXPECT_TRUE(fresh.zidudiDressed.empty());
    EXPECT_EQ(fresh.ToDto(), std::nullopt);

    SkinsDto stored;
    // An explicitly empty list equals this character's default, so it is not written either.
    stored.zidudiDressed = std::vector<std::string>{};
    EXPECT_EQ(PlayerSkins(stored).ToDto(), std::nullopt);

    stored.zevDressed = std::vector<std::string>{"Zev/Suits/Tuxedo", "Zev/Hats/Cowboy"};
    stored.zidudiDressed = std::vector<std::string>{"Zidudi/Dresses/Summer"};
    const auto written = PlayerSkins(stored).ToDto();
    ASSERT_TRUE(written);
    // The stored order was suit first; the set writes its names sorted, with Hats before Suits.
    EXPECT_EQ(written->zevDressed, (std::vector<std::string>{"Zev/Hats/Cowboy", "Zev/Suits/Tuxedo"}));
    EXPECT_EQ(written->zidudiDressed, stored.zidudiDressed);

    // An empty set differs from this character's default hat and must be written as an empty list.
    // Left out, it would read back as the default, and the hat would return at the next load.
    stored.zevDressed = std::vector<std::string>{};
    const auto bare = PlayerSkins(stored).ToDto();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->zevDressed, std::vector<std::string>{});
}

TEST(TutorialTest, TheLessonIdIsWrittenWheneverTheRecordIs) {
    PlayerTutorial tutorial(std::nullopt);
    EXPECT_EQ(tutorial.ToDto(), std::nullopt);
    tutorial.wardrobeAvatars = true;
    // The lesson id is written even at 0, but only once something else makes the record worth
    // storing.
    EXPECT_EQ(Core::Utils::JsonHelper::ToJson(*tutorial.ToDto()), R"({"lastCompletedLessonId":0,"wardrobeAvatars":true})");
}

TEST(TrackingTest, TimesAndTheMaximumGrossReadBackAsWritten) {
    const PlayerTracking fresh(std::nullopt);
    EXPECT_EQ(fresh.initVer, Core::Constants::clientVersionText);
    EXPECT_FALSE(fresh.isSegmentLoaded());

    TrackingDto stored;
    stored.segment = "dolphin";
    // As a double this float is 0.10000000149..., so writing it without care for its type would
    // give a longer number.
    stored.maxGross = 0.1f;
    stored.segmentTime = 1'766'900'000;
    const PlayerTracking tracking(stored);
    EXPECT_TRUE(tracking.isSegmentLoaded());
    EXPECT_TRUE(tracking.isMaxGrossLoaded());
    const std::string text = Core::Utils::JsonHelper::ToJson(tracking.ToDto());
    // The comma in the searched text matters: it rules out further digits after 0.1.
    EXPECT_NE(text.find(R"("maxGross":0.1,)"), std::string::npos) << text;
    EXPECT_EQ(PlayerTracking(Core::Utils::JsonHelper::FromJson<TrackingDto>(text)).ToDto(), tracking.ToDto());
}

TEST(FacebookTest, WrittenUnlessNotRewardedAndWithoutUser) {
    PlayerFacebook facebook(std::nullopt);
    EXPECT_EQ(facebook.ToDto(), std::nullopt);
    facebook.user.id = "fb-1";
    ASSERT_TRUE(facebook.ToDto());
    // A reward flag that is not set is left out and not written as false.
    EXPECT_EQ(facebook.ToDto()->loginRewarded, std::nullopt);
    // Disconnecting empties the user, so with no reward given the whole record disappears again.
    facebook.user.DisconnectFacebook();
    EXPECT_EQ(facebook.ToDto(), std::nullopt);
}

TEST(WardrobeOfferTest, APlayerWhoNeverHadTheOfferHoldsTheEarliestTime) {
    // This part is written even for a player without a stored offer, with its zero count and empty
    // lists included.
    EXPECT_EQ(Core::Utils::JsonHelper::ToJson(PlayerWardrobeOffer(std::nullopt).ToDto()),
              R"({"isActive":false,"lastActivation":-62135596800000,"lastOfferBoostersId":[],"lastOfferGemsCount":0,"lastOfferSkinsName":[]})");
    WardrobeOfferDto stored;
    stored.lastActivation = 1'766'999'000'000;
    EXPECT_EQ(PlayerWardrobeOffer(stored).ToDto(), stored);
}

}  // namespace
