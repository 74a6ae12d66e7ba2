// The routine chain: the order of its routines, runs dropped while busy, a break
// that skips the rest of a pass, the restart pass and the third pass refused, a run
// wound up whatever fails, the periodic pass, and the per-run flags.
#include <map>

#include "RoutinesFixture.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/scene/GameObject.h"
#include "data/tables/Upgrades.h"
#include "platform/container/ContainerBuilder.h"
#include "platform/container/LifetimeScope.h"
#include "shell/AppLifetimeScope.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/InstallAppRoutines.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/UpgradesPopupCtlImpl.h"

using namespace RoutinesTest;
using namespace Core::AppModule::Routines;
using Core::AppModule::Routines::AppRoutinesContext;

namespace {

using Notes = std::vector<std::string>;
using Hooks = std::map<std::string, std::function<void()>>;

// Notes its name in the journal, then runs the hook set for that name, if any.
class Noted {
protected:
    Noted(Notes& journal, Hooks& hooks) : journal(journal), hooks(hooks) {}
    // Not a coroutine: the hook runs before the task is returned, so whatever it throws leaves the
    // routine call itself and does not become a faulted task. The name is noted first, which is
    // why a routine whose hook throws still shows in the journal.
    Platform::Task<void> Note(const std::string& name) {
        journal.push_back(name);
        if (auto hook = hooks.find(name); hook != hooks.end()) hook->second();
        return Platform::CompletedTask();
    }
    // References to the fixture's own journal and hooks, so hooks set after the controllers were
    // built still take effect, and the fixture must outlive its use of them.
    Notes& journal;
    Hooks& hooks;
};

// Stands for one event routine; the name given at construction is both its journal entry and its
// hook key. The run's context is ignored.
class EventStep final : public Modules::EventRoutineCtl, Noted {
public:
    EventStep(std::string name, Notes& journal, Hooks& hooks) : Noted(journal, hooks), name(std::move(name)) {}
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext) override { return Note(name); }
    std::string name;
};

// One object plays seven controllers, so all their calls land in one journal in the order they
// were made. Where a routine takes a flag, the entry's name tells its value, and a call with the
// wrong flag shows up as a different entry.
class Steps final : public Modules::AchievementsCtl,
                    public Modules::DailyBonusCtl,
                    public Modules::NotificationsCtl,
                    public Modules::PlayerProgressCtl,
                    public Modules::RateUsCtl,
                    public Modules::UpgradeReadyCtl,
                    public Modules::UpgradesPopupCtl,
                    Noted {
public:
    Steps(Notes& journal, Hooks& hooks) : Noted(journal, hooks) {}
    Platform::Task<void> TryCollectAchievementsSilently() override { return Note("achievementsSilent"); }
    Platform::Task<void> TryShowNotifications(bool checkAll) override {
        return Note(checkAll ? "achievementBanners" : "achievementBannersChanged");
    }
    Platform::Task<void> TryGetDailyBonus() override { return Note("dailyBonus"); }
    bool isDailyBonusAvailableLevel() const override { return true; }
    Platform::Task<void> TryRequestAuthorization() override { return Note("notifications"); }
    const std::optional<Model::GameData::ChapterTransition>& chapterTransition() const override { return none; }
    void UpdateTransition() override {}
    Platform::Task<void> TryAnimateChapterProgress() override { return Note("progress"); }
    Platform::Task<void> TryShowRateUsPopup() override { return Note("rateUs"); }
    Platform::Task<void> TryApplyUpgradesVisualTier(bool useTaskManager) override {
        return Note(useTaskManager ? "upgradeReady" : "upgradeReadyDirect");
    }
    void UpdatePlayerUpgrades() override {}
    void SkipAutoDeliveryReadyPopup(Model::Director::Upgrades::UpgradeId) override {}
    Platform::Task<void> TryOpenUpgrades() override { return Note("upgradesPopup"); }

private:
    // Has to be a member because chapterTransition() returns a reference to it.
    std::optional<Model::GameData::ChapterTransition> none;
};

// Lets a test decide whether a lesson is running and which triggers start one. The same object is
// given to the chain and to the upgrades popup routine, so a change made between runs is seen by
// the next one.
class FakeLessons final : public RoutineLessons, Noted {
public:
    FakeLessons(Notes& journal, Hooks& hooks) : Noted(journal, hooks) {}
    bool busy = false;
    std::set<Trigger> starting;  // the triggers that start a lesson
    bool isBusy() const override { return busy; }
    bool autoStartEnabled() const override { return false; }
    bool TryStart(Trigger trigger) override {
        // The attempt is noted whether or not a lesson starts, and no hook is looked up for it.
        // This is how a test can tell that the final attempt was left out.
        journal.push_back(trigger == Trigger::preMetaOpened ? "try preMetaOpened" : "try metaOpened");
        return starting.contains(trigger);
    }
    std::optional<std::string> UnexpectedRunningLesson(int32_t) const override { return std::nullopt; }
    Platform::Task<void> MaybeFixMissedUpgradesAndUserId() override { return Note("repair"); }
    bool FirstLessonHoldsLevelStart(Model::GameData::LevelCond) const override { return false; }
    void OnNextHotelUnlocked() override {}
};

// Seventeen entries: the fifteen routines, "repair" being the first of them, between the two
// lesson attempts. The break test takes prefixes of this list by count, so a routine added or
// moved here changes the counts there.
const Notes fullPass = {"try preMetaOpened", "repair",         "cascade",       "dailyBonus",   "progress",
                          "goldKitty",         "marathon",       "seasonPass",    "rateUs",       "notifications",
                          "upgradesPopup",     "upgradeReady",   "advReel",       "achievementBanners",
                          "achievementsSilent", "wardrobe",      "try metaOpened"};

class RoutineChainTest : public RoutinesTestBase {
protected:
    void SetUp() override {
        RoutinesTestBase::SetUp();
        auto steps = std::make_shared<Steps>(journal, hooks);
        RoutineControllers ctl;
        ctl.achievementsCtl = steps;
        ctl.dailyBonusCtl = steps;
        ctl.notificationsCtl = steps;
        ctl.playerProgressCtl = steps;
        ctl.rateUsCtl = steps;
        ctl.upgradeReadyCtl = steps;
        ctl.upgradesPopupCtl = steps;
        // The event routines need one object each, since they share a single interface and only
        // the name tells them apart.
        const auto event = [this](const char* name) { return std::make_shared<EventStep>(name, journal, hooks); };
        ctl.cascadeCtl = event("cascade");
        ctl.goldKittyCtl = event("goldKitty");
        ctl.marathonCtl = event("marathon");
        ctl.seasonPassCtl = event("seasonPass");
        ctl.advReelCtl = event("advReel");
        ctl.wardrobeOfferCtl = event("wardrobe");
        // The test keeps its own pointers to the flags and the lessons, so it can change what the
        // chain reads and check what the chain writes.
        chain = std::make_shared<AppRoutinesImpl>(appProxy, flags, lessons, ctl);
        app.appRoutines = chain;
        app.routinesFlags = flags;
    }

    void RunChain(AppRoutinesContext context = AppRoutinesContext::levelWin) {
        Finish(chain->RunHotelViewRoutines(context));
    }

    // Declared before lessons, whose initializer takes references to both; members are built in
    // the order of declaration and destroyed in reverse.
    Notes journal;
    Hooks hooks;
    std::shared_ptr<RoutinesFlags> flags = std::make_shared<RoutinesFlags>();
    std::shared_ptr<FakeLessons> lessons = std::make_shared<FakeLessons>(journal, hooks);
    std::shared_ptr<AppRoutinesImpl> chain;
};

TEST_F(RoutineChainTest, AFullRunGoesThroughTheFifteenRoutinesInOrderAndGivesTheInputBack) {
    Notes inputFlag;
    const auto watch = app.appFlags->disableHotelViewInput.Subscribe(
        [&](bool disabled) { inputFlag.push_back(disabled ? "input off" : "input on"); });
    // Drops whatever subscribing itself may have noted, so that only changes made by the run are
    // compared below.
    inputFlag.clear();
    // Looks at the chain from inside a routine, the only moment when inRoutineChain() should be
    // true; after RunChain() it is false again.
    hooks["progress"] = [&] { EXPECT_TRUE(chain->inRoutineChain()); };
    RunChain();
    EXPECT_EQ(journal, fullPass);
    // Exactly one switch off and one switch on: the input must not flicker between the routines.
    EXPECT_EQ(inputFlag, (Notes{"input off", "input on"}));
    EXPECT_FALSE(chain->inRoutineChain());
    EXPECT_TRUE(chain->chainState().isPeriodicallyUpdateEnabled);
    EXPECT_TRUE(flags->triedStartTutorialFromNonPeriodicalUpdate);
    EXPECT_EQ(LogOf("AppRoutines").back(), "RunHotelViewRoutines - exit - breakChain: false");
}

TEST_F(RoutineChainTest, ARunAskedForWhileBusyIsDroppedNotQueued) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Notes expected;
    };
    // The periodic case has to stay first. It arranges nothing and relies on no full run having
    // ended yet, and the last case does complete one, after which the periodic pass is enabled.
    const std::vector<Case> cases = {
        {"the periodic pass before the first full run", [&] {}, {}},
        {"a lesson runs", [&] { lessons->busy = true; }, {}},
        {"a run is going on",
         [&] {
             // A routine of the run asks for another run.
             hooks["rateUs"] = [&] { chain->RunHotelViewRoutines(AppRoutinesContext::admExit).Forget(); };
         },
         fullPass},
    };
    for (const Case& c : cases) {
        journal.clear();
        hooks.clear();
        lessons->busy = false;
        c.arrange();
        // The entry point is chosen by the case's name, so a renamed case must keep "periodic" in
        // it to go on testing the periodic pass.
        if (std::string(c.name).find("periodic") != std::string::npos) {
            Finish(chain->HotelViewPeriodicallyUpdate());
        } else {
            RunChain();
        }
        // A request that was queued and not dropped would start within these extra frames and
        // lengthen the journal.
        pump.Frames(3);
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_FALSE(chain->inRoutineChain()) << c.name;
    }
}

TEST_F(RoutineChainTest, ABreakSkipsTheRestOfThePassAndTheFinalLessonAttempt) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        size_t routinesRun;  // of the full pass's entries, from the start
    };
    // The number counts entries of fullPass, with the first lesson attempt included. A break in
    // the daily bonus gives 4: "try preMetaOpened", "repair", "cascade", "dailyBonus". A lesson
    // started by the first attempt gives 1, because not even the repair runs.
    const std::vector<Case> cases = {
        {"the daily bonus breaks", [&] { hooks["dailyBonus"] = [&] { chain->BreakChain(); }; }, 4},
        {"the upgrades popup breaks", [&] { hooks["upgradesPopup"] = [&] { chain->BreakChain(); }; }, 11},
        {"the progress routine starts a level",
         [&] { hooks["progress"] = [&] { main->hotelViewShown = false; }; }, 5},
        {"a lesson starts before the routines",
         [&] { lessons->starting = {RoutineLessons::Trigger::preMetaOpened}; }, 1},
    };
    for (const Case& c : cases) {
        journal.clear();
        hooks.clear();
        lessons->starting.clear();
        // The progress case hides the hotel view, and the flag would stay off for the cases after
        // it.
        main->hotelViewShown = true;
        // The last log line is compared below, so lines of earlier cases must not be left in the
        // capture.
        log.Clear();
        c.arrange();
        RunChain();
        EXPECT_EQ(journal, Notes(fullPass.begin(), fullPass.begin() + long(c.routinesRun))) << c.name;
        // A broken run still counts as a finished one: it turns the periodic pass on just as a
        // complete run does.
        EXPECT_TRUE(chain->chainState().isPeriodicallyUpdateEnabled) << c.name;
        EXPECT_FALSE(chain->inRoutineChain()) << c.name;
        EXPECT_EQ(LogOf("AppRoutines").back(), "RunHotelViewRoutines - exit - breakChain: true") << c.name;
    }
}

TEST_F(RoutineChainTest, ARestartMakesOneMorePassAndAThirdIsRefused) {
    struct Case {
        const char* name;
        int restartsAsked;  // by the wardrobe routine, once per pass
        int passes;
        bool tooMany;
    };
    const std::vector<Case> cases = {
        {"no restart", 0, 1, false},
        {"restart in the first pass", 1, 2, false},
        {"restart in both passes", 2, 2, true},
    };
    for (const Case& c : cases) {
        journal.clear();
        log.Clear();
        int asked = 0;
        hooks["wardrobe"] = [&] {
            // The counter goes up once per pass. With one restart asked, pass one sees 0 < 1 and
            // restarts, and pass two sees 1 < 1 and ends normally. With two, pass two asks again
            // and is refused, so there are still two passes and an error is logged.
            if (asked++ < c.restartsAsked) chain->RestartCurrentChain();
        };
        RunChain();
        // "repair" comes once in each pass, so its count is the number of passes.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "repair"), c.passes) << c.name;
        // A restart breaks its pass: the final lesson attempt is left out.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "try metaOpened"), c.restartsAsked < c.passes ? 1 : 0)
            << c.name;
        const auto errors = log.Lines(Platform::LogLevel::error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "AppRoutines: RunHotelViewRoutines - too many passes!"),
                  c.tooMany ? 1 : 0)
            << c.name;
        EXPECT_FALSE(chain->inRoutineChain()) << c.name;
    }
    // Outside a run a restart is only a warning.
    log.Clear();
    // A copy, not a reference, so it keeps the state from before the call. The chain must leave
    // both of its marks alone, or the next run could begin with a restart or a break already set.
    const auto before = chain->chainState();
    chain->RestartCurrentChain();
    EXPECT_EQ(chain->chainState().restartChain, before.restartChain);
    EXPECT_EQ(chain->chainState().breakChain, before.breakChain);
    EXPECT_TRUE(log.Contains("Method RestartCurrentChain should be called from routines chain."));
}

TEST_F(RoutineChainTest, AFailureInOrAroundARoutineNeverLeavesTheChainStuck) {
    // In a routine: logged, and the next routine runs.
    hooks["rateUs"] = [] { throw std::runtime_error("rate-us broke"); };
    RunChain();
    // The journal is complete because the failing routine noted its name before its hook threw,
    // and the chain went on to the next one.
    EXPECT_EQ(journal, fullPass);
    EXPECT_TRUE(log.Contains("Error in AppRoutine Exception: rate-us broke"));

    // Around the routines (the flags of the run cannot be set without a player): the
    // run ends, and the chain and the hotel view's input are free for the next one.
    hooks.clear();
    // Goes round UsePlayer(), so the fixture's player pointer must not be used until UsePlayer()
    // is called again below.
    app.playerProxy->SetPlayer(nullptr);
    journal.clear();
    RunChain();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(chain->inRoutineChain());
    // The failure comes before any routine has run, yet the input must have been given back;
    // otherwise the hotel view would stay locked with no run left to free it.
    EXPECT_FALSE(app.appFlags->disableHotelViewInput.Value());
    EXPECT_TRUE(log.Contains("RunHotelViewRoutines - failed"));

    UsePlayer(std::make_shared<Model::Players::Player>("u2"));
    RunChain();
    // The real proof that nothing was stuck: the same chain object makes a full pass once there is
    // a player again.
    EXPECT_EQ(journal, fullPass);

    // Without a hotel scene the run ends at once, as a normal run does.
    journal.clear();
    main->hotelShown = false;
    RunChain();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("RunHotelViewRoutines - Hotel scene is not loaded!"));
    // The run did nothing, but it ended as a normal one, so the periodic pass is on.
    EXPECT_TRUE(chain->chainState().isPeriodicallyUpdateEnabled);
}

TEST_F(RoutineChainTest, ThePeriodicPassRunsItsStepsBetweenFullRunsOnly) {
    // The full run is needed first, since the periodic pass is off until one has ended.
    RunChain();
    journal.clear();
    Finish(chain->HotelViewPeriodicallyUpdate());
    // Eight steps in an order of their own. There are no lesson attempts, daily bonus, rate-us or
    // upgrades popup, and the banners routine is called with checkAll false, which gives
    // "achievementBannersChanged".
    EXPECT_EQ(journal, (Notes{"upgradeReady", "achievementBannersChanged", "goldKitty", "advReel", "seasonPass",
                                "marathon", "cascade", "wardrobe"}));
    EXPECT_FALSE(chain->inRoutineChain());
    EXPECT_FALSE(app.appFlags->disableHotelViewInput.Value());

    // Stopped (a level starts), or the queue busy: nothing.
    journal.clear();
    chain->StopPeriodicallyUpdate();
    Finish(chain->HotelViewPeriodicallyUpdate());
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineChainTest, TheLessonsActionShowsTheChapterProgressUntilTheChainIsDisposed) {
    using Model::GameEvents::Events::TutorialActionEvent;
    // The holder must exist before the actions are bound, because FakeMain throws when it is asked
    // for a holder it does not have.
    main->listeners = Platform::GameObject::Create("Main listeners");
    chain->BindTutorialActions(*main);
    const auto action = [](int32_t id) { TutorialActionEvent::Fire(static_cast<TutorialActionEvent::ActionId>(id)); };
    action(AppRoutinesImpl::tryAnimateChapterProgressAction);
    // Another action id must be ignored: the journal keeps its single entry.
    action(98);
    EXPECT_EQ(journal, Notes{"progress"});
    chain->Dispose();
    // The same action as before, now with no effect, which shows that Dispose() ended the
    // subscription.
    action(AppRoutinesImpl::tryAnimateChapterProgressAction);
    EXPECT_EQ(journal, Notes{"progress"});
    EXPECT_FALSE(chain->chainState().isPeriodicallyUpdateEnabled);
    Platform::GameObject::DestroyImmediate(main->listeners);
    // The fake keeps a plain pointer, so it is cleared along with the object it pointed to.
    main->listeners = nullptr;
}

// The hotel the flags are decided for: hotel 1 at a level, with or without the coins
// for its recommended upgrade, fully upgraded or not.
struct FlagsCase {
    const char* name;
    AppRoutinesContext context;
    int32_t hotelLevel;  // the next level to play: the one just won is one less
    // True gives 100,000 coins and 1,000 gems, false gives none of either, so the outcome does not
    // hang on the exact price of the upgrade.
    bool affordable;
    bool fullyUpgraded;
    bool openUpgradesPopup;
    bool canAsk;  // rate-us and notifications
};

TEST_F(RoutineChainTest, UpdateContextDecidesTheRunsFlags) {
    using C = AppRoutinesContext;
    // The level column is one above the level just won: "win of level 8" has 9. That row keeps the
    // popup shut, while a loss with the same 9 opens it, so the quiet levels matter only after a
    // win. canAsk is true in the rows for a win and for the admin exit and false in the others.
    const std::vector<FlagsCase> cases = {
        {"win of level 5", C::levelWin, 6, true, false, true, true},
        {"win of level 2 (quiet in hotel 1)", C::levelWin, 3, true, false, false, true},
        {"win of level 8 (quiet in hotel 1)", C::levelWin, 9, true, false, false, true},
        {"win of level 38 (quiet in hotel 1)", C::levelWin, 39, true, false, false, true},
        {"win of level 10", C::levelWin, 11, true, false, true, true},
        {"win without the coins", C::levelWin, 6, false, false, false, true},
        {"win before the shop opens by itself", C::levelWin, 4, true, false, false, true},
        {"loss after level 8 (the list does not count)", C::levelLose, 9, true, false, true, false},
        {"loss without the coins", C::levelLose, 9, false, false, false, false},
        {"admin exit as a win", C::admExit, 9, true, false, false, true},
        {"start, the recommended upgrade affordable", C::appStarted, 6, true, false, true, false},
        {"start without the coins for it", C::appStarted, 6, false, false, false, false},
        {"start, fully upgraded", C::appStarted, 6, true, true, false, false},
        {"hotel switch, the recommended upgrade affordable", C::playerSwitchHotel, 6, true, false, true, false},
        {"hotel switch before level 5", C::playerSwitchHotel, 4, true, false, false, false},
        {"achievement inspection", C::achievementInspectPressed, 11, true, false, false, false},
    };
    for (const FlagsCase& c : cases) {
        player = nullptr;
        // Each case gets a new player, so upgrades and coins of the case before cannot decide this
        // one.
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        Hotel(1).level = c.hotelLevel;
        Hotel(1).chapterLevel = c.hotelLevel;
        if (c.fullyUpgraded) Hotel(1).AdmSetUpgradesMaxTier();
        player->items.SetAmount(Model::Players::PlayerItemId::coin1, c.affordable ? 100'000 : 0);
        player->items.SetAmount(Model::Players::PlayerItemId::gem, c.affordable ? 1'000 : 0);
        RoutinesFlags routineFlags;
        // Both flags start as true to show that they are treated differently: the skip request
        // must survive UpdateContext, since the popup routine uses it up later, while the mark of
        // the lesson attempt is cleared for the new run.
        routineFlags.openUpgradesPopupSkipNextTime = true;
        routineFlags.triedStartTutorialFromNonPeriodicalUpdate = true;
        routineFlags.UpdateContext(*app.shortcuts, nullptr, c.context);
        EXPECT_EQ(routineFlags.openUpgradesPopup, c.openUpgradesPopup) << c.name;
        EXPECT_EQ(routineFlags.canTryOpenRateUsPopup, c.canAsk) << c.name;
        EXPECT_EQ(routineFlags.canTryRequestNotificationAuthorization, c.canAsk) << c.name;
        EXPECT_TRUE(routineFlags.openUpgradesPopupSkipNextTime) << c.name;
        EXPECT_FALSE(routineFlags.triedStartTutorialFromNonPeriodicalUpdate) << c.name;
    }
}

TEST_F(RoutineChainTest, ASkipRequestKeepsTheUpgradesPopupShutForOneRunOnly) {
    auto screens = std::make_shared<HeadlessRoutineScreens>(appProxy);
    UpgradesPopupCtlImpl routine(appProxy, flags, screens, lessons);
    struct Case {
        const char* name;
        bool skip, open, lessonRuns;
        bool opened;
        // A popup held back by a skip or by a lesson leaves the request standing, so a later run
        // can still open it; a popup that did open uses the request up.
        bool openLeft;  // openUpgradesPopup after the run
    };
    const std::vector<Case> cases = {
        {"asked for", false, true, false, true, false},
        {"asked for, skipped", true, true, false, false, true},
        {"not asked for, skipped", true, false, false, false, false},
        {"asked for while a lesson runs", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        screens->journal.clear();
        flags->openUpgradesPopupSkipNextTime = c.skip;
        flags->openUpgradesPopup = c.open;
        lessons->busy = c.lessonRuns;
        Finish(routine.TryOpenUpgrades());
        EXPECT_EQ(screens->journal == Notes{"upgrades"}, c.opened) << c.name;
        EXPECT_EQ(flags->openUpgradesPopup, c.openLeft) << c.name;
        // The skip is used up by the run even when no popup was asked for; otherwise it would hold
        // back some later, unrelated request.
        EXPECT_FALSE(flags->openUpgradesPopupSkipNextTime) << c.name;
        // The next run is not skipped any more.
        lessons->busy = false;
        screens->journal.clear();
        // Set again because the cases leave different values behind; from here they must all
        // behave alike and open the popup.
        flags->openUpgradesPopup = true;
        Finish(routine.TryOpenUpgrades());
        EXPECT_EQ(screens->journal, Notes{"upgrades"}) << c.name;
    }
}

TEST(AppRoutinesScopeTest, TheAppScopeHoldsOneChainWithTheFlagsItsRoutinesRead) {
    auto root = Platform::LifetimeScope::CreateRoot();
    auto scope = root->CreateChild([](Platform::ContainerBuilder& builder) {
        Core::AppLifetime::AppLifetimeScope::Install(builder);
        InstallAppRoutines(builder);
    });
    const auto app = scope->Resolve<Core::App>();
    AttachAppRoutines(*app, *scope);
    const auto chain = scope->Resolve<AppRoutinesImpl>();
    // Interface and implementation must resolve to the same object. Two chains would each have
    // their own busy state and could run at the same time.
    EXPECT_EQ(app->appRoutines, scope->Resolve<Core::AppModule::Routines::AppRoutines>());
    EXPECT_EQ(app->appRoutines.get(), chain.get());
    // Compares addresses, not values: the flags on the app record must be the very object the
    // chain uses, or a skip request set through the app would never reach the routines.
    EXPECT_EQ(app->routinesFlags.get(), &chain->routinesFlags());
    EXPECT_NE(chain->controllers().playerProgressCtl, nullptr);
    EXPECT_NE(chain->controllers().cascadeCtl, nullptr);
    // The child goes before the root it was created from.
    scope->Dispose();
    root->Dispose();
}

}  // namespace
