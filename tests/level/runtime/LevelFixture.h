/*
 * Builds a playable level for tests and takes it down again. SetUp loads the hotel and wraps the
 * level's design, a test then changes values in the wrapper, and Prepare creates the game, wires
 * in the scripted guests and the counted seeds, and hands everything to PrepareLevel; Start does
 * the same and sets the level running. From there time moves only as the test pumps frames. The
 * game, the headless main and the design are shared through the fixture's members, so a test that
 * destroys its level early has to clear the game pointer as well.
 */
#pragma once
// A running level on the first hotel's scene, with the headless application around
// it: prepared from a level design (or a changed copy of one) and a hand-made plan,
// played by a fixed frame step, and gone at the end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/Level.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/HotelSceneFixture.h"

// A level design with some of its values replaced.
class TestLevelMeta final : public Model::Level::LevelMeta {
public:
    // The base must not be null: each getter without a replacement reads it, and those using
    // value_or read it even when a replacement is set.
    explicit TestLevelMeta(std::shared_ptr<const Model::Level::LevelMeta> base) : base(std::move(base)) {}

    // An empty optional means the base's value. The getters look here on each call, so with
    // timeLimitValue at 600 timeLimitSeconds returns 600 from then on, whatever the base holds.
    std::optional<Model::Level::LevelGoal> goalValue;
    std::optional<int32_t> guestsValue;
    std::optional<int32_t> timeLimitValue;
    std::optional<bool> hardValue, noBanishValue, noTrashValue, noExpireValue;
    std::optional<bool> likesValue, smilesValue, roomColorsValue;

    int32_t num() const override { return base->num(); }
    int32_t version() const override { return base->version(); }
    bool startLoop() const override { return base->startLoop(); }
    bool tutorialLife() const override { return base->tutorialLife(); }
    // The getter returns a reference, so the choice is between two existing objects; value_or
    // would make a temporary and leave the caller with a dangling reference. Assigning or clearing
    // goalValue later changes what an earlier returned reference sees.
    const Model::Level::LevelGoal& goal() const override { return goalValue ? *goalValue : base->goal(); }
    int32_t guests() const override { return guestsValue.value_or(base->guests()); }
    int32_t orders() const override { return base->orders(); }
    bool hard() const override { return hardValue.value_or(base->hard()); }
    int32_t difficulty() const override { return base->difficulty(); }
    int32_t timeLimitSeconds() const override { return timeLimitValue.value_or(base->timeLimitSeconds()); }
    bool noBanish() const override { return noBanishValue.value_or(base->noBanish()); }
    bool noTrash() const override { return noTrashValue.value_or(base->noTrash()); }
    bool noExpire() const override { return noExpireValue.value_or(base->noExpire()); }
    bool likesEnabled() const override { return likesValue.value_or(base->likesEnabled()); }
    bool smilesEnabled() const override { return smilesValue.value_or(base->smilesEnabled()); }
    bool roomColorsEnabled() const override { return roomColorsValue.value_or(base->roomColorsEnabled()); }
    const Model::Director::Scenario::GuestSpawnPlan& guestSpawnPlan() const override { return base->guestSpawnPlan(); }
    int32_t sleepTime() const override { return base->sleepTime(); }
    const Core::Utils::IntRange& sleepers() const override { return base->sleepers(); }
    int32_t doubleActionProbability() const override { return base->doubleActionProbability(); }
    const Core::Utils::IntRange& nonColoredGuests() const override { return base->nonColoredGuests(); }
    const Core::Utils::IntRange& foodOrders() const override { return base->foodOrders(); }
    const Core::Utils::IntRange& certainOrders() const override { return base->certainOrders(); }
    const Core::Utils::IntRange& unwantedOrders() const override { return base->unwantedOrders(); }
    const Core::Utils::IntRange& specialGuests() const override { return base->specialGuests(); }
    const Core::Utils::IntRange& specialNumber() const override { return base->specialNumber(); }

private:
    std::shared_ptr<const Model::Level::LevelMeta> base;
};

// A guest whose every answer the test sets.
class ScriptedGuest final : public Model::Game::LevelGuest {
public:
    explicit ScriptedGuest(Model::Director::Scenario::GuestPlanPtr plan) : plan_(std::move(plan)) {}

    // The defaults describe a guest who may spawn, goes on ticking and is not leaving; a test
    // flips them at any moment and the next call answers with the new value.
    bool canSpawn = true;
    bool keepTicking = true;
    bool leaving = false;
    // Calls are only counted and have no other effect, so a test can tell a call made twice from
    // one made once.
    int spawned = 0, ticked = 0, secondChances = 0, confetti = 0;
    std::function<void()> onTick;

    const Model::Director::Scenario::GuestPlanPtr& plan() const override { return plan_; }
    bool CanSpawn() const override { return canSpawn; }
    void Spawn() override { ++spawned; }
    // The callback runs after the count is raised and before the answer is read, so it sees the
    // current tick's number and can clear keepTicking to end on that same tick.
    bool ExecuteTick() override {
        ++ticked;
        if (onTick) onTick();
        return keepTicking;
    }
    bool isLeavingOrPlanFinishedState() const override { return leaving; }
    void ApplySecondChance() override { ++secondChances; }
    void ConfettiAction() override { ++confetti; }
    // No wandering guest is made: the call only raises the flag that isLeavingOrPlanFinishedState
    // reports.
    void DestroyAndMakeWanderingGuest() override { leaving = true; }
    // No GuestCtl stands behind a scripted guest, so it matches none, not even a null reference.
    bool Is(const Platform::Ref<Model::Game::Guest::GuestCtl>&) const override { return false; }

private:
    Model::Director::Scenario::GuestPlanPtr plan_;
};

// Base for tests that play a level. Changes to the design belong between SetUp, which creates it,
// and Prepare, which passes it on.
class LevelTest : public HotelSceneTest {
protected:
    using GuestPlan = Model::Director::Scenario::GuestPlan;
    using GuestPlanPtr = Model::Director::Scenario::GuestPlanPtr;

    // hotelId, withHeroes and levelNum are read here, so they must be set in the constructor. A
    // levelNum changed later would give Prepare upgrades for one level and the design of another.
    void SetUp() override {
        LoadHotel(hotelId, withHeroes);
        meta = std::make_shared<TestLevelMeta>(Model::Level::LevelMetas::Get(hotelId, levelNum));
    }

    void TearDown() override {
        // Skipped when no level was prepared, or when the test destroyed it and set game to null.
        // Otherwise the level is ended before its object is destroyed, and both happen while the
        // hotel scene still stands.
        if (game && gameRef) {
            game->level.DestroyLevel();
            Platform::GameObject::DestroyImmediate(&game->gameObject());
        }
        HotelSceneTest::TearDown();
        // Last, since the level and the scene may still use the frame loop while they are taken
        // down.
        Platform::FrameLoop::Reset();
    }

    // Makes a scenario with an empty history whose first spawn time is worked out from the plans
    // themselves: plans at 900 and 5000 give 900.
    static std::shared_ptr<const Model::Director::Scenario::Scenario> Plans(std::vector<GuestPlanPtr> plans) {
        const int32_t first = Model::Director::Scenario::Scenario::GetEarliestGuestSpawn(plans);
        return std::make_shared<const Model::Director::Scenario::Scenario>(
            std::vector<Model::Director::Scenario::HistoryAction>{}, plans, first);
    }
    // Only the id, the spawn time and the special order can be chosen. Plan(1, 5000) keeps its
    // guest away from a test that plays just the first moments of a level.
    static GuestPlanPtr Plan(int32_t id, int32_t spawnTime,
                             std::optional<Model::Director::Scenario::GuestSpecialOrder> special = std::nullopt) {
        return std::make_shared<const GuestPlan>(id, spawnTime, nullptr, std::nullopt, special);
    }

    // Prepares the level with the plan (none: generated from the seed); the guests
    // are scripted unless unattended.
    bool Prepare(std::shared_ptr<const Model::Director::Scenario::Scenario> scenario,
                 std::optional<int32_t> seed = std::nullopt, bool customLevel = false, bool scriptedGuests = true) {
        game = Model::Game::Game::Create();
        gameRef = game;
        main.game = game;
        // With scriptedGuests false the factory is left as the game made it. It has to be replaced
        // before PrepareLevel, so that no guest is made the other way first.
        if (scriptedGuests) {
            game->guestFactory = [this](Model::Game::Game&, GuestPlanPtr plan) {
                auto guest = std::make_shared<ScriptedGuest>(std::move(plan));
                // The test shares ownership, so it can still read a guest's counters after the
                // level lets go of it. The list is not cleared here: a second Prepare in one test
                // adds to its end.
                made.push_back(guest);
                return guest;
            };
        }
        // Seeds come out as 1, 2, 3 and so on, which makes generated levels repeatable, and
        // drawnSeeds tells how many were asked for.
        game->scenario.seedSource = [this]() { return ++drawnSeeds; };
        Model::Game::GameLevel::PrepareArgs args;
        args.main = &main;
        // The same set serves as active and as recommended, so the level is played at exactly the
        // tiers recommended for it.
        const Model::Director::Upgrades::ActiveUpgrades upgrades(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
        args.activeUpgrades = upgrades;
        args.recommendUpgrades = upgrades;
        args.levelMeta = meta;
        args.levelNum = levelNum;
        args.randomSeed = seed;
        args.customLevel = customLevel;
        args.boosters = boosters;
        // A null scenario is passed on as null. The pointer is moved, so it must not be read after
        // this line.
        args.customScenario = std::move(scenario);
        return game->level.PrepareLevel(args);
    }

    // The assertion needs a void function, and on failure it leaves only this helper: StartLevel
    // is not called, and the test's own body goes on.
    void Start(std::shared_ptr<const Model::Director::Scenario::Scenario> scenario) {
        ASSERT_TRUE(Prepare(std::move(scenario)));
        game->level.StartLevel();
    }

    // Valid only once the scenario has its player; the pointer is followed without a check.
    Model::Game::ScenarioPlayer& player() { return *game->scenario.player; }

    // Whether the hotel's confetti was fired since the last look; the look takes the
    // trigger back, so each firing is seen once.
    bool ConfettiFired() {
        Platform::Animator& confetti = *game->hotel->confettiAnimator;
        const bool fired = confetti.IsTriggerSet("action");
        confetti.ResetTrigger("action");
        return fired;
    }

    int hotelId = 1;  // a test may choose another hotel in its constructor
    bool withHeroes = true;  // or a hotel whose heroes were never spawned
    int levelNum = 3;
    std::shared_ptr<TestLevelMeta> meta;
    Model::Game::ActiveBoosters boosters;
    // The level is given this object's address, so it must outlive the level; as a member it is
    // destroyed after TearDown.
    Model::Game::HeadlessLevelMain main;
    Model::Game::Game* game = nullptr;
    // Held beside the plain pointer so that TearDown can ask both before it touches the game.
    Platform::Ref<Model::Game::Game> gameRef;
    std::vector<std::shared_ptr<ScriptedGuest>> made;
    int32_t drawnSeeds = 0;
    // Each frame moves time on by 0.1, so Frames(3) makes 0.3 and ten frames make 1.
    Platform::HeadlessPump pump{0.1f};
};
