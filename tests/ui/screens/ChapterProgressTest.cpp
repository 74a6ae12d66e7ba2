// The chapter bar: which slots a chapter uses, the width of each step's segment, the
// gifts' levels and opened marks, the hotel's check mark past the next hotel's unlock
// level, and the switch to the next chapter after its last gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelViewFixture.h"
#include "data/tables/Chapter.h"
#include "data/tables/Chapters.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/hotelview/ChapterGiftIcon.h"
#include "ui/screens/hotelview/ChapterProgressPane.h"

using Model::GameData::Chapter;
using Model::GameData::ChapterStep;
using Model::GameData::ChapterTransition;
using View::Components::ChapterProgressPane;

namespace {

// Feeds the chapter bar hand-made transitions, so the expected slots, widths and marks follow from
// small numbers instead of the game's tables. A test stores a ChapterTransition in routines before
// Init; the pane draws its current step, plays towards the next step with PlayNextLevelAnimation
// and settles with PlayNextLevelPostAnimation, in that order. A step pairs the bar's fill with the
// number of gifts opened. The bar has five slots and fills them from the right, so a gift's slot
// is its index plus iconsOffset.
std::shared_ptr<const Chapter> MakeChapter(int32_t id, int32_t beginLevel, const std::vector<int32_t>& stepLevels) {
    std::vector<ChapterStep> steps;
    for (int32_t level : stepLevels) steps.push_back(ChapterStep{id, level});
    return std::make_shared<const Chapter>(id, std::move(steps), beginLevel, false);
}

class ChapterProgressTest : public HotelViewTest {
protected:
    // Makes a new screen on each call and returns its bar before Init, so the transition has to be
    // in place by the time the caller runs Init.
    ChapterProgressPane& Bar() {
        auto& screen = Make<View::Screen::HotelViewScreen>("Screen/HotelViewScreen");
        return *screen.chapterProgressPane.Get();
    }
};

TEST_F(ChapterProgressTest, AChapterUsesTheRightmostSlotsWithSegmentsAsWideAsItsStepsLevels) {
    struct Case {
        const char* what;
        int32_t beginLevel;
        std::vector<int32_t> steps;
        int32_t openedGifts;
        int32_t levelForNextHotel;
        std::vector<bool> placeholders;
        std::vector<float> widths;  // of the used slots, left to right
        std::vector<bool> checks;   // of the used slots
        bool hotelCheck;
    };
    // A width is the number of levels in the step. The first counts from beginLevel inclusive: 10
    // to 12 gives 12 - 10 + 1 = 3, then 15 - 12 = 3 and 20 - 15 = 5. The hotel's check separates
    // the last two rows: with the unlock at level 30, a chapter beginning at 21 has none and one
    // beginning at 31 has it.
    const std::vector<Case> cases = {
        {"three steps on five slots", 10, {12, 15, 20}, 1, 30, {false, false, true, true, true}, {3, 3, 5},
         {true, false, false}, false},
        {"every slot", 1, {2, 4, 6, 8, 10}, 0, 30, {true, true, true, true, true}, {2, 2, 2, 2, 2},
         {false, false, false, false, false}, false},
        {"one long step, opened", 21, {30}, 1, 30, {false, false, false, false, true}, {10}, {true}, false},
        {"a chapter past the next hotel's unlock", 31, {35, 40}, 2, 30, {false, false, false, true, true}, {5, 5},
         {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->progress.hotels.GetCurrentPlayerHotel().levelForNextHotel = c.levelForNextHotel;
        ChapterTransition t;
        // The same chapter and the same step on both sides describe a bar at rest, with no switch
        // ahead.
        t.currentChapter = t.nextChapter = MakeChapter(7, c.beginLevel, c.steps);
        t.currentStep = {0.25f, c.openedGifts};
        t.nextStep = t.currentStep;
        routines->transition = t;

        ChapterProgressPane& bar = Bar();
        bar.Init(*app);

        const int32_t used = static_cast<int32_t>(c.steps.size());
        EXPECT_EQ(bar.giftCount(), used);
        EXPECT_EQ(bar.iconsOffset(), 5 - used);
        for (size_t k = 0; k < c.placeholders.size(); ++k)
            EXPECT_EQ(bar.giftPlaceholders[k]->activeSelf(), c.placeholders[k]) << "slot " << k;
        for (int32_t i = 0; i < used; ++i) {
            // Three steps give an offset of 5 - 3 = 2, so step 0 is found in slot 2 and step 2 in
            // slot 4.
            const size_t slot = static_cast<size_t>(bar.iconsOffset() + i);
            EXPECT_FLOAT_EQ(bar.elements[slot]->flexibleWidth, c.widths[static_cast<size_t>(i)]) << "step " << i;
            EXPECT_EQ(bar.giftIcons[slot]->level(), c.steps[static_cast<size_t>(i)]) << "step " << i;
            EXPECT_EQ(bar.giftIcons[slot]->chekIconVisible(), c.checks[static_cast<size_t>(i)]) << "step " << i;
            EXPECT_EQ(bar.giftIcons[slot]->checkIcon->activeSelf(), c.checks[static_cast<size_t>(i)]) << "step " << i;
        }
        EXPECT_FLOAT_EQ(bar.progressSlider->value(), 0.25f);
        EXPECT_EQ(bar.hotelCheckIcon->activeSelf(), c.hotelCheck);
        // The check mark takes the place of the chapter number, whose text is set all the same.
        EXPECT_EQ(bar.chapterNumTxt->gameObject().activeSelf(), !c.hotelCheck);
        EXPECT_EQ(bar.chapterNumTxt->text, "7");
    }
}

TEST_F(ChapterProgressTest, WithoutARoutineTheBarDrawsTheHotelsOwnChapterFromTheTables) {
    // With no routine to supply a transition, the pane has to look one up from the hotel's id and
    // level.
    app->appRoutines.reset();
    auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
    ChapterProgressPane& bar = Bar();
    bar.Init(*app);
    // The expectation is taken from the tables with the same hotel, so edits to the chapter data
    // do not break the test.
    const ChapterTransition expected = Model::GameData::Chapters::GetTransition(false, hotel.id, hotel.level);
    EXPECT_EQ(bar.giftCount(), static_cast<int32_t>(expected.currentChapter->steps.size()));
    EXPECT_EQ(bar.chapterNumTxt->text, std::to_string(expected.currentChapter->chapterId));
}

TEST_F(ChapterProgressTest, AfterTheLastGiftTheBarSwitchesToTheNextChapterAndItsNumberGrowsAndChangesHalfwayIn) {
    ChapterTransition t;
    t.currentChapter = MakeChapter(1, 1, {3, 6, 10});
    t.currentStep = {0.8f, 2};
    t.nextStep = {1.0f, 3};
    // A next chapter different from the current one is what makes the bar switch after the third
    // gift of three.
    t.nextChapter = MakeChapter(2, 11, {14, 18});
    t.nextChapterStep = {0.0f, 0};
    routines->transition = t;
    ChapterProgressPane& bar = Bar();
    bar.Init(*app);

    auto step = bar.PlayNextLevelAnimation();
    pump.Advance(0.3f);
    EXPECT_GT(bar.progressSlider->value(), 0.8f);
    EXPECT_LT(bar.progressSlider->value(), 1.0f);
    pump.RunUntil([&] { return step.IsCompleted(); }, 200);
    EXPECT_FLOAT_EQ(bar.progressSlider->value(), 1.0f);
    // The opened marks change only when the bar is settled.
    EXPECT_FALSE(bar.giftIcons[4]->chekIconVisible());

    auto post = bar.PlayNextLevelPostAnimation();
    // Gifts and slider belong to the new chapter as soon as the call returns; the number alone
    // waits for its animation.
    EXPECT_EQ(bar.giftCount(), 2);
    EXPECT_FLOAT_EQ(bar.progressSlider->value(), 0.0f);
    EXPECT_EQ(bar.chapterNumTxt->text, "1");
    Platform::Transform& number = bar.chapterNumTxt->transform();
    // The times add up from the call: at 0.45 the number still reads 1, at 0.55 it reads 2, at
    // 0.61 it is near its largest, and at 1.01 it is back to normal size.
    pump.Advance(0.45f);
    EXPECT_EQ(bar.chapterNumTxt->text, "1");
    EXPECT_GT(number.localScale().x, 1.5f);
    pump.Advance(0.1f);
    EXPECT_EQ(bar.chapterNumTxt->text, "2");
    pump.Advance(0.06f);
    EXPECT_GT(number.localScale().x, 2.7f);  // at its largest, three times its size
    pump.Advance(0.4f);
    EXPECT_NEAR(number.localScale().x, 1.0f, 0.01f);
    EXPECT_FALSE(post.IsCompleted());  // half a second more
    pump.RunUntil([&] { return post.IsCompleted(); }, 100);
    EXPECT_TRUE(post.IsCompleted());
}

TEST_F(ChapterProgressTest, TheStepWaitsForTheOpeningOfTheGiftItReaches) {
    ChapterTransition t;
    t.currentChapter = t.nextChapter = MakeChapter(1, 1, {3, 6, 10});
    t.currentStep = {0.2f, 0};
    // The opened count goes from 0 to 1, so this step includes a gift's opening besides the slide
    // from 0.2 to 0.3.
    t.nextStep = {0.3f, 1};
    routines->transition = t;
    ChapterProgressPane& bar = Bar();
    bar.Init(*app);
    auto step = bar.PlayNextLevelAnimation();
    pump.Advance(0.7f);  // the slider is there; the first gift is opening
    EXPECT_FALSE(step.IsCompleted());
    pump.RunUntil([&] { return step.IsCompleted(); }, 200);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_FALSE(bar.giftIcons[2]->chekIconVisible());  // marked when the bar settles
    auto post = bar.PlayNextLevelPostAnimation();
    // The chapter stays the same, so there is no number to animate and the task is complete on
    // return, with no frame run.
    EXPECT_TRUE(post.IsCompleted());
    // Three gifts start at slot 2, so slot 2 is the opened first gift and slot 3 the second, which
    // is still closed.
    EXPECT_TRUE(bar.giftIcons[2]->chekIconVisible());
    EXPECT_FALSE(bar.giftIcons[3]->chekIconVisible());
}

}  // namespace
