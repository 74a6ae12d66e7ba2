// The play button's number: the level whose chapter progress is still to be shown
// until the switch after a win, the switch written where its clip has shrunk the old
// number, and a lesson's own number on every enabled pane while the lesson runs.
#include <gtest/gtest.h>

#include "HotelViewFixture.h"
#include "platform/ui/Text.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/hotelview/StartLevelPane.h"

using View::Components::StartLevelPane;

namespace {

class StartLevelPaneTest : public HotelViewTest {
protected:
    void TearDown() override {
        StartLevelPane::SetTutorialLevelNum(std::nullopt, false, false);
        HotelViewTest::TearDown();
    }
    StartLevelPane& Pane() {
        return *Make<View::Screen::HotelViewScreen>("Screen/HotelViewScreen").startLevelPane.Get();
    }
};

TEST_F(StartLevelPaneTest, APendingChapterStepKeepsTheOldNumberUntilTheSwitchWritesTheNewOneMidway) {
    auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
    hotel.level = 5;
    hotel.chapterLevel = 4;
    StartLevelPane& pane = Pane();
    pane.Init(*app);
    EXPECT_EQ(pane.normalLevelTxt->text, "4");

    auto switched = pane.PlayNextLevelAnim();
    pump.Advance(0.1f);
    EXPECT_EQ(pane.normalLevelTxt->text, "4");
    pump.Advance(0.2f);
    EXPECT_EQ(pane.normalLevelTxt->text, "5");
    EXPECT_FALSE(switched.IsCompleted());
    pump.Advance(0.3f);
    EXPECT_TRUE(switched.IsCompleted());
}

TEST_F(StartLevelPaneTest, ALessonsNumberShowsOnEveryEnabledPaneOnlyWhileTheLessonRuns) {
    bool lessonRunning = true;
    View::Screen::HudHooks hooks;
    hooks.isLessonRunning = [&] { return lessonRunning; };
    View::Screen::HudHooks::Install(hooks);
    StartLevelPane& first = Pane();
    StartLevelPane& second = Pane();
    first.Init(*app);
    second.Init(*app);

    StartLevelPane::SetTutorialLevelNum(3, false, true);
    EXPECT_EQ(first.shownLevel(), 3);
    EXPECT_EQ(second.shownLevel(), 3);
    EXPECT_TRUE(first.PlayNextLevelAnim().IsCompleted());  // the lesson drives the number

    lessonRunning = false;
    first.SetCurrentLevelNum();
    EXPECT_EQ(first.shownLevel(), 1);
}

}  // namespace
