/*
 * Checks hotel 5: its stations and orders by upgrade set, souvenir and pool guests by level, how
 * scene pictures cover the figures, and a fisher who casts only for a player who has bought the
 * grill. The design tests ask the hotel loaded in SetUp a question and compare the answer, while
 * the fisher tests let simulated time pass frame by frame through a HeadlessPump. For the fisher
 * the order of calls matters: Init may run once, and again only after DestroyHotelControllers.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/Random.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "data/player/Player.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/FigureCoverCheck.h"
#include "scene/hotels/Hotel_05_ZudevIdadid.h"

using HotelDesignCases::IdsOf;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::MinMaxSpecialOrders;
using Model::Director::QueueOrderType;
using Model::Director::Entities::ConsumerEntity;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::TransformEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_05_ZudevIdadid;

namespace {

class Hotel05ZudevIdadidTest : public HotelSceneTest {
protected:
    void SetUp() override { hotel = &dynamic_cast<Hotel_05_ZudevIdadid&>(LoadHotel(5)); }

    // Fixes the hotel number to 5 and gives one form for plain levels and for levels with single
    // tiers changed. A tier of 0 removes what that upgrade brings, such as both baskets with
    // riIngredientsDrinks.
    static ActiveUpgrades Upgrades(int levelNum, std::initializer_list<std::pair<UpgradeId, int>> tiers = {}) {
        return HotelDesignCases::WithTiers(5, levelNum, tiers);
    }

    Hotel_05_ZudevIdadid* hotel = nullptr;
};

}  // namespace


TEST_F(Hotel05ZudevIdadidTest, PathCheckNamesAnUnreachableStation) {
    hotel->coconutBasket->standPoint->SetPosition({60, 60, 0});
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid path position for coconutBasket"));
}

TEST_F(Hotel05ZudevIdadidTest, StationsAndOrdersByUpgrades) {
    // Taking away the blender leaves the baskets in place, but all three smoothies drop out of the
    // orders, because the baskets only refine the blender's plain smoothie. With the drink
    // ingredients gone too, both baskets disappear together.
    struct Case {
        const char* name;
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {"level 1", Upgrades(1), {EntityId::riGarbageRecycling, EntityId::riBlender}, {ItemId::riSmoothie}},
        {"level 5: the grill",
         Upgrades(5),
         {EntityId::riGarbageRecycling, EntityId::riBlender, EntityId::riTunaBasket, EntityId::riGrill},
         {ItemId::riSmoothie, ItemId::riGrilledTuna}},
        {"level 13: coconut and the souvenir rack",
         Upgrades(13),
         {EntityId::riGarbageRecycling, EntityId::riBlender, EntityId::riCoconutBasket, EntityId::riTunaBasket,
          EntityId::riGrill, EntityId::riSouvenirRack},
         {ItemId::riSmoothie, ItemId::riCoconutSmoothie, ItemId::riGrilledTuna}},
        {"level 22: every station",
         Upgrades(22),
         {EntityId::riGarbageRecycling, EntityId::riBlender, EntityId::riCoconutBasket, EntityId::riWatermelonBasket,
          EntityId::riTunaBasket, EntityId::riGrill, EntityId::riSouvenirRack},
         {ItemId::riSmoothie, ItemId::riCoconutSmoothie, ItemId::riWatermelonSmoothie, ItemId::riGrilledTuna}},
        {"no blender: the baskets stand, no smoothie is ordered",
         Upgrades(22, {{UpgradeId::riBlender, 0}}),
         {EntityId::riGarbageRecycling, EntityId::riCoconutBasket, EntityId::riWatermelonBasket,
          EntityId::riTunaBasket, EntityId::riGrill, EntityId::riSouvenirRack},
         {ItemId::riGrilledTuna}},
        {"only the grill",
         Upgrades(22, {{UpgradeId::riBlender, 0}, {UpgradeId::riIngredientsDrinks, 0}, {UpgradeId::riSouvenirRack, 0}}),
         {EntityId::riGarbageRecycling, EntityId::riTunaBasket, EntityId::riGrill},
         {ItemId::riGrilledTuna}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IdsOf(hotel->CreateEntities(c.upgrades, ActiveBoosters{})), c.entities);
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
    }
}

TEST_F(Hotel05ZudevIdadidTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Upgrades(40);
    const auto& recycling = upgrades.Get(UpgradeId::riGarbageRecycling);
    const auto& blenderRow = upgrades.Get(UpgradeId::riBlender);
    const auto& ingredients = upgrades.Get(UpgradeId::riIngredientsDrinks);
    const auto& grillRow = upgrades.Get(UpgradeId::riGrill);
    // The baskets use the ingredients row and the grill its own; with equal times a mix-up of the
    // two would go unnoticed.
    ASSERT_NE(ingredients.time, grillRow.time);
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "timer booster" : "no booster");
        const auto half = [timer](int time) { return timer ? time / 2 : time; };
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timer, false});
        // Everything below indexes into the list, so its size is settled first: 0 recycling, 1
        // blender, 2 and 3 the baskets, 4 tuna, 5 grill, 6 souvenir rack.
        ASSERT_EQ(entities.size(), 7u);

        const auto& consumer = dynamic_cast<const ConsumerEntity&>(*entities[0]);
        EXPECT_EQ(consumer.pos(), hotel->garbageRecycling->standPos());
        EXPECT_EQ(consumer.itemId(), ItemId::riGarbageBag);
        EXPECT_EQ(consumer.time(), half(recycling.time));

        const auto& blender = dynamic_cast<const FactoryEntity&>(*entities[1]);
        EXPECT_EQ(blender.pos(), hotel->blender->standPos());
        EXPECT_EQ(blender.checkPos(), hotel->blender->checkPosition->position());
        EXPECT_EQ(blender.itemId(), ItemId::riSmoothie);
        EXPECT_EQ(blender.slots(), blenderRow.slots);
        EXPECT_EQ(blender.time(), half(blenderRow.time));

        // Both baskets work for the time of the drinks' ingredients.
        for (auto [index, view, output] : {std::tuple{2, hotel->coconutBasket.Get(), ItemId::riCoconutSmoothie},
                                           std::tuple{3, hotel->watermelonBasket.Get(), ItemId::riWatermelonSmoothie}}) {
            const auto& basket = dynamic_cast<const TransformEntity&>(*entities[size_t(index)]);
            EXPECT_EQ(basket.pos(), view->standPos());
            // Unlike the blender, a basket has no check position.
            EXPECT_FALSE(basket.checkPos());
            EXPECT_EQ(basket.transformPairs().pairs(), (std::vector<std::pair<ItemId, ItemId>>{{ItemId::riSmoothie, output}}));
            EXPECT_EQ(basket.time(), half(ingredients.time));
        }

        EXPECT_EQ(entities[4]->ProducesItems(), std::vector{ItemId::riTuna});
        EXPECT_EQ(entities[4]->pos(), hotel->tunaBasket->standPos());
        const auto& grill = dynamic_cast<const TransformEntity&>(*entities[5]);
        EXPECT_EQ(grill.pos(), hotel->grill->standPos());
        EXPECT_EQ(grill.transformPairs().OutputOf(ItemId::riTuna), ItemId::riGrilledTuna);
        EXPECT_EQ(grill.time(), half(grillRow.time));
        EXPECT_EQ(entities[6]->pos(), hotel->souvenirRack->standPos());
    }
}

TEST_F(Hotel05ZudevIdadidTest, SouvenirOrdersComeWithTheRackOverTheLevelsCertainOrders) {
    // The level is kept beside the upgrades because the meta is looked up by level while the
    // upgrades may differ from it. In the last case the meta is still that of level 50, but
    // without the rack no souvenirs are given.
    struct Case {
        const char* name;
        int level;
        ActiveUpgrades upgrades;
        bool souvenirs;
    } cases[] = {{"level 5", 5, Upgrades(5), false},
                 {"level 12", 12, Upgrades(12), false},
                 {"level 13", 13, Upgrades(13), true},
                 {"level 50", 50, Upgrades(50), true},
                 {"level 50 without the rack", 50, Upgrades(50, {{UpgradeId::riSouvenirRack, 0}}), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto meta = Model::Level::LevelMetas::Get(5, c.level);
        const auto provider = hotel->GuestSpecialOrders(c.upgrades, *meta);
        // The pointer cast gives null for another class instead of throwing, which lets both
        // branches name the class they expect.
        const auto* minMax = dynamic_cast<const MinMaxSpecialOrders*>(provider.get());
        if (!c.souvenirs) {
            // Without souvenirs the hotel returns a NoSpecialOrders object rather than a null
            // provider.
            EXPECT_NE(dynamic_cast<const Model::Director::NoSpecialOrders*>(provider.get()), nullptr);
            continue;
        }
        ASSERT_NE(minMax, nullptr);
        ASSERT_EQ(minMax->orderRanges.size(), 1u);
        EXPECT_EQ(minMax->orderRanges[0].order, GuestSpecialOrder::souvenirCheckIn);
        EXPECT_EQ(minMax->orderRanges[0].range, meta->certainOrders());
        // Start guests are not left out, so they may get a souvenir order as well.
        EXPECT_FALSE(minMax->ignoreStartGuests);

        Core::Utils::Random random(3);
        const auto orders = provider->PrepareSpecialOrders(random, meta->guests(), false, meta->guestSpawnPlan().startGuests);
        EXPECT_TRUE(meta->certainOrders().Contains(int32_t(orders.size())));
    }
}

TEST_F(Hotel05ZudevIdadidTest, OnePoolGuestWhenTheLevelGivesPoolOrders) {
    // At level 9 no side guest comes, at 12 and 50 exactly one. In each case the number of side
    // orders equals the level's special number, also where no guest is expected.
    struct Case {
        int level;
        int sideGuests;
    } cases[] = {{9, 0}, {12, 1}, {50, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto meta = Model::Level::LevelMetas::Get(5, c.level);
        EXPECT_EQ(hotel->SideGuestNum(*meta), c.sideGuests);
        EXPECT_EQ(hotel->SideGuestOrderNum(*meta), meta->specialNumber());
    }
}

TEST_F(Hotel05ZudevIdadidTest, DesignAnswers) {
    const auto info = hotel->GetEntityInfo();
    EXPECT_EQ(info.souvenirQueueOrderType, QueueOrderType::riSouvenirRack);
    EXPECT_EQ(info.souvenirRackUpgradeId, UpgradeId::riSouvenirRack);
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.photoAreaUpgradeId || info.luggageRackEntityId || info.luggageUpgradeId || info.conveyorEntityId);
    EXPECT_TRUE(info.conveyorConsumeItems.empty() && info.conveyorProduceItems.empty());
    EXPECT_TRUE(info.valetParkingPositions.carSpawnPath.empty());
}

TEST_F(Hotel05ZudevIdadidTest, ZidudiSellsSouvenirsInFrontOfTheRackNotBehindItsPole) {
    const auto& rack = *hotel->souvenirRack;
    // The call returns the names of the rack's pictures that are drawn over a figure at the stand
    // position, so an empty list means the seller is not hidden by the rack. Moving the stand
    // point or changing how the rack's pictures are sorted can break this.
    EXPECT_EQ(World::Hotel::PicturesDrawnOver(rack.standPos(), rack.tiers, rack.gameObject()),
              std::vector<std::string>{});
}

TEST_F(Hotel05ZudevIdadidTest, ThePoolGuestShowsFromTheShouldersUpOutOfTheWater) {
    const auto& pool = *hotel->orderPlaces[0];
    const Platform::Vector3 feet = pool.guestPos();
    // The water in front of the bather is the only picture of the pool drawn over it.
    EXPECT_EQ(World::Hotel::PicturesDrawnOver(feet, {&pool.gameObject()}, pool.gameObject()),
              std::vector<std::string>{"Look"});
    const Platform::Transform* look = pool.transform().Find("Look");
    ASSERT_NE(look, nullptr);
    const Platform::Bounds water = look->gameObject().GetComponent<Platform::SpriteRenderer>()->bounds();
    // The upper edge of the water has to lie between 0.6 and 1.2 above the feet. With feet at y =
    // 1 that allows heights between 1.6 and 2.2.
    EXPECT_GT(water.max().y, feet.y + 0.6f);  // the legs are under water
    EXPECT_LT(water.max().y, feet.y + 1.2f);  // the head is not
}

TEST_F(Hotel05ZudevIdadidTest, TheFisherFishesNowAndThenOnlyOnceThePlayersGrillIsBought) {
    auto* fisher = hotel->fisher.Get();
    ASSERT_NE(fisher, nullptr);
    EXPECT_TRUE(fisher->initialized());  // the hotel's set-up started him
    // A second Init on a running fisher must throw. Reaching ADD_FAILURE means that it returned,
    // and the message is compared so that no other exception passes for it.
    try {
        fisher->Init(*hotel);
        ADD_FAILURE() << "a second start was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Already initialized");
    }
    // InitHotel must therefore leave out a fisher who is already running, or the same exception
    // would end the test here.
    hotel->InitHotel();  // preparing the scene again keeps the one running

    // The four cases share one fisher and one animator. The only case that casts is the last, so
    // no animation left from it can be taken for a cast in the cases where he must not fish.
    struct Case {
        const char* name;
        bool player;
        std::optional<int32_t> grillTier;  // none: no record of the grill
        bool fishes;
    } cases[] = {
        {"no player", false, std::nullopt, false},
        {"no record of the grill", true, std::nullopt, false},
        {"the grill not bought", true, 0, false},
        {"the grill bought", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Model::Players::Player> player;
        if (c.player) {
            player = std::make_shared<Model::Players::Player>("fisher-test");
            auto& hotels = player->progress.hotels;
            hotels.CreateNewHotel(5);
            // The new hotel has to be the current one before GetCurrentPlayerHotel can fetch its
            // upgrades.
            hotels.currentHotelId = 5;
            auto& upgrades = hotels.GetCurrentPlayerHotel().upgrades;
            // Any grill record the new hotel came with is removed first. An absent record and a
            // record with tier 0 are separate cases, and both must keep him from fishing.
            upgrades.EraseIf([](UpgradeId id) { return id == UpgradeId::riGrill; });
            if (c.grillTier) upgrades.Put(UpgradeId::riGrill, {UpgradeId::riGrill, nullptr}).tier = *c.grillTier;
        }
        app.playerProxy->SetPlayer(player);
        // Every wait is at most 30 s: within 31 s a fisher who may fish has cast.
        Platform::HeadlessPump pump(0.5f);
        bool cast = false;
        // 62 frames of 0.5 s make the 31 s. The animator is asked only for its current state, so
        // it is read after each frame; a single look at the end could miss a cast that is already
        // over.
        for (int frame = 0; frame < 62 && !cast; ++frame) {
            pump.Frames(1);
            cast = fisher->animator->GetCurrentAnimatorStateInfo().IsName("Play");
        }
        EXPECT_EQ(cast, c.fishes);
        EXPECT_EQ(fisher->CanTakeFish(), c.fishes);
    }
}

TEST_F(Hotel05ZudevIdadidTest, AFisherWithoutAnAnimatorStopsAfterHisFirstWaitAndTheRootStopsHim) {
    auto* fisher = hotel->fisher.Get();
    ASSERT_NE(fisher, nullptr);
    // The animator is taken away after Init, so he meets the missing one when his wait ends. The
    // 62 frames of half a second outlast the longest wait of 30 s.
    fisher->animator = nullptr;
    Platform::HeadlessPump pump(0.5f);
    pump.Frames(62);  // nothing to fire, nothing thrown
    // The flag stays set although he has nothing to animate: it tells that Init ran and was not
    // undone, not that he is fishing.
    EXPECT_TRUE(fisher->initialized());
    // Stopping the controllers clears the flag, and that is what lets the next Init through; on a
    // fisher still marked as running it would throw.
    hotel->DestroyHotelControllers();
    EXPECT_FALSE(fisher->initialized());
    fisher->Init(*hotel);  // stopped, he may start again
    EXPECT_TRUE(fisher->initialized());
}
