/*
 * Checks how the gold kitty controller turns a score into a state, a slider position and popups.
 * The fixture loads one event with goals 60 and 100, and the tests then set the player's score
 * items and either call UpdateState directly or run the routine that may open the popup. Popups
 * are noted by recording views, and their traces in the player's record are written by the
 * fixture's commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsFixture.h"
#include "events/goldkitty/GoldKittyCtlImpl.h"

using Core::AppModule::Happenings::GoldKitty::GoldKittyCtlImpl;
using Core::AppModule::Happenings::GoldKitty::State;
using Model::Players::PlayerItemId;

namespace EventsTest {
namespace {

class RecordingViews final : public Core::AppModule::Happenings::GoldKitty::GoldKittyViews {
public:
    bool hotelViewExists() const override { return true; }
    // The view tasks are returned already completed, which lets a routine pass end within the
    // call, without any frames.
    Platform::Task<void> PlayIconAction() override { return Platform::CompletedTask(); }
    Platform::Task<void> ShowPopup(bool automatic) override {
        shown.push_back(automatic ? "auto" : "user");
        return Platform::CompletedTask();
    }
    std::vector<std::string> shown;
};

class GoldKittyCtlTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Hotel 2, level 5 lies past the gold kitty's minimum of hotel 2, level 2, so the level
        // condition does not hold the event back.
        SetPosition(2, 5);
        // The reply has to be queued before LoadOnce, or the first request would be answered as
        // offline.
        replies = {Reply(200, File({Event(9, "goldKitty", 0, 10,
                                          R"(,"goldKitty":{"minValue":60,"maxValue":100,"scorePerLevel":10,)"
                                          R"("scorePerHardLevel":25,"productId":"qv.piggy_for_5"})")}))};
        LoadOnce();
        ctl = std::make_shared<GoldKittyCtlImpl>(appProxy, commands, views);
    }
    void Score(int32_t amount) { player->items.SetAmount(PlayerItemId::piggyScore5, amount); }
    // One pass of the routine chain.
    void Routine() {
        auto step = ctl->RunRoutineUpdate();
        ASSERT_TRUE(step.IsCompletedSuccessfully());
    }

    std::shared_ptr<RecordingViews> views = std::make_shared<RecordingViews>();
    std::shared_ptr<GoldKittyCtlImpl> ctl;
};

TEST_F(GoldKittyCtlTest, StatesFollowTheScore) {
    struct Case {
        int32_t score;
        State state;
        bool buyable;
    };
    // Both goals are inclusive: 60 is already minGoal and 100 already full, while 99 is not yet
    // full. The closing 0 checks the way back, as after the score is spent, and yields the "full
    // => accumulate" line.
    for (const Case& c : {Case{0, State::accumulate, false}, Case{50, State::accumulate, false}, Case{60, State::minGoal, true},
                          Case{99, State::minGoal, true}, Case{100, State::full, true}, Case{0, State::accumulate, false}}) {
        Score(c.score);
        ctl->UpdateState();
        EXPECT_EQ(ctl->state(), c.state) << c.score;
        EXPECT_EQ(ctl->canBeBought(), c.buyable) << c.score;
        EXPECT_TRUE(ctl->isIconBtnVisible());
    }
    EXPECT_EQ(ctl->scoreItem(), PlayerItemId::piggyScore5);
    EXPECT_EQ(ctl->maxGoal(), 100);
    EXPECT_EQ(ctl->productId(), "qv.piggy_for_5");
    EXPECT_TRUE(log.Contains("GoldKittyCtlImpl: Switched state inactive => accumulate"));
    EXPECT_TRUE(log.Contains("GoldKittyCtlImpl: Switched state full => accumulate"));

    // Over: inactive with the neutral values; the score items stay.
    Score(70);
    // The end itself, T0 + 10 days, still belongs to the event; one second later it is over.
    now = T0 + 10 * day + 1;
    ctl->UpdateState();
    EXPECT_EQ(ctl->state(), State::inactive);
    EXPECT_FALSE(ctl->isIconBtnVisible());
    EXPECT_FALSE(ctl->ah().has_value());
    EXPECT_EQ(ctl->maxGoal(), 0);
    // The neutral item is piggyScore3, so the current amount reads 0 although the player still
    // holds 70 of piggyScore5.
    EXPECT_EQ(ctl->scoreItem(), PlayerItemId::piggyScore3);
    EXPECT_EQ(ctl->currentScoreAmount(), 0);
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::piggyScore5), 70);
}

TEST(GoldKittySlider, TheMinimumGoalSitsAtSixTenths) {
    using Core::AppModule::Happenings::GoldKitty::GoldKittyCtl;
    struct Case {
        int32_t score, minGoal, maxGoal;
        double value;
    };
    // Scores up to the minimum goal share the first 0.6 of the slider and the rest share the last
    // 0.4: 80 between 60 and 100 gives 0.6 + 0.4 * 20 / 40 = 0.8. A score of 150 stops at 1, and
    // equal goals give 1 too.
    for (const Case& c : {Case{0, 60, 100, 0}, Case{30, 60, 100, 0.3}, Case{60, 60, 100, 0.6}, Case{80, 60, 100, 0.8},
                          Case{100, 60, 100, 1}, Case{150, 60, 100, 1}, Case{300, 300, 1000, 0.6}, Case{70, 60, 60, 1}})
        EXPECT_NEAR(GoldKittyCtl::SliderValue(c.score, c.minGoal, c.maxGoal), c.value, 1e-9) << c.score;
}

TEST_F(GoldKittyCtlTest, ThePopupOpensDailyAndOnEachNewBuyableState) {
    Routine();  // accumulate, first of the day
    Routine();  // nothing new today
    Score(60);
    Routine();  // buyable: opens although shown today
    Routine();
    Score(100);
    Routine();  // full: again
    EXPECT_EQ(views->shown, (std::vector<std::string>{"auto", "auto", "auto"}));
    // The third popup opened at score 100, so the full state is recorded as 3 for event 9.
    EXPECT_EQ(commands->calls.back(), "popup 9 3");

    // A restart the same day opens nothing; the next day it opens once.
    ctl = std::make_shared<GoldKittyCtlImpl>(appProxy, commands, views);
    views->shown.clear();
    // The new controller has no memory of its own, so the earlier showing must be known from
    // outside it, as PopupShown wrote it into the player's record.
    Routine();
    EXPECT_TRUE(views->shown.empty());
    now += day;
    Routine();
    Routine();
    EXPECT_EQ(views->shown, std::vector<std::string>{"auto"});
    ctl->OnIconBtnClick();
    EXPECT_EQ(views->shown.back(), "user");
}

}  // namespace
}  // namespace EventsTest
