/*
 * Checks the shipped wardrobe rather than a fixture: the design table, the catalogue and the
 * picture files must agree. The first test walks from table rows to catalogue entries to preview
 * files, then over the characters' suits and skins. The second dresses each suit in turn and
 * builds its look, watching the log for errors. Changes to content alone can therefore break these
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/core/Singletons.h"
#include "platform/Log.h"
#include "platform/RuntimeFixture.h"
#include "platform/assets/Assets.h"
#include "platform/render/Material.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/SkinMaterial.h"

using namespace World::Hotel::Skins;

namespace {

class WardrobeContentTest : public RuntimeTest {
protected:
    // The tests take the catalogue from Skins::instance(), so shared objects are dropped here,
    // before the runtime beneath them is torn down.
    void TearDown() override {
        Core::Utils::Singletons::Reset();
        RuntimeTest::TearDown();
    }
};

TEST_F(WardrobeContentTest, EveryOutfitOfTheTableIsInTheCatalogueWithItsPreview) {
    const auto skins = Skins::instance();
    std::ifstream table(std::string(HOTEL_CONTENT_DIR) + "/secure/skins.csv");
    std::string line;
    std::getline(table, line);  // the header
    int outfits = 0;
    while (std::getline(table, line)) {
        // The name is the text before the first comma. Without a comma, find returns npos and
        // substr takes the whole line.
        const auto name = SerializedSkinName::TryParse(line.substr(0, line.find(',')));
        ASSERT_TRUE(name) << line;
        const auto preview = skins->TryGetPreviewAddress(*name);
        ASSERT_TRUE(preview) << line;
        EXPECT_TRUE(std::filesystem::exists(Platform::Assets::Resolve(*preview))) << *preview;
        ++outfits;
    }
    // Guards against an empty pass: if the table could not be opened, the loop would run zero
    // times and check nothing. The number must follow when rows are added or removed.
    EXPECT_EQ(outfits, 32);
    for (const auto& sc : skins->skinChars()) {
        ASSERT_NE(sc->defaultSuit(), nullptr) << sc->name;
        EXPECT_NE(sc->FindSuit(Skins::firstTutorialSuitName), nullptr) << sc->name;
        for (const auto& [group, groupSkins] : sc->groups)
            for (const auto& [skinName, skin] : groupSkins.skins)
                EXPECT_TRUE(std::filesystem::exists(Platform::Assets::Resolve(skin->previewAddress())))
                    << skin->serializedName();
    }
    for (const auto& name : Skins::zevDefaultSkinSet()) {
        const auto parsed = SerializedSkinName::TryParse(name);
        ASSERT_TRUE(parsed);
        EXPECT_NE(skins->GetSkinChar(parsed->charName)->FindSkin(parsed->groupName, parsed->skinName), nullptr) << name;
    }
}

TEST_F(WardrobeContentTest, EverySuitPaintsWithoutAFaultyPicture) {
    const auto skins = Skins::instance();
    ActiveSkins active(skins);
    Platform::LogCapture log;
    for (const auto& sc : skins->skinChars()) {
        for (const auto& [suitName, suit] : sc->suits) {
            auto& set = active.Get(sc->charName);
            // The same set is reused, so each suit goes on over the previous one, as it does when
            // a player changes clothes.
            set.DressSuit(*suit);
            auto build = set.UpdateMaterial();
            pump.Frames(3);
            ASSERT_TRUE(build.IsCompletedSuccessfully()) << suit->serializedName();
            EXPECT_EQ(set.skinMaterial->material->mainTexture(), set.skinMaterial->texture.get());
        }
    }
    // The message after the macro is evaluated only on failure, when there is at least one line,
    // so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines(Platform::LogLevel::error).empty()) << log.Lines(Platform::LogLevel::error).front();
}

}  // namespace
