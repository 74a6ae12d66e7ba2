// The heroes of a running level in the player's wardrobe: the real catalogue, the
// real hero figures of the first hotel.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Singletons.h"
#include "LevelFixture.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Material.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/SkinMaterial.h"

using World::Hotel::Skins::ActiveSkins;
using World::Hotel::Skins::SkinCharName;

namespace {

// Dresses Zev in a suit that is not his default, starts a level with that wardrobe, and compares
// the material and textures the hero figures draw with against the wardrobe's own; a second level
// without a wardrobe must show neither. The wardrobe is dressed and its material update begun
// before the level starts, and the looks are compared only once that update has finished. The
// wardrobe is a member of the fixture, so it is destroyed after TearDown has taken the level's
// figures away.
class HeroLooksTest : public LevelTest {
protected:
    // The level goes first and the singletons after it, so that destroying the level does not run
    // against singletons already reset.
    void TearDown() override {
        LevelTest::TearDown();
        Core::Utils::Singletons::Reset();
    }

    // The pictures the hero's figure draws its parts from.
    static std::vector<const Platform::Texture*> DrawnPages(World::Hotel::Characters::HeroObj& hero) {
        std::vector<Platform::DrawItem> draws;
        hero.skeletonRenderer->CollectDraws(draws);
        std::vector<const Platform::Texture*> pages;
        for (const auto& draw : draws) pages.push_back(draw.texture);
        return pages;
    }

    // Lives as long as the figures that draw with its looks.
    ActiveSkins skins;
};

}  // namespace

TEST_F(HeroLooksTest, ALevelStartedInTheWardrobeShowsItOnZevAndZidudi) {
    auto& zev = skins.Get(SkinCharName::Zev);
    const World::Hotel::Skins::SkinSuit* suit = nullptr;
    // Without a break the last suit that is not the default wins; a catalogue with only the
    // default leaves the pointer null and stops the test here.
    for (const auto& [name, candidate] : zev.sc->suits)
        if (candidate.get() != zev.sc->defaultSuit()) suit = candidate.get();
    ASSERT_NE(suit, nullptr);
    zev.DressSuit(*suit);
    auto builds = skins.UpdateMaterials();
    main.heroSkins = &skins;
    Start(Plans({Plan(1, 5000)}));
    pump.Frames(3);
    // The three frames above are all the time the update gets: if it is still pending or has
    // failed, the test ends before comparing looks.
    ASSERT_TRUE(builds.IsCompletedSuccessfully());

    for (auto* hero : std::vector<World::Hotel::Characters::HeroObj*>{game->zev->obj.Get(), game->zidudi->obj.Get()}) {
        SCOPED_TRACE(hero->gameObject().name());
        const auto& look = *skins.Get(hero->skinChar()).skinMaterial;
        ASSERT_TRUE(hero->skeletonRenderer);
        EXPECT_EQ(hero->skeletonRenderer->customMaterialOverride, look.material.get());
        const auto pages = DrawnPages(*hero);
        // An empty list would let the loop below pass without comparing a single part.
        ASSERT_FALSE(pages.empty());
        for (const Platform::Texture* page : pages) EXPECT_EQ(page, look.texture.get()) << "a part drawn from another page";
    }
}

TEST_F(HeroLooksTest, WithoutAWardrobeTheHeroesKeepTheirOwnLook) {
    Start(Plans({Plan(1, 5000)}));
    pump.Frames(1);
    EXPECT_EQ(game->zev->obj->skeletonRenderer->customMaterialOverride, nullptr);
    for (const Platform::Texture* page : DrawnPages(*game->zev->obj)) EXPECT_EQ(page, nullptr);
}
