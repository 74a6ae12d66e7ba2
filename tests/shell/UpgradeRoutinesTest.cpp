// Delivered upgrades on the hotel view: activated, announced in one popup (not those the
// player watched arrive), shown in the hotel, the input and the HUD given back however
// the arrival ends; nothing at all while the UI queue is busy.
#include "RoutinesFixture.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/UpgradeReadyCtlImpl.h"
#include "ui/framework/tasks/SimpleUITask.h"

using namespace RoutinesTest;
using namespace Core::AppModule::Routines;
using Model::Director::Upgrades::UpgradeId;

namespace {

using Notes = std::vector<std::string>;

// Starts each test with two upgrades of hotel 1 due for delivery, and a routine whose popups are
// written to a journal instead of being drawn.
class UpgradeRoutinesTest : public RoutinesTestBase {
protected:
    void SetUp() override {
        RoutinesTestBase::SetUp();
        // Takes the first two upgrades in the container's order, so hotel 1 must have at least
        // two.
        auto& upgrades = Hotel(1).upgrades;
        auto at = upgrades.begin();
        first = at->first;
        second = (++at)->first;
        for (UpgradeId id : {first, second}) {
            // One second before the test clock's `now`, so both deliveries are already due when
            // the routine looks.
            upgrades.at(id).deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(now - 1));
        }
    }
    const Model::Players::SubStates::PlayerUpgrade& Record(UpgradeId id) { return Hotel(1).upgrades.at(id); }
    // Builds one upgrade's part of the popup's journal entry from the tier held at the time of the
    // call. Called after the run, it therefore expects the popup to name the new tier, not the old
    // one.
    std::string Row(UpgradeId id) { return " " + ToString(id) + " " + std::to_string(Record(id).tier); }

    // Members are initialised in the order they are declared, so `screens` has to stand before
    // `routine`, which takes it.
    std::shared_ptr<HeadlessRoutineScreens> screens = std::make_shared<HeadlessRoutineScreens>(appProxy);
    UpgradeReadyCtlImpl routine{appProxy, screens};
    UpgradeId first{}, second{};
};

TEST_F(UpgradeRoutinesTest, DeliveriesAreActivatedAnnouncedTogetherAndShownInTheHotel) {
    const int32_t tierBefore = Record(first).tier;
    // Skipping concerns the popup only: the second upgrade still gains its tier below, but is left
    // out of the journal entry.
    routine.SkipAutoDeliveryReadyPopup(second);  // watched in the upgrades popup
    Finish(routine.TryApplyUpgradesVisualTier(true));
    for (UpgradeId id : {first, second}) {
        EXPECT_EQ(Record(id).tier, tierBefore + 1);
        EXPECT_EQ(Record(id).visualTier, Record(id).tier);
        EXPECT_FALSE(Record(id).deliveryTime);
    }
    EXPECT_EQ(screens->journal, Notes{"upgradeReady" + Row(first)});
    // One animation serves both upgrades.
    EXPECT_EQ(main->journal, Notes{"upgrade animation"});
    // The skip is used up by the run, so a later delivery of the same upgrade is announced again.
    EXPECT_TRUE(routine.skippedReadyPopups().empty());
    EXPECT_FALSE(app.appFlags->disableHotelViewInput.Value());
    EXPECT_TRUE(app.appFlags->uiVisibleForUpgradeAnim.Value());

    // Nothing changed since: nothing shown again.
    screens->journal.clear();
    Finish(routine.TryApplyUpgradesVisualTier(true));
    EXPECT_TRUE(screens->journal.empty());
}

TEST_F(UpgradeRoutinesTest, ABusyQueueHoldsTheChainsDeliveryButNotTheOneAfterTheShop) {
    Core::UI::SimpleUITask::Done release;
    // The task ends only when its `done` is called. The test keeps that callback in `release`,
    // which holds the queue busy for as long as the test needs.
    main->queue.Enqueue(Core::UI::SimpleUITask::FromWork([&](Core::UI::SimpleUITask::Done done) { release = done; }));
    const int32_t tierBefore = Record(first).tier;
    Finish(routine.TryApplyUpgradesVisualTier(true));
    // The held delivery is left as it was, not lost: the call with false below still finds both
    // upgrades due and raises the tier by one.
    EXPECT_EQ(Record(first).tier, tierBefore);
    EXPECT_TRUE(screens->journal.empty());

    // After the shop the popup starts at once, beside the running task.
    Finish(routine.TryApplyUpgradesVisualTier(false));
    EXPECT_EQ(Record(first).tier, tierBefore + 1);
    EXPECT_EQ(screens->journal, Notes{"upgradeReady" + Row(first) + Row(second)});
    // Ends the held task before the locals its work refers to go out of scope.
    auto done = std::move(release);
    done();
}

TEST_F(UpgradeRoutinesTest, TheInputAndTheHudComeBackHoweverTheArrivalEnds) {
    struct Case {
        const char* name;
        bool inputWasDisabled;
        bool arrivalFails;
    };
    const std::vector<Case> cases = {
        {"arrival plays, input was on", false, false},
        {"arrival plays, input was off", true, false},
        {"arrival fails, input was on", false, true},
        {"arrival fails, input was off", true, true},
    };
    for (const Case& c : cases) {
        // Each case before this one has delivered the upgrades, so tiers and delivery times are
        // set back; otherwise the next run would have nothing to show.
        for (UpgradeId id : {first, second}) {
            auto& record = Hotel(1).upgrades.at(id);
            record.visualTier = record.minTier();
            record.tier = record.minTier();
            record.deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(now - 1));
        }
        bool hudAwayDuringArrival = false;
        // Runs in the middle of the arrival, the one moment when the HUD must be away and the
        // input off. The throw then makes the run end as faulted.
        main->onUpgradeAnimation = [&] {
            hudAwayDuringArrival =
                !app.appFlags->uiVisibleForUpgradeAnim.Value() && app.appFlags->disableHotelViewInput.Value();
            if (c.arrivalFails) throw std::runtime_error("the hotel scene went away");
        };
        app.appFlags->disableHotelViewInput.SetValue(c.inputWasDisabled);
        auto run = routine.TryApplyUpgradesVisualTier(true);
        // Pumped with a limit, so a run that never ends fails the test instead of hanging it. The
        // fault is then read from the task.
        pump.RunUntil([&] { return run.IsCompleted(); }, 100);
        ASSERT_TRUE(run.IsCompleted()) << c.name;
        EXPECT_EQ(run.IsFaulted(), c.arrivalFails) << c.name;
        EXPECT_TRUE(hudAwayDuringArrival) << c.name;
        // The input returns to its earlier value rather than simply to on: if it was disabled
        // before the run, it must still be disabled after it.
        EXPECT_EQ(app.appFlags->disableHotelViewInput.Value(), c.inputWasDisabled) << c.name;
        EXPECT_TRUE(app.appFlags->uiVisibleForUpgradeAnim.Value()) << c.name;
        // The tiers are recorded as shown before the arrival plays.
        EXPECT_EQ(Record(first).visualTier, Record(first).tier) << c.name;
    }
}

}  // namespace
