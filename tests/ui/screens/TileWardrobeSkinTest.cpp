// The wardrobe's tile for one skin piece, made from its template: putting the piece on
// takes off the worn piece that paints the same regions and leaves the rest of the
// look; taking it off leaves that region bare; the preview loads from its address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "platform/reactive/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/wardrobe/TileWardrobeSkin.h"

using View::Screen::Wardrobe::TileWardrobeSkin;
using World::Hotel::Skins::SkinGroupName;

namespace {

class TileWardrobeSkinTest : public WardrobeTest {
protected:
    TileWardrobeSkin& MakeTile(const World::Hotel::Skins::SkinPtr& skin) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(TileWardrobeSkin::templatePath, &canvas->transform());
        made.SetActive(true);
        auto* tile = made.GetComponent<TileWardrobeSkin>();
        EXPECT_NE(tile, nullptr);
        tile->Init(*app, skin);
        subscriptions.push_back(tile->onSkinChanged.Subscribe([this] { ++changes; }));
        return *tile;
    }
    // Zev's worn pieces as "Group/Name", sorted.
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& skin : skins->Get(SkinCharName::Zev).Skins())
            names.push_back(std::to_string(static_cast<int>(skin->groupName)) + "/" + skin->skinName);
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Named(SkinGroupName group, const std::string& name) {
        return std::to_string(static_cast<int>(group)) + "/" + name;
    }
    static bool Shown(const Platform::Component* c) { return c && c->gameObject().activeSelf(); }

    int changes = 0;
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(TileWardrobeSkinTest, PuttingAPieceOnReplacesThePieceOfItsRegionsAndTakingItOffLeavesTheRest) {
    Dress(SkinCharName::Zev, "Default");
    const auto zev = catalogue->GetSkinChar(SkinCharName::Zev);
    const auto casualTop = zev->FindSkin(SkinGroupName::Top, "Casual");
    const auto classicTop = zev->FindSkin(SkinGroupName::Top, "Classic");
    ASSERT_TRUE(casualTop && classicTop);
    std::vector<std::string> before = Worn();
    const auto oldTop = std::find_if(before.begin(), before.end(), [](const std::string& name) {
        return name.rfind(Named(SkinGroupName::Top, ""), 0) == 0;
    });
    ASSERT_NE(oldTop, before.end()) << "the default suit has a top";

    TileWardrobeSkin& casual = MakeTile(casualTop);
    TileWardrobeSkin& classic = MakeTile(classicTop);
    EXPECT_FALSE(casual.isWorn());
    EXPECT_TRUE(Shown(casual.selectBtn.Get()));
    EXPECT_FALSE(Shown(casual.selectedBtn.Get()));
    EXPECT_EQ(casual.selectBtn->buttonText->text, "Put on");
    auto* preview = casual.skinPreview->gameObject().GetComponent<Core::Utils::Engine::RemoteImageBuddy>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->address, casualTop->previewAddress());

    casual.selectBtn->Press();
    std::vector<std::string> expected = before;
    *std::find(expected.begin(), expected.end(), *oldTop) = Named(SkinGroupName::Top, "Casual");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Worn(), expected) << "the old top is off, everything else stays";
    EXPECT_TRUE(casual.isWorn());
    EXPECT_FALSE(Shown(casual.selectBtn.Get()));
    EXPECT_TRUE(Shown(casual.selectedBtn.Get()));
    EXPECT_EQ(changes, 1);

    classic.selectBtn->Press();
    casual.UpdateState();
    EXPECT_FALSE(casual.isWorn()) << "one top at a time";
    EXPECT_TRUE(classic.isWorn());

    classic.selectedBtn->Press();
    expected.erase(std::find(expected.begin(), expected.end(), Named(SkinGroupName::Top, "Casual")));
    EXPECT_EQ(Worn(), expected) << "taken off, the top's regions are bare";
    EXPECT_FALSE(classic.isWorn());
    EXPECT_EQ(changes, 3);
}

}  // namespace
