/*
 * Checks how the worn skins of one character are painted into a single texture the size of the
 * atlas page. BuildSkin loads pictures asynchronously and returns a task, so a test pumps frames
 * before it looks at pixels. Groups are painted in order, base skins included, and a later group
 * can clear what an earlier one painted. Further tests cover bad pictures, builds that overlap, a
 * look destroyed during loading and a load that fails. In those cases the last valid look must
 * survive, or nothing may be painted at all.
 */
#include <gtest/gtest.h>

#include "SkinsFixture.h"
#include "platform/Log.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/Material.h"
#include "scene/skins/SkinMaterial.h"

using namespace World::Hotel::Skins;
using namespace SkinsTesting;

namespace {

class SkinMaterialTest : public SkinsTest {
protected:
    void SetUp() override {
        SkinsTest::SetUp();
        skins = Catalogue();
        zev = skins->GetSkinChar(SkinCharName::Zev);
        material = std::make_unique<SkinMaterial>(*zev);
    }
    SkinPtr Find(SkinGroupName group, const char* name) { return zev->FindSkin(group, name); }
    // A pixel of a region, by the region's own rows counted from its top.
    Color32 At(const char* region, int row = 0) const {
        const AtlasRegion& r = zev->regions.at(region);
        return material->texture->GetPixel(r.x, 8 - 1 - r.y - row);
    }
    // For builds expected to succeed. The ASSERT leaves just this helper, so after a failure the
    // calling test still goes on to its own checks.
    void Build(std::vector<SkinPtr> worn) {
        auto build = material->BuildSkin(std::move(worn));
        pump.Frames(3);
        ASSERT_TRUE(build.IsCompletedSuccessfully());
    }

    std::shared_ptr<Skins> skins;
    SkinChar* zev = nullptr;
    std::unique_ptr<SkinMaterial> material;
};

TEST_F(SkinMaterialTest, NothingWornShowsTheBaseSkinsWithTheYAxisFlipped) {
    Platform::SkeletonAnimation renderer;
    material->ApplySkin(renderer);
    EXPECT_EQ(renderer.customMaterialOverride, material->material.get());
    EXPECT_EQ(material->material->mainTexture(), nullptr) << "the atlas itself until the first build";

    Build({});
    EXPECT_EQ(material->material->mainTexture(), material->texture.get());
    // face (0,0 4x2) is the page's top two rows: texture rows 6 and 7.
    EXPECT_EQ(material->texture->GetPixel(0, 7), red);
    EXPECT_EQ(material->texture->GetPixel(0, 6), red);
    EXPECT_EQ(material->texture->GetPixel(0, 2), red) << "body, rows 2 to 5";
    // Body covers page rows 2 to 5, which are texture rows 5 down to 2. Row 1 lies below it and
    // belongs to no region.
    EXPECT_EQ(material->texture->GetPixel(0, 1), clear) << "no region: transparent";
    EXPECT_EQ(At("shirt"), white);
    EXPECT_EQ(At("hat"), clear) << "hats have no base skin";
}

TEST_F(SkinMaterialTest, TheSkinGroupKeepsItsBaseUnderAWornSkinAndLaterGroupsClear) {
    // Tan brings a picture for face alone. If it replaced the group's base as a worn Top does,
    // body would be left transparent.
    Build({Find(SkinGroupName::Skin, "Tan"), Find(SkinGroupName::Hats, "Default")});
    EXPECT_EQ(At("face"), green);
    EXPECT_EQ(At("body"), red) << "the base body under a face-only skin";
    EXPECT_EQ(At("hat"), blue);
    EXPECT_EQ(At("shirt"), white);

    // Casual paints shirt and lists face as empty. Top comes after Skin, so the clearing hits the
    // red face already painted there, while body is in neither list and stays red.
    Build({Find(SkinGroupName::Top, "Casual")});
    EXPECT_EQ(At("shirt"), yellow) << "a worn skin replaces its group's base";
    EXPECT_EQ(At("face"), clear) << "its empty list clears what the Skin group painted";
    EXPECT_EQ(At("body"), red);
    EXPECT_EQ(At("hat"), clear) << "the hat of the earlier look is gone";
}

TEST_F(SkinMaterialTest, PicturesOfTheWrongSizeOrRegionAreSkippedWithTheirMessage) {
    Platform::LogCapture log;
    // The picture is 3x3 and the hat region 4x2. It is neither scaled nor cropped: the region
    // stays clear and the build still succeeds.
    Build({Find(SkinGroupName::Hats, "Big")});
    EXPECT_EQ(At("hat"), clear);
    EXPECT_TRUE(log.Contains("Sprite Zev/Hats/Big/hat has invalid size. Got 3x3, must be 4x2"));
    log.Clear();
    // The fixture does write a tail picture, so what is rejected is the region name, which the
    // skeleton lacks. The hat of the same skin is still painted.
    Build({Find(SkinGroupName::Hats, "Odd")});
    EXPECT_EQ(At("hat"), green) << "the rest of the skin is painted";
    EXPECT_TRUE(log.Contains("Invalid region (bone): 'tail' for clothing Zev/Hats/Odd"));
}

TEST_F(SkinMaterialTest, OverlappingBuildsEndWithTheNewestLook) {
    Platform::LogCapture log;
    // Three taps in one frame: the base skins of the first are still loading.
    auto first = material->BuildSkin({Find(SkinGroupName::Hats, "Default")});
    auto second = material->BuildSkin({Find(SkinGroupName::Hats, "Casual"), Find(SkinGroupName::Skin, "Tan")});
    auto third = material->BuildSkin({Find(SkinGroupName::Top, "Overall")});
    pump.Frames(4);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_TRUE(third.IsCompletedSuccessfully());
    // A blue hat alone would also fit the first build. The blue shirt rules out the first two,
    // which would leave the white base there, and the red face rules out Tan from the second.
    EXPECT_EQ(At("hat"), blue) << "the newest look, not the one whose loads finished last";
    EXPECT_EQ(At("shirt"), blue);
    EXPECT_EQ(At("face"), red) << "base skins are painted in every build";
    EXPECT_FALSE(log.Contains("isn't loaded yet"));

    // An older build still loading (Odd was never loaded) does not overwrite a newer
    // one that has everything at hand.
    auto slow = material->BuildSkin({Find(SkinGroupName::Hats, "Odd")});
    // The base pictures were loaded by the builds above, so this one has nothing to wait for and
    // can finish before the older one. If the older one painted afterwards, the hat would turn
    // green.
    auto quick = material->BuildSkin({});
    pump.Frames(4);
    ASSERT_TRUE(slow.IsCompletedSuccessfully());
    ASSERT_TRUE(quick.IsCompletedSuccessfully());
    EXPECT_EQ(At("hat"), clear);
    EXPECT_EQ(At("shirt"), white);
}

TEST_F(SkinMaterialTest, ABuildStillLoadingWhenTheLookGoesEndsWithoutPainting) {
    // Given up (the app's end) while the worn pictures load: nothing is painted later.
    auto build = material->BuildSkin({Find(SkinGroupName::Hats, "Default")});
    ASSERT_FALSE(build.IsCompleted()) << "its pictures are still loading";
    // The task is still pending here. It has to notice on resuming that its texture is gone, and
    // then end normally instead of faulting.
    material->Destroy();
    pump.Frames(3);
    EXPECT_TRUE(build.IsCompletedSuccessfully());
    EXPECT_EQ(material->texture, nullptr);

    // The look itself gone (a dressed character's set destroyed with the app).
    material = std::make_unique<SkinMaterial>(*zev);
    auto gone = material->BuildSkin({Find(SkinGroupName::Hats, "Default")});
    ASSERT_FALSE(gone.IsCompleted());
    // Stronger than Destroy: the object itself is freed, so the resumed build must not touch any
    // of its members.
    material.reset();
    pump.Frames(3);
    EXPECT_TRUE(gone.IsCompletedSuccessfully());
}

TEST_F(SkinMaterialTest, AFailedLoadFailsTheBuildAndKeepsTheLastLook) {
    Build({Find(SkinGroupName::Hats, "Casual")});
    // Nothing in this test has loaded the Casual shirt yet, so the next build has to read the
    // deleted folder and fails.
    std::filesystem::remove_all(root / "Zev/Top/Casual");
    auto build = material->BuildSkin({Find(SkinGroupName::Top, "Casual")});
    pump.Frames(3);
    EXPECT_TRUE(build.IsFaulted());
    (void)build.Error();
    // The yellow hat from the first build is still there, so the failing build did not clear or
    // half paint the texture.
    EXPECT_EQ(At("hat"), yellow);
    auto next = material->BuildSkin({});
    pump.Frames(3);
    EXPECT_TRUE(next.IsCompletedSuccessfully()) << "a later build still runs";
    EXPECT_EQ(At("hat"), clear);
}

}  // namespace
