// The station lessons' frame before the level exists: what step 2 unlocks, which of it
// the delivery shows, and the level start it asks of the main controller, on an admin
// custom start and for a player who owns the station already.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>

#include "TutorialFixture.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "level/planning/scenario/Scenario.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"

namespace TutorialTest {
namespace {

using U = Model::Director::Upgrades::UpgradeId;

// Records the level start the lesson asks for.
class RecordingMain final : public View::Screen::IdleMain {
public:
    explicit RecordingMain(Core::App& app) : application(app) {}
    Platform::GameObject& sceneObject() const override { return *object; }
    Core::App& app() const override { return application; }
    Core::UI::UITaskManager& taskManager() const override { return queue; }
    Platform::GameObject& appModuleListenersHolder() const override { return *object; }
    Platform::Task<void> StartPlayerLevel2(Core::PlayerLevelStart start,
                                           std::optional<Model::Level::CustomLevelStart> overrideStart) override {
        started = std::move(start);
        custom = std::move(overrideStart);
        return Platform::CompletedTask();
    }

    std::optional<Core::PlayerLevelStart> started;
    std::optional<Model::Level::CustomLevelStart> custom;

private:
    Core::App& application;
    mutable Core::UI::UITaskManagerImpl queue;
    Platform::GameObject* object = Platform::GameObject::Create("Main");
};

class NewStationLessonTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.mainProxy->SetMain(&main);
    }
    void TearDown() override {
        app.mainProxy->SetMain(nullptr);
        TutorialTest::TearDown();
    }

    // The lesson's first two steps, as the executor runs them inside its start.
    std::shared_ptr<TutorialLesson> RunFrameStart(LessonId id, std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = LessonsMeta().CreateTutorialLessonById(id, std::move(ctx));
        lesson->stepInfos()[0].postAction(app);
        lesson->stepInfos()[1].preAction(app, {});
        return lesson;
    }

    static int32_t TierIn(const Model::Director::Upgrades::ActiveUpgrades& upgrades, U id) {
        for (const auto& upgrade : upgrades.GetUpgrades())
            if (upgrade.id == id) return upgrade.tier;
        return -1;
    }

    RecordingMain main{app};
};

// An admin custom start gets the new upgrades in its active and recommended sets; the
// player's tiers stay; the lesson's own plan, level, lesson id and callback start.
TEST_F(NewStationLessonTest, ACustomStartIsPatchedAndThePlayerIsLeftAlone) {
    const struct {
        LessonId id;
        int32_t hotel;
        std::vector<U> unlocked;
        std::vector<U> introduced;  // in the order they were unlocked
        int32_t level, recommended;
        size_t plannedGuests = 0;
    } cases[] = {
        {LessonId::tutorialLesson_22_CoffeeMaker, 2, {U::llSangriaPot}, {U::llSangriaPot}, 4, 5},
        {LessonId::tutorialLesson_33_Fruits, 3, {U::bcIngredientsWine, U::bcFruits}, {U::bcFruits}, 13, 14},
        {LessonId::tutorialLesson_43_RiceTandoorChicken, 4, {U::rpTandoor, U::rpChicken, U::rpRice, U::rpAdditionals},
         {U::rpTandoor, U::rpChicken, U::rpRice}, 16, 17},
        {LessonId::tutorialLesson_51_SmoothieCoconut, 5, {U::riIngredientsDrinks, U::riCoconutSmoothie},
         {U::riIngredientsDrinks, U::riCoconutSmoothie}, 13, 14},
        // The kitchen lesson's guests order both dishes, and a player of hotel 6 level 6 has
        // no creamy meatballs on sale yet: the lesson brings them with its stations.
        {LessonId::tutorialLesson_57_KitchenFood, 6,
         {U::nlOven, U::nlKitchen, U::nlTomatoMeatballs, U::nlCreamyMeatballs},
         {U::nlOven, U::nlKitchen, U::nlTomatoMeatballs, U::nlCreamyMeatballs}, 6, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        main.started.reset();
        player->progress.hotels.CreateNewHotelIfNotExist(c.hotel);
        auto& held = player->progress.hotels.Get(c.hotel).upgrades;
        Model::Level::CustomLevelStart start;
        auto ctx = std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::none, std::nullopt, true,
                                                              std::make_shared<const Model::Level::CustomLevelStart>(start));
        auto lesson = RunFrameStart(c.id, ctx);

        ASSERT_TRUE(main.started && main.custom);
        for (U upgrade : c.unlocked) {
            EXPECT_EQ(TierIn(main.custom->activeUpgrades, upgrade), 1) << static_cast<int>(upgrade);
            EXPECT_EQ(TierIn(main.custom->recommendUpgrades, upgrade), 1) << static_cast<int>(upgrade);
        }
        EXPECT_EQ(lesson->justUnlockedUpgrades(), c.introduced);
        for (U upgrade : c.unlocked) EXPECT_EQ(held.at(upgrade).tier, 0) << static_cast<int>(upgrade);
        EXPECT_EQ(main.started->levelNum, c.level);
        EXPECT_EQ(main.started->recommendedUpgradesLevel, c.recommended);
        EXPECT_EQ(main.started->runningTutorId, c.id);
        ASSERT_NE(main.started->customScenario, nullptr);
        EXPECT_EQ(main.started->customScenario->guestPlans.size(), c.plannedGuests);
        EXPECT_TRUE(static_cast<bool>(main.started->onGamePreparedToStart));
        EXPECT_TRUE(flags->disableLevelStart);
        EXPECT_TRUE(flags->disableGameInput.Value());
        EXPECT_TRUE(flags->disableGameTimer);
        flags->SetDefaultFlags();
    }
}

// A player who owns the new upgrade above tier 0 gets no unlock and no delivery; the
// short form starts its level without a prepared-to-start callback.
TEST_F(NewStationLessonTest, AnOwnedUpgradeIsNeitherUnlockedNorDelivered) {
    player->progress.hotels.CreateNewHotelIfNotExist(3);
    player->progress.hotels.Get(3).upgrades.at(U::bcMulledWinePot).tier = 2;
    auto lesson = RunFrameStart(LessonId::tutorialLesson_30_CoffeeMaker,
                                std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::levelStart));
    EXPECT_TRUE(lesson->justUnlockedUpgrades().empty());
    EXPECT_EQ(player->progress.hotels.Get(3).upgrades.at(U::bcMulledWinePot).tier, 2);
    ASSERT_TRUE(main.started);
    EXPECT_FALSE(main.custom);
    EXPECT_FALSE(static_cast<bool>(main.started->onGamePreparedToStart));
    EXPECT_EQ(main.started->levelNum, 3);
}

// A station the player bought before its lesson and that is still on its way arrives
// with the lesson, once: a free tier on top of the delivery would leave the hotel past
// the station's last tier when the delivery lands, and no level could start again.
TEST_F(NewStationLessonTest, AStationBoughtAndOnItsWayArrivesWithTheLessonOnce) {
    player->progress.hotels.CreateNewHotelIfNotExist(3);
    auto& hotel = player->progress.hotels.Get(3);
    hotel.upgrades.at(U::bcIngredientsWine).tier = 1;
    auto& fruits = hotel.upgrades.at(U::bcFruits);
    fruits.deliveryTime = std::chrono::sys_seconds(std::chrono::hours(24 * 365 * 60));
    auto lesson = RunFrameStart(LessonId::tutorialLesson_33_Fruits,
                                std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::levelStart));
    EXPECT_EQ(lesson->justUnlockedUpgrades(), std::vector<U>{U::bcFruits});
    EXPECT_EQ(fruits.tier, 1);
    EXPECT_EQ(fruits.visualTier, 1);
    EXPECT_FALSE(fruits.deliveryTime);
    EXPECT_NO_THROW(hotel.GetActiveUpgrades());
    ASSERT_TRUE(main.started);
    EXPECT_EQ(main.started->levelNum, 13);
}

}  // namespace
}  // namespace TutorialTest
