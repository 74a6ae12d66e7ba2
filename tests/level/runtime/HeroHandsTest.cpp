// What Zev shows in his hands in a level of the first hotel: the item at the tier the
// level's upgrades give, from his own copies of the hotel's item pictures.
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/ItemSpritesProbe.h"
#include "scene/characters/HandItemSprites.h"
#include "scene/characters/HeroObj.h"
#include "LevelFixture.h"

using Model::Director::ItemId;
using Model::Director::Upgrades::UpgradeId;

namespace {

class HeroHandsTest : public LevelTest {};

}  // namespace

TEST_F(HeroHandsTest, ZevHoldsItemsAtTheLevelsTierAndABagThisHotelDoesNotTierAsItIs) {
    Start(Plans({Plan(1, 5000)}));
    auto& zev = *game->zev->obj;
    ASSERT_TRUE(zev.leftHandSprites);
    ASSERT_TRUE(zev.rightHandSprites);
    const auto atTier = [&](const char* item, UpgradeId upgradeId) {
        return std::string(item) + "/" + std::to_string(game->activeUpgrades.Get(upgradeId).tier);
    };
    game->zev->SetLeftHandItem(ItemId::esCoffee);
    game->zev->SetRightHandItem(ItemId::esCleaner);
    EXPECT_EQ(ShownPictures(*zev.leftHandSprites), atTier("esCoffee", UpgradeId::esCoffee));
    EXPECT_EQ(ShownPictures(*zev.rightHandSprites), atTier("esCleaner", UpgradeId::esCleaner));
    EXPECT_TRUE(zev.leftHandSprites->gameObject().activeInHierarchy());
    EXPECT_EQ(zev.leftHandItemSprite->sprite, "") << "the copy shows it, not the hand's own sprite";

    // No luggage rack here: the bag has one picture, the hand's own.
    game->zev->SetLeftHandItem(ItemId::guestBagGeneric);
    EXPECT_FALSE(zev.leftHandSprites->gameObject().activeSelf());
    EXPECT_EQ(zev.leftHandItemSprite->sprite,
              World::Hotel::Characters::HandItemSprites::KeyOf(ItemId::guestBagGeneric));
}
