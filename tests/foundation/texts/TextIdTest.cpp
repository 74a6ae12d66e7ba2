/*
 * Checks the typed text ids and the builders that make them. An id holds a key, gets its text from
 * NLS and fills in its parameters; a plural id also picks the form by its count. The builders of
 * TextIdFn turn game values into new keys or into references to registry members, and TextureIdFn
 * does the like for icon paths. A key's ending, $1 or $2, tells how many parameters its text
 * takes, and the registry's member types have to agree with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <set>

#include "TextsTable.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/Log.h"

using Core::Nls::Lang;
using Core::Nls::NLS;
using Core::Nls::TextId;
using Core::Nls::TextId0;
using Core::Nls::TextId1;
using Core::Nls::TextId2;
using Core::Nls::TextId3;
using Core::Nls::TextIdPlural;

namespace {

// English is filled in each row. The German cells are empty, so German shows English text but
// keeps its own number format. The plural row has forms in English, Russian and Polish only.
const char* const table =
    "key,en,ru,de,fr,es,pt,it,pl\n"
    "T.one$1,Got {1}!|Twice: {1},Есть {1}!,,,,,,\n"
    "T.two$2,{2} before {1},,,,,,,\n"
    "T.three$3,{1}-{2}-{3}-{1},,,,,,,\n"
    "T.zero,{0} stays,,,,,,,\n"
    "T.coinsPlural$1,{1} coin|{1} coins,{1} монета|{1} монеты|{1} монет,,,,,,{1} moneta|{1} monety|{1} monet\n"
    "Tooltips.likes$1,Collect {1} likes,,,,,,,\n"
    "LevelBriefingStripPopup.goal.rooms$1,Ready {1} rooms,,,,,,,\n";

}  // namespace

// Installs the table but sets no language, so a test whose result depends on the language calls
// SetLang itself.
class TextIdTest : public TextsTableTest {
protected:
    void SetUp() override {
        TextsTableTest::SetUp();
        UseTable(table);
    }
};

TEST_F(TextIdTest, ParametersAreReplacedInOrder) {
    NLS::SetLang(Lang::en);
    EXPECT_EQ(TextId1("T.one$1").GetText(7), "Got 7!\nTwice: 7") << "every occurrence, and | is a line break";
    EXPECT_EQ(TextId1("T.one$1").GetText("<b>x</b>"), "Got <b>x</b>!\nTwice: <b>x</b>");
    EXPECT_EQ(TextId2("T.one$1").GetText("a", "b"), "Got a!\nTwice: a") << "a placeholder the text lacks is ignored";
    // {1} is filled first and turns the text into "{2} before {2}"; the next step then fills both
    // with B. A value passed in is thus searched for the placeholders that come after it.
    EXPECT_EQ(TextId2("T.two$2").GetText("{2}", "B"), "B before B") << "replacements are filled in order";
    EXPECT_EQ(TextId3("T.three$3").GetText(1, std::string("2"), 3), "1-2-3-1");
    // Placeholders count from 1, so {0} is ordinary text.
    EXPECT_EQ(TextId0("T.zero").GetText(), "{0} stays");
    EXPECT_EQ(TextId1("T.one$1").GetText(2.5), "Got 2.5!\nTwice: 2.5");
    // Widened to double, 0.1f would be written as 0.10000000149011612, so a float has to be
    // formatted in its own precision.
    EXPECT_EQ(TextId1("T.one$1").GetText(0.1f), "Got 0.1!\nTwice: 0.1") << "a float is written with its own digits";
    // A null C string has to be refused before a std::string is made of it, which would be
    // undefined behavior.
    EXPECT_THROW(TextId1("T.one$1").GetText(static_cast<const char*>(nullptr)), Core::Utils::NullReferenceError);

    NLS::SetLang(Lang::de);
    EXPECT_EQ(TextId1("T.one$1").GetText(2.5), "Got 2,5!\nTwice: 2,5") << "German decimal comma, English fallback";
    EXPECT_EQ(TextId1("T.one$1").GetText(1.3f), "Got 1,3!\nTwice: 1,3");
    NLS::SetLang(Lang::ru);
    EXPECT_EQ(TextId1("T.one$1").GetText(1000000), "Есть 1000000!") << "no group separators";
}

TEST_F(TextIdTest, PluralIdsPickTheFormAndWriteTheCount) {
    struct Case {
        Lang lang;
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {Lang::ru, 21, "21 монета"}, {Lang::ru, 3, "3 монеты"},   {Lang::ru, 11, "11 монет"},
        {Lang::pl, 22, "22 monety"}, {Lang::pl, 21, "21 monet"},  {Lang::en, 1, "1 coin"},
        {Lang::en, 0, "0 coins"},    {Lang::en, -1, "-1 coins"},
    };
    for (const Case& c : cases) {
        NLS::SetLang(c.lang);
        // The count is used twice, to pick the form and to fill {1}. Polish 22 has index 1, which
        // picks "{1} monety" and gives "22 monety". The sign is kept, and -1 does not count as one
        // in English.
        EXPECT_EQ(TextIdPlural("T.coinsPlural$1").GetText(c.n), c.text);
    }
}

TEST_F(TextIdTest, MissingKeyShowsUndefinedThroughEveryId) {
    Platform::LogCapture log;
    EXPECT_EQ(TextId0("T.none").GetText(), "undefined");
    EXPECT_EQ(TextId1("T.none$1").GetText(5), "undefined");
    // The ending $1 is part of the key, in the table as well as in the log.
    EXPECT_TRUE(log.Contains("No localization for key: T.none$1"));
}

TEST(TextIdRegistry, MembersFollowTheKeyRules) {
    const auto& members = TextId::RegistryMembers();
    std::set<std::string_view> keys;
    for (const TextId* member : members) keys.insert(member->key);
    // Pins the size of the registry: adding or removing a text changes this number, and the counts
    // by ending below if its key has one. A key used by two members would make the set smaller
    // than the list.
    EXPECT_EQ(members.size(), 1281u);
    EXPECT_EQ(keys.size(), members.size()) << "every key once";
    EXPECT_EQ(TextId::Universal_loading.key, "Universal.loading");
    // A member is named after its key, with underscores for the dots and without the $ ending.
    EXPECT_EQ(TextId::Universal_daysPlural.key, "Universal.daysPlural$1");
    EXPECT_EQ(TextId::Achievement_allAtOnce_description.key, "Achievement.allAtOnce.description$1");
    EXPECT_EQ(TextId::Achievement_fullImmersionAT_decription.key, "Achievement.fullImmersionAT.decription$1");
    EXPECT_EQ(TextId::Achievement_gemSevenSeasAT_description.key, "Achievement.gemSevenSeasAT.description");
    EXPECT_EQ(TextId::SeasonPassGoldScreen_bonus_moreLives.key, "SeasonPassGoldScreen.bonus.moreLives$2");
    // The trailing spaces belong to the key, two here and one in the next. Lookups compare keys
    // exactly, so a trimmed key would no longer find its text.
    EXPECT_EQ(TextId::Tutor_74_02_hotel8Level80_newRegionBubble_zidudi_text.key,
              "Tutor.74.02.hotel8Level80.newRegionBubble.zidudi.text  ");
    EXPECT_EQ(TextId::Tutor_74_01_hotel8Level80_newRegionTutor_zidudi_text.key,
              "Tutor.74.01.hotel8Level80.newRegionTutor.zidudi.text ");
    // Checked at compile time, so a member of the wrong type stops the build before any test runs.
    static_assert(std::is_same_v<decltype(TextId::Universal_daysPlural), const TextIdPlural>);
    static_assert(std::is_same_v<decltype(TextId::Universal_level), const TextId1>);
    static_assert(std::is_same_v<decltype(TextId::SeasonPassGoldScreen_bonus_moreLives), const TextId2>);
    static_assert(std::is_same_v<decltype(TextId::Achievement_gemSevenSeasAT_description), const TextId0>);
    // Member types follow the key endings: 6 plural ids, 155 with one parameter, 1 with two.
    int one = 0, two = 0, plural = 0;
    for (const TextId* member : members) {
        const std::string_view key = member->key;
        // Has to be asked first: a plural key ends with $1 as well and would otherwise be counted
        // among the ids with one parameter.
        if (key.ends_with("Plural$1")) ++plural;
        else if (key.ends_with("$1")) ++one;
        else if (key.ends_with("$2")) ++two;
    }
    EXPECT_EQ(plural, 6);
    EXPECT_EQ(one, 155);
    EXPECT_EQ(two, 1);
}

TEST_F(TextIdTest, BuildersMakeKeysFromGameValues) {
    using Model::Director::Upgrades::UpgradeId;
    using Model::Level::GoalType;
    using Model::Players::PlayerItemId;
    // Each key is copied into a string, so the list does not depend on how long the id a builder
    // returned lives.
    const std::pair<std::string, std::string_view> built[] = {
        {std::string(TextIdFn::UpgradeName(UpgradeId::esCleaner).key), "Upgrade.esCleaner.name"},
        {std::string(TextIdFn::UpgradeText(UpgradeId::trMustard).key), "Upgrade.trMustard.text"},
        {std::string(TextIdFn::BoosterName(PlayerItemId::superBloom).key), "Booster.superBloom.name"},
        {std::string(TextIdFn::BoosterText(PlayerItemId::timeBooster).key), "Booster.timeBooster.text"},
        {std::string(TextIdFn::SeasonPassTitle("halloween").key), "SeasonPassScreen.halloween.title"},
        {std::string(TextIdFn::SeasonPassSeasonName("cabaret").key), "SeasonPass.seasonName.cabaret"},
        {std::string(TextIdFn::AchievementTitle(Model::AchievementsModel::AchievementId::bang).key),
         "Achievement.bang.title"},
        {std::string(TextIdFn::AchievementDescription(Model::AchievementsModel::AchievementId::taxiLL).key),
         "Achievement.taxiLL.description$1"},
        {std::string(TextIdFn::HotelName(3).key), "Hotel.name.03"},
        {std::string(TextIdFn::HotelName(12).key), "Hotel.name.12"},
        {std::string(TextIdFn::GetNextHotelDescription(2).key), "NextHotelScreen.hotel2"},
    };
    // HotelName pads the number to two digits, so 3 becomes 03, while GetNextHotelDescription
    // writes 2 as it is.
    for (const auto& [key, expected] : built) EXPECT_EQ(key, expected);

    // Addresses are compared because these builders return registry members and not new ids. For
    // coins the description and the tooltip are the same member; likes has a tooltip of its own.
    EXPECT_EQ(&TextIdFn::GoalDescription(GoalType::coins), &TextId::LevelBriefingStripPopup_goal_coins);
    EXPECT_EQ(&TextIdFn::GoalTooltip(GoalType::coins), &TextId::LevelBriefingStripPopup_goal_coins);
    EXPECT_EQ(&TextIdFn::GoalTooltip(GoalType::likes), &TextId::Tooltips_likes);
    EXPECT_EQ(&TextIdFn::MarathonQualificationTask("smiles"), &TextId::Marathon_smiles_qualificationTaskPlural);
    EXPECT_EQ(&TextIdFn::MarathonLeague(5), &TextId::Marathon_league_5);
    EXPECT_EQ(&TextIdFn::CascadeTitle("multi"), &TextId::CascadePopupAI_title);
    EXPECT_EQ(&TextIdFn::CascadesTarget("roomsCleaned"), &TextId::CascadePopup_cleanRoomGoal);

    NLS::SetLang(Lang::en);
    // The count is wrapped in the style tag first and then fills {1} as text, so 40 arrives in the
    // sentence with its markup.
    EXPECT_EQ(TextIdFn::GetGoalTooltip({GoalType::likes, 40}), "Collect <style=condition>40</style> likes");
    EXPECT_EQ(TextIdFn::GetGoalTooltip({GoalType::rooms, 3}), "Ready <style=condition>3</style> rooms");
}

TEST(TextIdFnTest, ValuesOutsideTheTablesFail) {
    struct Case {
        // Wrapped in a function so that the error is thrown inside the try below and not while the
        // list is built.
        std::function<void()> call;
        const char* message;
    };
    // Messages quote the refused value as given, so an empty target leaves two spaces before the
    // bracket. League 5 is accepted in the builder test above, while 0 and 6 are refused.
    const Case cases[] = {
        {[] { TextIdFn::GoalDescription(static_cast<Model::Level::GoalType>(9)); },
         "No translation for GoalType: 9 (argument: goal)"},
        {[] { TextIdFn::MarathonTitle("coins"); }, "No translation for marathon title of: coins (argument: target)"},
        {[] { TextIdFn::MarathonGoalTitle(""); }, "No translation for marathon goalTitle of:  (argument: target)"},
        {[] { TextIdFn::MarathonQualificationDone("x"); },
         "No translation for marathon qualificationDone of: x (argument: target)"},
        {[] { TextIdFn::MarathonLeague(0); }, "Invalid league: 0 (argument: leagueNum)"},
        {[] { TextIdFn::MarathonLeague(6); }, "Invalid league: 6 (argument: leagueNum)"},
        {[] { TextIdFn::CascadeTitle("none"); }, "Invalid cascade type: none (argument: cascadeType)"},
        {[] { TextIdFn::CascadesTarget("coins"); }, "Invalid goal type: coins (argument: goalType)"},
        {[] { TextureIdFn::GetItemIdTexturePath(Model::Players::PlayerItemId::rewardCoin); },
         "No texture for item: rewardCoin (argument: itemId)"},
        {[] { TextureIdFn::GetCascadeSpritePathByTarget("guests"); },
         "No texture for cascadeTarget: guests (argument: cascadeTarget)"},
    };
    for (const Case& c : cases) {
        try {
            // An exception not derived from ArgumentError leaves the loop and fails the test
            // without running the cases after it.
            c.call();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Core::Utils::ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TextureIdFnTest, IconPaths) {
    using Model::Players::PlayerItemId;
    // A picture's name need not follow the item's: confetti shows pi_fireworks and superBloom
    // shows pi_genie, so the path cannot be made from the item's name alone.
    const std::pair<PlayerItemId, const char*> items[] = {
        {PlayerItemId::coin2, "UI/PlayerItems/pi_coin2"},
        {PlayerItemId::confetti, "UI/PlayerItems/pi_fireworks"},
        {PlayerItemId::superBloom, "UI/PlayerItems/pi_genie"},
        {PlayerItemId::speedBoosterToken, "UI/PlayerItems/pi_speedBooster"},
        {PlayerItemId::moneyBooster, "UI/PlayerItems/pi_moneyBooster"},
        {PlayerItemId::seasonPassTokens, "UI/PlayerItems/pi_seasonPassToken"},
    };
    for (const auto& [item, path] : items) EXPECT_EQ(TextureIdFn::GetItemIdTexturePath(item), path);
    EXPECT_EQ(TextureIdFn::GetItemIdTexturePath(PlayerItemId::rewardCoin, PlayerItemId::coin2),
              "UI/PlayerItems/pi_coin2");
    // The second item matters for rewardCoin; gem has a picture of its own and keeps it.
    EXPECT_EQ(TextureIdFn::GetItemIdTexturePath(PlayerItemId::gem, PlayerItemId::coin2), "UI/PlayerItems/pi_gem");
    // An item without a picture throws and never yields an empty path that would fail later in the
    // sheet.
    EXPECT_THROW(TextureIdFn::GetItemIdTexturePath(PlayerItemId::coinB1), Core::Utils::ArgumentError);
    EXPECT_EQ(TextureIdFn::GetCascadeSpritePathByTarget("foodServed"), "UI/CascadeIcons/Goal_icon_food");
    EXPECT_EQ(TextureIdFn::GetAchievementSpritePath("bang2"), "UI/AchievementIcons/bang2");
    // An empty achievement name is accepted and stays empty; the folder is not put in front of it.
    EXPECT_EQ(TextureIdFn::GetAchievementSpritePath(""), "");
}
