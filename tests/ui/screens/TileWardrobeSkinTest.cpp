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

// Tiles are made for real skin pieces and tapped, and the result is read both from the character's
// look and from the tiles' buttons. Worn turns the look into sorted strings and Named builds the
// expected ones in the same format. All tiles of a test share one look and one change counter, so
// a tap on one tile can be checked for its effect on another.
class TileWardrobeSkinTest : public WardrobeTest {
protected:
    TileWardrobeSkin& MakeTile(const World::Hotel::Skins::SkinPtr& skin) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(TileWardrobeSkin::templatePath, &canvas->transform());
        made.SetActive(true);
        auto* tile = made.GetComponent<TileWardrobeSkin>();
        EXPECT_NE(tile, nullptr);
        tile->Init(*app, skin);
        // The subscription is stored in the fixture because the tile outlives this method and its
        // later changes must still be counted.
        subscriptions.push_back(tile->onSkinChanged.Subscribe([this] { ++changes; }));
        return *tile;
    }
    // Zev's worn pieces as "Group/Name", sorted.
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& skin : skins->Get(SkinCharName::Zev).Skins())
            names.push_back(std::to_string(static_cast<int>(skin->groupName)) + "/" + skin->skinName);
        // Sorting makes the comparison independent of the order in which the look keeps its
        // pieces. Expected lists must be written in sorted order too, which puts Hats before Top.
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Named(SkinGroupName group, const std::string& name) {
        return std::to_string(static_cast<int>(group)) + "/" + name;
    }
    static bool Shown(const Platform::Component* c) { return c && c->gameObject().activeSelf(); }
    // A tap, and the frames the look's rebuild takes.
    void Tap(Core::Components::Basic::Btn* button) {
        // A fatal assertion leaves only this helper, so the calling test carries on after it and
        // its next checks run without the tap.
        ASSERT_NE(button, nullptr);
        button->Press();
        pump.Frames(5);
    }

    // The total over all tiles. It is declared before the subscriptions whose callbacks change it,
    // so it is destroyed after them.
    int changes = 0;
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(TileWardrobeSkinTest, PuttingAPieceOnReplacesThePieceOfItsRegionsAndTakingItOffLeavesTheRest) {
    // The look starts with a hat and no top, so the first tap adds a piece and the second has one
    // to replace.
    Dress(SkinCharName::Zev, "Default");
    ASSERT_EQ(Worn(), std::vector<std::string>{Named(SkinGroupName::Hats, "Default")});
    const auto* zev = catalogue->GetSkinChar(SkinCharName::Zev);
    const auto casualTop = zev->FindSkin(SkinGroupName::Top, "Casual");
    const auto bellhopHat = zev->FindSkin(SkinGroupName::Hats, "Bellhop");
    ASSERT_TRUE(casualTop && bellhopHat);

    TileWardrobeSkin& top = MakeTile(casualTop);
    TileWardrobeSkin& hat = MakeTile(bellhopHat);
    EXPECT_FALSE(top.isWorn());
    EXPECT_TRUE(Shown(top.selectBtn.Get()));
    EXPECT_FALSE(Shown(top.selectedBtn.Get()));
    EXPECT_EQ(top.selectBtn->buttonText->text, "Put on");
    // Compares the address the loader was given, so the test needs no downloaded picture.
    auto* preview = top.skinPreview->gameObject().GetComponent<Core::Utils::Engine::RemoteImageBuddy>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->address, casualTop->previewAddress());

    Tap(top.selectBtn.Get());
    EXPECT_EQ(Worn(), (std::vector<std::string>{Named(SkinGroupName::Hats, "Default"), Named(SkinGroupName::Top, "Casual")}))
        << "a piece of other regions leaves the hat on";
    EXPECT_TRUE(top.isWorn());
    EXPECT_FALSE(Shown(top.selectBtn.Get()));
    EXPECT_TRUE(Shown(top.selectedBtn.Get()));
    EXPECT_EQ(changes, 1);

    Tap(hat.selectBtn.Get());
    EXPECT_EQ(Worn(), (std::vector<std::string>{Named(SkinGroupName::Hats, "Bellhop"), Named(SkinGroupName::Top, "Casual")}))
        << "one hat at a time";
    EXPECT_TRUE(hat.isWorn());

    // A worn piece shows selectedBtn in place of selectBtn, and pressing that one takes the piece
    // off.
    Tap(hat.selectedBtn.Get());
    EXPECT_EQ(Worn(), std::vector<std::string>{Named(SkinGroupName::Top, "Casual")}) << "only the piece taken off goes";
    EXPECT_FALSE(hat.isWorn());
    // The look changed through the other tile, so this one is refreshed before it is asked again.
    top.UpdateState();
    EXPECT_TRUE(top.isWorn());
    // Top on, hat on, hat off. Swapping the hat counts as one change, although one piece goes and
    // another comes.
    EXPECT_EQ(changes, 3);
}

}  // namespace
