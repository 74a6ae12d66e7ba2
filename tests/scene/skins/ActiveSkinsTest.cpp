/*
 * Checks what a character wears: which skins give way when another is put on, when a suit counts
 * as dressed, when pictures are released, and how a saved player record becomes two dressed
 * characters. SetUp builds the fixture catalogue and one ActiveSkins over it. Tests then change
 * the set returned by Get and read it back through Worn, in wearing order. Changing a set paints
 * nothing by itself. UpdateMaterial starts a build, and frames must be pumped before its texture
 * can be read.
 */
#include <gtest/gtest.h>

#include "SkinsFixture.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "platform/Log.h"
#include "platform/render/Material.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/SkinMaterial.h"
#include "shell/PlayerReady.h"

using namespace World::Hotel::Skins;
using namespace SkinsTesting;

namespace {

class ActiveSkinsTest : public SkinsTest {
protected:
    void SetUp() override {
        SkinsTest::SetUp();
        skins = Catalogue();
        active = std::make_unique<ActiveSkins>(skins);
        // A raw pointer into the catalogue, valid while the skins member holds it.
        // SkinsTest::SetUp has to come first because it writes the pictures and sets the asset
        // root that later builds load from.
        zev = skins->GetSkinChar(SkinCharName::Zev);
    }
    SkinPtr Find(SkinGroupName group, const char* name) { return zev->FindSkin(group, name); }
    // Gives bare skin names without their group, so a top and a hat both called Casual look the
    // same here. Tests that care which one is meant also check groupName.
    std::vector<std::string> Worn(SkinCharName who = SkinCharName::Zev) {
        std::vector<std::string> names;
        for (const auto& skin : active->Get(who).Skins()) names.push_back(skin->skinName);
        return names;
    }

    std::shared_ptr<Skins> skins;
    std::unique_ptr<ActiveSkins> active;
    SkinChar* zev = nullptr;
};

TEST_F(ActiveSkinsTest, AddTakesOffEveryWornSkinThatSharesARegion) {
    auto& set = active->Get(SkinCharName::Zev);
    set.Add(Find(SkinGroupName::Top, "Casual")).Add(Find(SkinGroupName::Hats, "Default"));
    // Both hats use the region hat, so Default goes. The Casual top uses shirt and face and
    // therefore stays. The newcomer is appended, which is why back() is the hat.
    set.Add(Find(SkinGroupName::Hats, "Casual"));
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Casual", "Casual"})) << "old hat off, top kept";
    EXPECT_EQ(set.Skins().back()->groupName, SkinGroupName::Hats);

    set.Add(Find(SkinGroupName::Top, "Overall"));  // shirt and hat
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Overall"}));
    set.Add(Find(SkinGroupName::Hats, "Default"));  // one of the two regions
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Default"}));
    // Plain has no regions, so it can never clash by region, not even with itself. The second Add
    // therefore shows that a repeated skin is caught by identity and not by overlap.
    set.Add(Find(SkinGroupName::Top, "Plain")).Add(Find(SkinGroupName::Top, "Plain"));
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Default", "Plain"})) << "a skin is worn once";
    set.Toggle(Find(SkinGroupName::Top, "Plain"));
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Default"}));
}

TEST_F(ActiveSkinsTest, SuitsAreDressedWhole) {
    auto& set = active->Get(SkinCharName::Zev);
    const SkinSuit& casual = *zev->FindSuit("Casual");
    set.Add(Find(SkinGroupName::Skin, "Tan")).DressSuit(casual);
    EXPECT_TRUE(set.IsSuitDressed(casual));
    EXPECT_TRUE(active->IsSuitDressed(casual));
    EXPECT_TRUE(active->HasSkin(*Find(SkinGroupName::Top, "Casual")));
    // Tan paints face, and the Casual top lists face as a region it empties. Cleared regions count
    // as used, so Tan takes the top off and the suit is no longer whole, although its hat is still
    // on.
    set.Add(Find(SkinGroupName::Skin, "Tan"));
    EXPECT_FALSE(set.IsSuitDressed(casual));
    EXPECT_FALSE(set.IsSuitDressed(*zev->defaultSuit()));
}

TEST_F(ActiveSkinsTest, RemoveGivesBackThePicturesOfAllButBaseSkins) {
    auto& set = active->Get(SkinCharName::Zev);
    const SkinPtr hat = Find(SkinGroupName::Hats, "Default");
    const SkinPtr base = Find(SkinGroupName::Top, "Base");
    set.Add(hat).Add(base);
    auto build = set.UpdateMaterial();
    pump.Frames(3);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    ASSERT_TRUE(Platform::Assets::IsLoaded("Zev/Hats/Default/hat.png"));
    // Removing the hat unloads its picture, while the Base shirt stays loaded because base skins
    // are painted again in later builds.
    set.Remove(hat).Remove(base);
    EXPECT_FALSE(Platform::Assets::IsLoaded("Zev/Hats/Default/hat.png"));
    EXPECT_TRUE(Platform::Assets::IsLoaded("Zev/Top/Base/shirt.png"));
    EXPECT_TRUE(Worn().empty());

    set.Add(hat);
    auto again = set.UpdateMaterial();
    pump.Frames(3);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    // The hat region starts at x 4 in the page's top row, which is texture row 7 when counted from
    // the bottom.
    EXPECT_EQ(set.skinMaterial->texture->GetPixel(4, 7), blue) << "loaded again for the next build";
}

TEST_F(ActiveSkinsTest, ThePlayerRecordDressesBothCharactersAtStart) {
    Model::GameData::TableSource::SetReader(
        Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
    Model::GameData::DesignTables::Init();
    Model::Players::Player player("test-user");
    // The tables are needed while the Player is constructed. They are reset before the skins are
    // applied, so the rest of the test runs without them.
    Model::GameData::DesignTables::Reset();
    Model::GameData::TableSource::ResetReader();
    Platform::LogCapture log;
    // One usable entry and three bad ones: a skin of the other character, a well-formed name the
    // catalogue lacks, and text that does not parse. The last two give the two warnings expected
    // below; the first of the three is dropped without one, and Zidudi does not receive the hat.
    player.skins.zevDressed = {"Zev/Hats/Casual", "Zidudi/Hats/Default", "Zev/Top/Gone", "rubbish"};
    player.skins.zidudiDressed = {};
    Core::AppLifetime::PlayerReady::Run(*active, player);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Casual"}));
    EXPECT_TRUE(Worn(SkinCharName::Zidudi).empty());
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning).size(), 2u);
    EXPECT_TRUE(log.Contains("Unknown skin: Zev/Top/Gone"));
    EXPECT_TRUE(log.Contains("Invalid initial skin: rubbish"));
    EXPECT_FALSE(log.Contains("Zidudi/Hats/Default"));

    // Run starts the builds of both looks but does not wait for them, so frames are pumped before
    // the textures are read.
    pump.Frames(3);
    const auto& zevLook = *active->Get(SkinCharName::Zev).skinMaterial;
    EXPECT_EQ(zevLook.material->mainTexture(), zevLook.texture.get()) << "the looks were built";
    EXPECT_EQ(zevLook.texture->GetPixel(4, 7), yellow);
    const auto& zidudiLook = *active->Get(SkinCharName::Zidudi).skinMaterial;
    EXPECT_EQ(zidudiLook.texture->GetPixel(4, 7), clear) << "Zidudi in her base skins only";
    active->Dispose();
}

}  // namespace
