/*
 * Checks how the catalogue is read from JSON plus skeleton templates, and how skins are named,
 * found and refused. Serialized names have the form character/group/skin and are the key used by
 * rewards, previews and search. Catalogue from the fixture joins the JSON to the skeletons'
 * regions, and the tests then query the result. Faulty entries fall into two kinds: some are
 * logged and skipped while the rest loads, and others make the construction throw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkinsFixture.h"
#include "common/Reward.h"
#include "platform/Log.h"

using namespace World::Hotel::Skins;
using SkinsTesting::SkinsTest;

namespace {

// Keeps the order of the input, so comparisons against it also check the order in which skins are
// returned.
std::vector<std::string> Names(const std::vector<SkinPtr>& skins) {
    std::vector<std::string> names;
    for (const auto& skin : skins) names.push_back(skin->serializedName());
    return names;
}

TEST(SerializedSkinNameTest, ParsesThreePartsWithCharacterAndGroupInAnyCase) {
    struct Case {
        const char* text;
        bool parses;
        SkinCharName charName;
        SkinGroupName group;
        const char* skin;
    };
    // An empty skin part still parses, since the name is not looked up here. Two or four parts do
    // not, nor does an unknown character or group. Character and group ignore case, and the skin
    // part is returned as written.
    const Case cases[] = {
        {"zev/hats/Default", true, SkinCharName::Zev, SkinGroupName::Hats, "Default"},
        {"Zidudi/SUITS/Casual", true, SkinCharName::Zidudi, SkinGroupName::Suits, "Casual"},
        {"Zev/Top/", true, SkinCharName::Zev, SkinGroupName::Top, ""},
        {"Zev/Hats", false, {}, {}, ""},
        {"Zev/Hats/Default/x", false, {}, {}, ""},
        {"Bob/Hats/Default", false, {}, {}, ""},
        {"Zev/Socks/Default", false, {}, {}, ""},
        {"", false, {}, {}, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = SerializedSkinName::TryParse(c.text);
        ASSERT_EQ(parsed.has_value(), c.parses) << c.text;
        // Rows that must not parse end here, since an empty optional has no fields to compare.
        if (!parsed) continue;
        EXPECT_EQ(parsed->charName, c.charName) << c.text;
        EXPECT_EQ(parsed->groupName, c.group) << c.text;
        EXPECT_EQ(parsed->skinName, c.skin) << c.text;
    }
    EXPECT_EQ(SerializedSkinName::Format(SkinCharName::Zev, SkinGroupName::Suits, "Casual"), "Zev/Suits/Casual");
}

TEST(SerializedSkinNameTest, ARewardGivesItsSkinNameOnlyWhenItParses) {
    EXPECT_EQ(Model::Rewards::Reward::Skin("Zev/Suits/Casual").TrySerializedSkinName(),
              (SerializedSkinName{SkinCharName::Zev, SkinGroupName::Suits, "Casual"}));
    // The reward is built even with a two-part name. The failure shows when the name is asked for,
    // as an empty result and not an exception.
    EXPECT_FALSE(Model::Rewards::Reward::Skin("Zev/Casual").TrySerializedSkinName());
    EXPECT_FALSE(Model::Rewards::Reward(Model::Players::PlayerItemId::coin1, 3).TrySerializedSkinName());
}

TEST_F(SkinsTest, TheCatalogueReadsGroupsBaseSkinsSuitsAndRegions) {
    Platform::LogCapture log;
    auto skins = Catalogue();
    SkinChar& zev = *skins->GetSkinChar(SkinCharName::Zev);
    EXPECT_EQ(zev.charName, SkinCharName::Zev);
    // The skeleton gives face as y 6 with height 2, counted from the bottom. The catalogue turns
    // it round: 8 - 6 - 2 = 0.
    EXPECT_EQ(zev.regions.at("face"), (AtlasRegion{0, 0, 4, 2})) << "y counted from the page's top";
    EXPECT_EQ(zev.regions.at("shirt"), (AtlasRegion{4, 2, 4, 4}));
    ASSERT_TRUE(zev.groups.contains(SkinGroupName::Hats)) << "hats matched without regard to case";
    EXPECT_EQ(zev.groups.at(SkinGroupName::Hats).skins.size(), 4u);
    // One Base in Skin and one in Top; hats have none, so an unworn hat region stays transparent.
    EXPECT_EQ(zev.baseSkins.size(), 2u);
    EXPECT_TRUE(zev.baseSkins.at(SkinGroupName::Skin)->isBase);
    EXPECT_TRUE(log.Contains("Invalid SkinGroupName: Socks for char Zev"));

    // The JSON lists suits by name alone. Their skins are those with the same name in the
    // character's groups, here a hat and a top, and each of them points back to the suit through
    // partOfSuit.
    const SkinSuit* casual = zev.FindSuit("Casual");
    ASSERT_NE(casual, nullptr);
    EXPECT_EQ(Names(casual->skins), (std::vector<std::string>{"Zev/Hats/Casual", "Zev/Top/Casual"}));
    EXPECT_EQ(zev.FindSkin(SkinGroupName::Top, "Casual")->partOfSuit, casual);
    EXPECT_EQ(casual->previewAddress(), "Assets/App/Characters/Skins/Zev/Suits/Casual/_preview.png");
    ASSERT_NE(zev.defaultSuit(), nullptr);
    EXPECT_TRUE(zev.defaultSuit()->skins.empty() == false);
    EXPECT_TRUE(zev.FindSkin(SkinGroupName::Top, "Plain")->regions.empty());
    // The union of the painted region shirt and the emptied region face. Clashes between worn
    // skins depend on this set, so a skin that merely clears a region still competes for it.
    EXPECT_EQ(zev.FindSkin(SkinGroupName::Top, "Casual")->GetAllUsedRegions(), (std::set<std::string>{"face", "shirt"}));

    EXPECT_TRUE(log.Contains("No default suit for Zidudi"));
    EXPECT_EQ(skins->groupInfos().size(), 11u);
    EXPECT_EQ(skins->groupInfos().begin()->first, SkinGroupName::Hats);
    EXPECT_EQ(skins->GetSkinChar("Nobody"), nullptr);
    // Zidudi has no skin called Casual, yet the suit exists because her list names it. Default is
    // not in that list, which is also why the warning above is logged.
    EXPECT_TRUE(skins->HasSuit(SkinCharName::Zidudi, "Casual"));
    EXPECT_FALSE(skins->HasSuit(SkinCharName::Zidudi, "Default"));
}

TEST_F(SkinsTest, PreviewAddressesOfSuitsAndSkins) {
    auto skins = Catalogue();
    EXPECT_EQ(skins->TryGetPreviewAddress({SkinCharName::Zev, SkinGroupName::Suits, "Casual"}),
              "Assets/App/Characters/Skins/Zev/Suits/Casual/_preview.png");
    // A skin's preview lies in the skin's own path, while a suit has no path and gets an address
    // built from its character and name. Unknown suits or skins give an empty result.
    EXPECT_EQ(skins->TryGetPreviewAddress({SkinCharName::Zev, SkinGroupName::Hats, "Default"}),
              "Zev/Hats/Default/_preview.png");
    EXPECT_FALSE(skins->TryGetPreviewAddress({SkinCharName::Zev, SkinGroupName::Suits, "Gala"}));
    EXPECT_FALSE(skins->TryGetPreviewAddress({SkinCharName::Zev, SkinGroupName::Glasses, "Default"}));
}

TEST_F(SkinsTest, SearchMatchesTheWordsInOrderIgnoringCase) {
    auto skins = Catalogue();
    EXPECT_EQ(Names(skins->SearchSkins("zev hat def")), (std::vector<std::string>{"Zev/Hats/Default"}));
    // Zev has 2 skins in Skin, 4 in Hats and 4 in Top, which makes 10. Zidudi's single hat brings
    // the blank query to 11. Adding a skin to the fixture changes both numbers.
    EXPECT_EQ(skins->SearchSkins("ZEV").size(), 10u);
    EXPECT_EQ(skins->SearchSkins("  ").size(), 11u) << "an empty query matches every skin";
    EXPECT_TRUE(skins->SearchSkins("hats zev").empty()) << "words keep their order";
    // As a regular expression the dot would match the e of Default. Finding nothing shows that the
    // words are compared literally.
    EXPECT_TRUE(skins->SearchSkins("Zev/Hats/D.fault").empty()) << "words are no expressions";
}

TEST_F(SkinsTest, BadEntriesAreNamed) {
    {
        Platform::LogCapture log;
        // One path climbs out with dots and one is absolute. Each is refused with its name in the
        // log, and the good third entry still loads, so one bad skin does not cost the whole
        // group.
        auto skins = Catalogue(R"({"chars": [{"name": "Zev", "suits": ["Default"], "groups": [{"name": "Hats", "skins": [
            {"name": "Up", "path": "../../etc", "regions": ["hat"]},
            {"name": "Abs", "path": "/tmp/hats", "regions": ["hat"]},
            {"name": "Ok", "path": "Zev/Hats/Default", "regions": ["hat"]}]}]}]})");
        const auto& hats = skins->GetSkinChar(SkinCharName::Zev)->groups.at(SkinGroupName::Hats).skins;
        EXPECT_EQ(hats.size(), 1u);
        EXPECT_TRUE(log.Contains("Skin Zev/Hats/Up refused: its path \"../../etc\" is outside the asset root"));
        EXPECT_TRUE(log.Contains("Skin Zev/Hats/Abs refused"));
    }
    // A repeated character and broken JSON abort the load instead of being skipped. For broken
    // JSON the exception type is left open.
    EXPECT_THROW(Catalogue(R"({"chars": [{"name": "Zev"}, {"name": "Zev"}]})"), std::invalid_argument);
    EXPECT_ANY_THROW(Catalogue("{\"chars\": ["));
    try {
        SkinsTemplate bad;
        // The JSON is empty, so the error can come from the template list alone.
        bad.chars = {{"Bob", SkinsTesting::FixtureSkeleton("Bob")}};
        Skins skins(std::move(bad), "{}");
        ADD_FAILURE() << "a template character that names no character loaded";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown skinCharName: Bob");
    }
    SkinSuit suit{SkinCharName::Zev, "Gala", {}};
    // A skin with nothing but its path filled in. The suit must refuse it rather than take it on
    // the strength of that path.
    auto stranger = std::make_shared<Skin>();
    stranger->path = "Zev/Top/Casual";
    EXPECT_THROW(suit.AddSkin(stranger), std::invalid_argument);
}

}  // namespace
