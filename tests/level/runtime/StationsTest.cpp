// The station controllers of a running level: what each answers a hero by its
// state, and their timed work (factories producing, the fireplace burning, the
// capsule button powering), on the real hotels' levels.

#include <gtest/gtest.h>

#include <cmath>

#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/stations/ConveyorCtl.h"
#include "level/runtime/stations/FactoryCtl.h"
#include "level/runtime/stations/FireplaceCtl.h"
#include "level/runtime/stations/ItemSourceCtls.h"
#include "level/runtime/stations/ItemUseCtls.h"
#include "level/runtime/stations/LevelStations.h"
#include "level/runtime/stations/LuggageRackCtl.h"
#include "level/runtime/stations/SleepCapsuleButtonCtl.h"
#include "level/planning/upgrades/ItemToUpgrade.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/HotelSceneFixture.h"
#include "scene/ItemSpritesProbe.h"
#include "scene/entities/ConveyorObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/FireplaceObj.h"
#include "scene/entities/StockpileEntityObj.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "scene/ui/timers/UberHalftoneTimer.h"

namespace {

using Model::Director::EntityId;
using Model::Director::ItemId;
using namespace Model::Game::Entities;
using R = EntityPreInteractResult;

// Runs station controllers on real hotel levels without a screen, by calling them directly and
// pumping frames of 0.1 s. A test loads a level with Prepare, fetches a controller with Station
// and sets what Zev carries with Hands. PreInteract then gives the station's answer, and
// PostInteract completes a use that was answered ok. Timed work moves on only while Seconds or the
// pump runs frames, so the checks before and after a wait bracket the moment something is due. A
// test that loads a second hotel has to take the first one down itself before it calls Prepare
// again.
int LastLevel(int hotelId) { return hotelId <= 2 ? 60 : 70; }

class StationsTest : public HotelSceneTest {
protected:
    // The raw game pointer can't tell whether its object still exists, so gameRef, which reads
    // false once the object is destroyed, is asked as well. The level goes before its game object,
    // both go before the scene they stand in, and the frame loop is reset last.
    void TearDown() override {
        if (game && gameRef) {
            game->level.DestroyLevel();
            Platform::GameObject::DestroyImmediate(&game->gameObject());
        }
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }

    // The level prepared with its recommended upgrades and no guests.
    void Prepare(int hotelId, int levelNum, bool start = false) {
        LoadHotel(hotelId);
        game = Model::Game::Game::Create();
        gameRef = game;
        main.game = game;
        main.hotelId = hotelId;
        // A constant seed makes the scenario's random choices the same in each run.
        game->scenario.seedSource = [] { return 1; };
        Model::Game::GameLevel::PrepareArgs args;
        args.main = &main;
        const Model::Director::Upgrades::ActiveUpgrades upgrades(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
        // The same set serves as active and as recommended upgrades, so the tiers that AtTier
        // reads from the game are the recommended ones for this level.
        args.activeUpgrades = upgrades;
        args.recommendUpgrades = upgrades;
        args.levelMeta = Model::Level::LevelMetas::Get(hotelId, levelNum);
        args.levelNum = levelNum;
        args.customScenario = Model::Director::Scenario::Scenario::CreateEmpty();
        // ASSERT_TRUE works only in a function returning void, which is why Prepare hands its
        // result over through the members game and gameRef.
        ASSERT_TRUE(game->level.PrepareLevel(args));
        // Without a start the level is built and its stations can be asked, which is enough for
        // tests that wait for no timed work.
        if (start) game->level.StartLevel();
    }

    // The cast gives null both for a missing entity and for one of another kind. Either case
    // throws, which ends the test with the station's name in the message; an ASSERT can't be used
    // because a reference is returned.
    template <class Kind>
    Kind& Station(EntityId id) {
        auto* station = dynamic_cast<Kind*>(game->FindEntity(id));
        if (!station) throw std::runtime_error("no station " + Core::Utils::EnumToString(id));
        return *station;
    }

    Model::Game::ZevCtl& zev() { return *game->zev; }
    // Sets both hands, so nothing from an earlier step stays behind in a hand that is passed as
    // nullopt.
    void Hands(std::optional<ItemId> left, std::optional<ItemId> right) {
        zev().SetLeftHandItem(left);
        zev().SetRightHandItem(right);
    }
    // How many of the sets are shown, and what the shown ones show.
    static int Visible(const std::vector<Platform::Ref<View::Components::HotelItemSprites>>& sets) {
        int n = 0;
        for (const auto& set : sets) n += set->visible() ? 1 : 0;
        return n;
    }
    // Builds the text ShownPictures is compared with: an item whose upgrade is active at tier 2
    // gives "esCoffee/2".
    std::string AtTier(const char* item, Model::Director::Upgrades::UpgradeId upgradeId) const {
        return std::string(item) + "/" + std::to_string(game->activeUpgrades.Get(upgradeId).tier);
    }
    // Frames of 0.1 s until the seconds have passed.
    void Seconds(float seconds) { pump.Frames(static_cast<int>(std::lround(seconds * 10))); }

    Model::Game::HeadlessLevelMain main;
    Model::Game::Game* game = nullptr;
    Platform::Ref<Model::Game::Game> gameRef;
    // The step of 0.1 s and the factor 10 in Seconds belong together; with another step Seconds
    // would no longer wait for the time it is given.
    Platform::HeadlessPump pump{0.1f};
};

// Every station of every hotel's last level gets a controller of its kind.
TEST_F(StationsTest, EveryStationOfEveryHotelHasAController) {
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        SCOPED_TRACE(hotelId);
        Prepare(hotelId, LastLevel(hotelId));
        // Equal counts together with a lookup of each id show that no entity lacks a controller
        // and that there are no extra ones.
        EXPECT_EQ(game->entities.size(), game->cs->entities().size());
        for (const auto& entity : game->cs->entities()) EXPECT_NE(game->FindEntity(entity->id()), nullptr);
        // Eight hotels share one test, so each pass does the fixture's cleanup by hand. Setting
        // game to null afterwards keeps the final TearDown from destroying the last game a second
        // time.
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        HotelSceneTest::TearDown();
        built.clear();
        Platform::FrameLoop::Reset();
    }
}

// Steps one frame at a time and notes when the stock rises. With 2 slots and 3 s per item, 90
// frames run and the rises are expected near 3 s and 6 s.
TEST_F(StationsTest, FactoryFillsItsSlotsOneProductionTimeApartAndRestartsWhenTaken) {
    Prepare(1, 10, true);
    auto& factory = Station<FactoryCtl>(EntityId::esCoffeeMaker);
    const int slots = factory.entity.slots();
    const float t = factory.produceTime;
    // With more than one slot there is still an item left after one is taken, which the zero wait
    // checked further down relies on.
    ASSERT_GT(slots, 1);
    std::vector<float> madeAt;
    // Runs for one production time more than the slots need, so an item made beyond the capacity
    // would be noticed.
    for (int frame = 1; frame <= static_cast<int>(std::lround((slots + 1) * t * 10)); ++frame) {
        const int before = factory.items;
        pump.Frames(1);
        if (factory.items > before) madeAt.push_back(static_cast<float>(frame) / 10);
    }
    ASSERT_EQ(madeAt.size(), static_cast<size_t>(slots));
    // The allowance of 0.25 s is two and a half frames, since a rise is only seen at the end of a
    // frame.
    for (int k = 1; k <= slots; ++k) EXPECT_NEAR(madeAt[static_cast<size_t>(k - 1)], k * t, 0.25f) << k;
    Seconds(t * 2);
    EXPECT_EQ(factory.items, slots);
    EXPECT_FALSE(factory.producing);

    // Taking from a full machine starts production again, and a single production time, with 0.2 s
    // to spare, fills the slot that came free.
    EXPECT_EQ(factory.PreInteract(), R::ok);
    factory.PostInteract();
    EXPECT_TRUE(zev().Has(ItemId::esCoffee));
    EXPECT_TRUE(factory.producing);
    EXPECT_FLOAT_EQ(factory.waitForItemGenerated(), 0);
    Seconds(t + 0.2f);
    EXPECT_EQ(factory.items, slots);
}

TEST_F(StationsTest, AMachineShowsEachItemItHoldsAtTheLevelsTier) {
    Prepare(1, 10, true);
    auto& factory = Station<FactoryCtl>(EntityId::esCoffeeMaker);
    auto& view = *dynamic_cast<World::Hotel::Entities::FactoryObj*>(game->hotel->EntityView(EntityId::esCoffeeMaker));
    const int slots = factory.entity.slots();
    // The view has more sets than this level has slots, so the number shown must follow the
    // controller's slots and not the size of the list.
    ASSERT_GT(int(view.items.size()), slots) << "a set for each slot of the best tier";
    EXPECT_EQ(Visible(view.items), 0);
    // The hidden sets are checked too: they carry the tier's picture before there is anything to
    // show.
    for (const auto& set : view.items)
        EXPECT_EQ(ShownPictures(*set), AtTier("esCoffee", Model::Director::Upgrades::UpgradeId::esCoffee));
    // Fills the stock without waiting for production, so the view can be checked against a full
    // machine straight away.
    factory.SuperBloomFill();
    EXPECT_EQ(Visible(view.items), slots);
    EXPECT_TRUE(view.items[size_t(slots - 1)]->visible());
    // With both hands full the factory would answer busyHands and keep the item.
    Hands(std::nullopt, std::nullopt);
    ASSERT_EQ(factory.PreInteract(), R::ok);
    // The set disappears at PreInteract, before any PostInteract, and it is the one at index slots
    // - 1: with 3 slots, index 2 goes dark.
    EXPECT_EQ(Visible(view.items), slots - 1);
    EXPECT_FALSE(view.items[size_t(slots - 1)]->visible());
}

// Over a factory, each item's work timer runs for the production time; a paused level
// holds it; it hides when the item is made and goes a second later, the next item's
// taking its place; a reset takes it away at once.
TEST_F(StationsTest, AFactoryShowsAWorkTimerForEachItemItMakes) {
    Prepare(1, 10, true);
    auto& factory = Station<FactoryCtl>(EntityId::esCoffeeMaker);
    auto& view = dynamic_cast<World::Hotel::Entities::FactoryObj&>(*factory.view);
    const float t = factory.produceTime;
    // One frame lets production begin and put up its timer.
    pump.Frames(1);
    View::SceneUI::Timers::SimpleTimer* first = view.simpleTimer.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), view.simpleTimerContainer.Get());
    EXPECT_FLOAT_EQ(first->duration, t);
    EXPECT_TRUE(first->visuallyActive);
    Seconds(t / 2);
    const float half = first->progress();
    EXPECT_NEAR(half, 0.5f, 0.1f);
    // The timer follows the game's own clock, so frames pumped during the pause must leave its
    // progress exactly where it was.
    game->time.SetPause(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(first->progress(), half);
    game->time.SetPause(false);

    // The reference reads false once the timer is destroyed, which the raw pointer can't show.
    Platform::Ref<View::SceneUI::Timers::SimpleTimer> ran(first);
    Seconds(t / 2 + 0.2f);
    EXPECT_EQ(factory.items, 1);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(ran->destroying) << "hidden once the item is made";
    ASSERT_TRUE(view.simpleTimer);
    // The old timer still exists at this point, so a different address really means a second timer
    // and not reused memory.
    EXPECT_NE(view.simpleTimer.Get(), first) << "the next item's timer";
    Seconds(View::SceneUI::Timers::SimpleTimer::hideSeconds + 0.1f);
    EXPECT_FALSE(ran) << "gone a second after it hid";

    factory.Reset();
    EXPECT_FALSE(view.simpleTimer);
    // The view's reference is empty right after the reset, while the container's children are
    // looked at only after a frame has passed.
    pump.Frames(1);
    EXPECT_TRUE(view.simpleTimerContainer->children().empty());
    // Zev finding nothing made yet: the circle plays where the timer shows.
    factory.PlayAttentionCircleOnTimerAnim();
    EXPECT_NE(view.simpleTimerContainer->gameObject().GetComponentInChildren<View::SceneUI::AttentionCircle>(), nullptr);
}

// The fireplace's fire timer runs for the fire's time and goes after it; a reset
// takes it away. The capsule button's gauge dissolves over the power time, holds
// while the level is paused, and a reset hides it.
TEST_F(StationsTest, TheFireTimerAndThePowerGaugeFollowTheirStationsWork) {
    Prepare(3, LastLevel(3), true);
    auto& fireplace = Station<FireplaceCtl>(EntityId::bcFireplace);
    // Called without PreInteract, so the fire burns although no firewood was taken from the
    // firebox.
    fireplace.PostInteract();
    ASSERT_TRUE(fireplace.obj->fireTimer);
    EXPECT_FLOAT_EQ(fireplace.obj->fireTimer.Get()->duration, fireplace.activeTime);
    Seconds(fireplace.activeTime / 2);
    EXPECT_NEAR(fireplace.obj->fireTimer.Get()->progress(), 0.5f, 0.05f);
    // The wait covers the second half of the fire, the time the timer takes to hide and 0.3 s of
    // slack.
    Seconds(fireplace.activeTime / 2 + View::SceneUI::Timers::SimpleTimer::hideSeconds + 0.3f);
    EXPECT_FALSE(fireplace.active);
    EXPECT_FALSE(fireplace.obj->fireTimer);
    fireplace.PostInteract();
    ASSERT_TRUE(fireplace.obj->fireTimer);
    fireplace.Reset();
    EXPECT_FALSE(fireplace.obj->fireTimer);
    // The second half needs another hotel, so the first is taken down here. Until Prepare sets
    // both again, the empty gameRef marks the old game pointer as not to be used.
    TearDown();
    built.clear();
    gameRef = nullptr;

    Prepare(6, LastLevel(6), true);
    auto& button = Station<SleepCapsuleButtonCtl>(EntityId::nlSleepCapsuleButton);
    View::SceneUI::Timers::UberHalftoneTimer* gauge = button.obj->workingTimer.Get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->gameObject().activeInHierarchy());
    // The gauge draws its progress through a material value that runs from minProgress, whole, to
    // maxProgress, where nothing is left to see.
    auto fade = [&] { return gauge->sprite->material()->GetFloat("_HalftoneFade"); };
    EXPECT_FLOAT_EQ(fade(), gauge->maxProgress) << "no power time yet: nothing shows";
    button.PostInteract();
    EXPECT_FLOAT_EQ(fade(), gauge->minProgress) << "whole at the press";
    Seconds(button.activeTime / 4);
    // The value moves evenly with time: between 0 and 1, a quarter of the power time would give
    // 0.25.
    const float quarter = gauge->minProgress + (gauge->maxProgress - gauge->minProgress) / 4;
    EXPECT_NEAR(fade(), quarter, 0.02f);
    game->time.SetPause(true);
    Seconds(2);
    EXPECT_NEAR(fade(), quarter, 0.02f);
    game->time.SetPause(false);
    button.Reset();
    EXPECT_FALSE(gauge->gameObject().activeSelf());
}

// A paused level holds the production: no item is made however long the pause, and
// the item in the making is done once the rest of its time has run unpaused.
TEST_F(StationsTest, AFactoryMakesNothingWhileTheLevelIsPaused) {
    Prepare(1, 10, true);
    auto& factory = Station<FactoryCtl>(EntityId::esCoffeeMaker);
    const float t = factory.produceTime;
    Seconds(t / 2);
    const float left = factory.timeToProduce;
    ASSERT_GT(left, 0.0f);
    game->time.SetPause(true);
    // Unpaused, this would be time enough for three items, so an unchanged stock shows that the
    // pause holds production.
    Seconds(3 * t);
    EXPECT_EQ(factory.items, 0);
    EXPECT_FLOAT_EQ(factory.timeToProduce, left);
    game->time.SetPause(false);
    // Stops 0.2 s before the item is due and then passes that moment by 0.2 s, so the item may
    // come neither early nor late.
    Seconds(left - 0.2f);
    EXPECT_EQ(factory.items, 0);
    Seconds(0.4f);
    EXPECT_EQ(factory.items, 1);
}

TEST_F(StationsTest, FactoryAnswersByHandsAndStockAndSuperBloomFillsIt) {
    Prepare(1, 10, true);
    auto& factory = Station<FactoryCtl>(EntityId::esCoffeeMaker);
    // The level has only just started and nothing is made yet, so the factory refuses and reports
    // how long the wait will be.
    EXPECT_EQ(factory.PreInteract(), R::notProducedYet);
    EXPECT_GT(factory.waitForItemGenerated(), 0);
    Hands(ItemId::esCleaner, ItemId::esSandwich);
    // The stock is set directly, so that the hands are the only reason left for a refusal. A
    // refused hero must not cost the machine its item.
    factory.items = 1;
    EXPECT_EQ(factory.PreInteract(), R::busyHands);
    EXPECT_EQ(factory.items, 1);
    // The result tells whether anything was added: true while there was room, false once the slots
    // are full.
    EXPECT_TRUE(factory.SuperBloomFill());
    EXPECT_EQ(factory.items, factory.entity.slots());
    EXPECT_FALSE(factory.SuperBloomFill());
}

// The Zev stations' answers, by what Zev carries; on ok the use is completed.
TEST_F(StationsTest, ZevStationsAnswerByTheHeroesHands) {
    Prepare(3, LastLevel(3), true);
    struct Case {
        EntityId station;
        std::optional<ItemId> left, right;
        R expected;
        std::optional<ItemId> leftAfter, rightAfter;
    };
    auto& kitchen = Station<TransformCtl>(EntityId::bcKitchen);
    // The pair comes from the kitchen itself, so the cases hold whichever item this level's
    // kitchen turns into another.
    const auto [kitchenIn, kitchenOut] = kitchen.transformPairs.pairs().front();
    // The rows run in order on one level and build on each other: the firewood put in by the
    // seventh fills the firebox, which is why the eighth finds no room. With an input in each
    // hand, only the left one is turned, and the result stays in the hand its input was in.
    const Case cases[] = {
        {EntityId::bcWoodpile, std::nullopt, std::nullopt, R::ok, ItemId::bcFirewood, std::nullopt},
        {EntityId::bcWoodpile, ItemId::bcCleaner, ItemId::bcFirewood, R::busyHands, ItemId::bcCleaner, ItemId::bcFirewood},
        {EntityId::bcKitchen, std::nullopt, std::nullopt, R::itemRequired, std::nullopt, std::nullopt},
        {EntityId::bcKitchen, ItemId::bcCleaner, kitchenIn, R::ok, ItemId::bcCleaner, kitchenOut},
        {EntityId::bcKitchen, kitchenIn, kitchenIn, R::ok, kitchenOut, kitchenIn},
        {EntityId::bcFirebox, ItemId::bcCleaner, std::nullopt, R::itemRequired, ItemId::bcCleaner, std::nullopt},
        {EntityId::bcFirebox, std::nullopt, ItemId::bcFirewood, R::ok, std::nullopt, std::nullopt},
        {EntityId::bcFirebox, ItemId::bcFirewood, std::nullopt, R::noRoomForItem, ItemId::bcFirewood, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Utils::EnumToString(c.station) + " " + std::to_string(static_cast<int>(c.expected)));
        Hands(c.left, c.right);
        EntityCtl& station = game->GetEntity(c.station);
        ASSERT_EQ(station.PreInteract(), c.expected);
        // Only an accepted use is completed. After a refusal the hands must be as they were
        // before.
        if (c.expected == R::ok) station.PostInteract();
        EXPECT_EQ(zev().leftHandItem, c.leftAfter);
        EXPECT_EQ(zev().rightHandItem, c.rightAfter);
        // No hand may stay locked once an interaction is over, whether it was refused or
        // completed.
        EXPECT_FALSE(zev().leftItemLocked || zev().rightItemLocked);
    }
    auto& firebox = Station<StockpileCtl>(EntityId::bcFirebox);
    // A single piece of firewood fills the box to its capacity, and each UseItem takes one unit
    // away until the next call on the empty box throws.
    EXPECT_EQ(firebox.items, firebox.capacity);
    for (int i = 0; i < firebox.capacity; ++i) firebox.UseItem();
    EXPECT_THROW(firebox.UseItem(), Core::Utils::InvalidOperationError);
}

TEST_F(StationsTest, TheFireboxShowsItsFillAndAResetEmptiesItsView) {
    Prepare(3, LastLevel(3), true);
    auto& firebox = Station<StockpileCtl>(EntityId::bcFirebox);
    auto& pile = dynamic_cast<World::Hotel::Entities::StockpileEntityObj&>(*firebox.view);
    // The view needs one fill picture for each unit of capacity.
    ASSERT_EQ(static_cast<int>(pile.fillLevels.size()), firebox.capacity);
    auto shown = [&] {
        std::vector<bool> levels;
        for (const auto& level : pile.fillLevels) levels.push_back(level->activeSelf());
        return levels;
    };
    Hands(ItemId::bcFirewood, std::nullopt);
    ASSERT_EQ(firebox.PreInteract(), R::ok);
    firebox.PostInteract();
    // The levels replace each other instead of adding up: with a capacity of 3, a full box shows
    // false, false, true.
    std::vector<bool> full(pile.fillLevels.size(), false);
    full.back() = true;
    EXPECT_EQ(shown(), full);
    // The count and the view have to be emptied together, or the box would look full while it
    // refuses the fireplace.
    firebox.Reset();
    EXPECT_EQ(firebox.items, 0);
    EXPECT_EQ(shown(), std::vector<bool>(pile.fillLevels.size(), false));
}

TEST_F(StationsTest, FireplaceNeedsFirewoodBurnsForItsTimeAndARelightRestartsIt) {
    Prepare(3, LastLevel(3), true);
    auto& fireplace = Station<FireplaceCtl>(EntityId::bcFireplace);
    auto& firebox = Station<StockpileCtl>(EntityId::bcFirebox);
    EXPECT_EQ(fireplace.actor(), EntityActor::zidudi);
    EXPECT_FLOAT_EQ(fireplace.interactTime(), 1.0f);
    EXPECT_EQ(fireplace.PreInteract(), R::noFirewoodForFireplace);
    firebox.items = 1;
    EXPECT_EQ(fireplace.PreInteract(), R::ok);
    // The firewood is taken at PreInteract, when the hero is accepted, and not when the fire is
    // lit.
    EXPECT_EQ(firebox.items, 0);
    fireplace.PostInteract();
    EXPECT_TRUE(fireplace.active);
    Seconds(fireplace.activeTime / 2);
    EXPECT_NEAR(fireplace.remainActiveTime, fireplace.activeTime / 2, 0.15f);
    fireplace.PostInteract();  // relit while burning: the full time again
    EXPECT_FLOAT_EQ(fireplace.remainActiveTime, fireplace.activeTime);
    // Relighting refills the remaining time of the routine that is already running; a second
    // routine would count the same time down twice as fast.
    EXPECT_EQ(fireplace.routines, 1);
    // Checks 0.2 s before and after the end, counted from the relight and not from the first
    // lighting.
    Seconds(fireplace.activeTime - 0.2f);
    EXPECT_TRUE(fireplace.active);
    Seconds(0.4f);
    EXPECT_FALSE(fireplace.active);
    EXPECT_EQ(fireplace.routines, 0);
}

// A reset during a fire, then a use before the routine sees it: still one routine,
// and the fire lasts its full time, not half of it.
TEST_F(StationsTest, TimedStationsKeepOneRoutineAcrossAReset) {
    Prepare(6, LastLevel(6), true);
    auto& button = Station<SleepCapsuleButtonCtl>(EntityId::nlSleepCapsuleButton);
    EXPECT_EQ(button.PreInteract(), R::ok);
    button.PostInteract();
    Seconds(1);
    button.Reset();
    EXPECT_FALSE(button.active);
    // No frame has run since the reset, so the old routine hasn't seen it yet and has to be taken
    // over instead of joined by a new one.
    button.AutoplayActivate();
    EXPECT_EQ(button.routines, 1);
    button.AutoplayActivate();  // already powered: nothing
    // About 0.3 s must be left here. Had the second used before the reset counted, a power time of
    // 10 s would have ended at 9 s, before this check at 9.7 s.
    Seconds(button.activeTime - 0.3f);
    EXPECT_TRUE(button.active);
    EXPECT_NEAR(button.remainActiveTime, 0.3f, 0.15f);
    Seconds(0.5f);
    EXPECT_FALSE(button.active);
    EXPECT_EQ(button.routines, 0);

    button.PostInteract();
    Seconds(0.5f);
    // This time nothing starts the button again, so the routine has to notice the reset and end by
    // itself within two frames.
    button.Reset();
    Seconds(0.2f);
    EXPECT_EQ(button.routines, 0);
    EXPECT_FALSE(button.active);
}

TEST_F(StationsTest, LuggageRackHandsBagsFirstInFirstOutAlsoAfterAReset) {
    Prepare(6, LastLevel(6));
    auto& rack = Station<LuggageRackCtl>(EntityId::nlLuggageRack);
    ASSERT_TRUE(rack.obj);
    Model::Game::Guest::GuestCtl* guest = nullptr;  // the rack only keeps it
    EXPECT_EQ(rack.PreInteract(), R::empty);
    rack.AddBag(guest, ItemId::guestBagGeneric);
    rack.AddBag(guest, ItemId::guestBagSportGirl);
    // A reset keeps the bags and their order, as the guests' luggage must still be there to hand
    // out.
    rack.Reset();
    EXPECT_EQ(rack.obj->bags.size(), 2u);
    for (ItemId expected : {ItemId::guestBagGeneric, ItemId::guestBagSportGirl}) {
        // Both hands are emptied on each pass, so that the next bag can be taken and lands in the
        // left hand.
        Hands(std::nullopt, std::nullopt);
        ASSERT_EQ(rack.PreInteract(), R::ok);
        EXPECT_NO_THROW(rack.PostInteract());
        EXPECT_EQ(zev().leftHandItem, expected);
    }
    EXPECT_TRUE(rack.obj->bags.empty());
    EXPECT_EQ(rack.PreInteract(), R::empty);
    Hands(ItemId::guestBagGeneric, ItemId::guestBagGeneric);
    // The rack needs a bag here, since without one it would answer empty before the full hands
    // could matter.
    rack.AddBag(guest, ItemId::guestBagGeneric);
    EXPECT_EQ(rack.PreInteract(), R::busyHands);
}

TEST_F(StationsTest, ConveyorBakesOneInputAtATimeIntoFreeOutSlots) {
    Prepare(7, LastLevel(7), true);
    // Looked up without Station, which would throw, because a level without an oven should skip
    // this test and not fail it.
    auto* conveyor = dynamic_cast<ConveyorCtl*>(game->FindEntity(EntityId::mbOven));
    if (!conveyor) GTEST_SKIP() << "the last level has no oven";
    auto& output = Station<ConveyorOutputCtl>(EntityId::mbOvenStorage);
    const auto [input, baked] = conveyor->transformPairs.pairs().front();
    EXPECT_EQ(output.PreInteract(), R::notProducedYet);
    Hands(std::nullopt, std::nullopt);
    EXPECT_EQ(conveyor->PreInteract(), R::itemRequired);
    // One input bakes at once; the others wait in the in-slots until they are full.
    size_t loaded = 0;
    // The hand is filled again after each delivery, so the loop ends at the first refusal by the
    // oven and not for want of an input. With 2 in-slots it takes three inputs, as the first
    // leaves its slot to bake.
    for (Hands(input, std::nullopt); conveyor->PreInteract() == R::ok; Hands(input, std::nullopt)) {
        conveyor->PostInteract();
        ++loaded;
    }
    EXPECT_EQ(loaded, conveyor->inSlots.size() + 1);
    EXPECT_EQ(conveyor->PreInteract(), R::noRoomForItem);
    EXPECT_TRUE(conveyor->activeItem.has_value());
    EXPECT_TRUE(conveyor->view->working);
    // The oven shows the waiting inputs at the level's tier and bakes the first under its work timer.
    auto& oven = dynamic_cast<World::Hotel::Entities::ConveyorObj&>(*conveyor->view);
    EXPECT_EQ(Visible(oven.inItems), static_cast<int>(conveyor->inSlots.size()));
    EXPECT_EQ(Visible(oven.outItems), 0);
    // The input's tier is found through its own upgrade, as the pair read from the oven doesn't
    // say which upgrade that is.
    const int inputTier = Model::Director::Upgrades::ItemToUpgrade::GetOrFail(input, game->cs->entityInfo())
                              ->GetTiers(game->activeUpgrades)
                              .first;
    EXPECT_EQ(ShownPictures(*oven.inItems.front()), Model::Director::ToString(input) + "/" + std::to_string(inputTier));
    ASSERT_TRUE(oven.simpleTimer);
    EXPECT_FLOAT_EQ(oven.simpleTimer.Get()->duration, conveyor->produceTime);
    Hands(std::nullopt, std::nullopt);
    Seconds(conveyor->produceTime + 0.2f);
    EXPECT_TRUE(conveyor->hasReadyItem());
    EXPECT_EQ(Visible(oven.outItems), 1);
    EXPECT_EQ(Visible(oven.inItems), static_cast<int>(conveyor->inSlots.size()) - 1) << "the next input bakes";
    EXPECT_EQ(ShownPictures(*oven.outItems.front()),
              AtTier("mbBakedLobster", Model::Director::Upgrades::UpgradeId::mbBakedLobster));
    // Baked items are collected from the storage, a station of its own, and not from the oven that
    // made them.
    ASSERT_EQ(output.PreInteract(), R::ok);
    output.PostInteract();
    EXPECT_EQ(zev().leftHandItem, baked);
    // Once nothing more can bake, the oven stops working.
    Seconds(conveyor->produceTime * static_cast<float>(conveyor->inSlots.size() + 2));
    ASSERT_FALSE(conveyor->producing);
    EXPECT_FALSE(conveyor->view->working);
}

}  // namespace
