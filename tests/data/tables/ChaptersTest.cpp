/*
 * Runs chapter lookups, bar progress, transitions and step rewards against small chapter tables
 * held as text. The fixture puts the table of hotel 1 into the files map before each test, and the
 * lookups under test read it from there by hotel number. A chapter covers the levels after the
 * previous chapter's end up to its own last gift, and its steps are the gift rows. Transitions
 * build on both the chapter lookup and the progress calculation, so a change in either shows up
 * there too.
 */
#include "TablesFixture.h"
#include "data/tables/Chapters.h"

using namespace Model::GameData;
using Model::Players::PlayerItemId;

namespace {

class ChaptersTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Chapter 1: gifts at 3, 6 and 10; chapter 2: gifts at 14 and 20. Columns in their own order.
        files["chapters01.csv"] =
            "level,chapterId,gem,unlimitedLives,superBloom,confetti,speedBooster,timeBooster,moneyBooster,"
            "speedBoosterToken,timeBoosterToken,moneyBoosterToken\n"
            "3,1,5,0,0,0,0,0,0,0,0,0\n"
            "6,1,0,0,0,2,0,0,0,0,0,0\n"
            "10,1,10,30,0,0,0,0,0,0,4,0\n"
            "14,2,0,0,1,0,0,0,0,0,0,0\n"
            "20,2,x,0,0,0,0,0,0,-1,0,3\n";
    }
};

TEST_F(ChaptersTest, ChaptersFollowEachOtherAndRepeatTheLastPastTheTable) {
    auto first = Chapters::GetChapterByLevel(1, 1);
    EXPECT_EQ(first->chapterId, 1);
    EXPECT_EQ(first->beginLevel, 1);
    EXPECT_EQ(first->endLevel, 10);
    EXPECT_EQ(Chapters::GetChapterByLevel(1, 11)->chapterId, 2);
    EXPECT_EQ(Chapters::GetChapterByLevel(1, 20)->endLevel, 20);

    // Chapter 2 spans 11 to 20, so each repeat moves it on by 10 levels. Level 25 falls in 21 to
    // 30 as chapter 3, and the gift of level 14 moves to 24. The copied steps carry the new
    // chapter number too.
    auto third = Chapters::GetChapterByLevel(1, 25);
    EXPECT_EQ(third->chapterId, 3);
    EXPECT_TRUE(third->isVirtualChapter);
    EXPECT_EQ(third->beginLevel, 21);
    EXPECT_EQ(third->endLevel, 30);
    ASSERT_EQ(third->steps.size(), 2u);
    EXPECT_EQ(third->steps[0].level, 24);
    EXPECT_EQ(third->steps[0].superBloom, 1);
    EXPECT_EQ(third->steps[1].chapterId, 3);

    auto fifth = Chapters::GetChapterByLevel(1, 45);
    EXPECT_EQ(fifth->chapterId, 5);
    EXPECT_EQ(fifth->beginLevel, 41);
    EXPECT_EQ(fifth->endLevel, 50);
    // This compares pointers: lookup by id and by level must give the same chapter object, even
    // for a virtual chapter.
    EXPECT_EQ(Chapters::GetChapterById(1, 5), fifth);
    EXPECT_THROW_MESSAGE(Chapters::GetChapterByLevel(1, -1), Core::Utils::ArgumentError, "Invalid levelNum: -1");
}

TEST_F(ChaptersTest, ProgressOfTheBar) {
    auto chapter = Chapters::GetChapterById(1, 1);
    struct Case {
        int level;
        float progress;
        int openedGifts;
    };
    // Progress is the level over the chapter's 10 levels, capped at 1. A gift opens on its own
    // level: at 5 only the gift of 3 is open, at 6 the second is as well.
    const Case cases[] = {{0, 0.0f, 0}, {2, 0.2f, 0}, {5, 0.5f, 1}, {6, 0.6f, 2}, {10, 1.0f, 3}, {12, 1.0f, 3}};
    for (const auto& c : cases) {
        auto state = chapter->EvalProgressState(c.level);
        EXPECT_FLOAT_EQ(state.progress, c.progress) << "level " << c.level;
        EXPECT_EQ(state.openedGifts, c.openedGifts) << "level " << c.level;
    }
}

TEST_F(ChaptersTest, TransitionAfterTheLastLevelOfAChapter) {
    // Level 11 is the one to play next, so level 10 was just finished. The bar moves from 9 of 10
    // levels to 10 of 10, which opens the third gift and leads into chapter 2.
    auto transition = Chapters::GetTransition(true, 1, 11);
    EXPECT_EQ(transition.currentChapter->chapterId, 1);
    EXPECT_FLOAT_EQ(transition.currentStep.progress, 0.9f);
    EXPECT_EQ(transition.currentStep.openedGifts, 2);
    EXPECT_FLOAT_EQ(transition.nextStep.progress, 1.0f);
    EXPECT_EQ(transition.nextStep.openedGifts, 3);
    EXPECT_EQ(transition.nextChapter->chapterId, 2);
    EXPECT_FLOAT_EQ(transition.nextChapterStep.progress, 0.0f);
    EXPECT_EQ(transition.nextChapterStep.openedGifts, 0);
    EXPECT_TRUE(transition.needReward());
    EXPECT_TRUE(transition.chapterIdChanged());
    EXPECT_TRUE(transition.isFinalStep());
    auto rewards = transition.GetRewards();
    ASSERT_EQ(rewards.size(), 3u);
    // Rewards come in a fixed order, not in column order: unlimitedLives precedes gem although the
    // table lists gem first.
    EXPECT_EQ(rewards[0], Model::Rewards::Reward(PlayerItemId::unlimitedLives, 30));
    EXPECT_EQ(rewards[1], Model::Rewards::Reward(PlayerItemId::gem, 10));
    EXPECT_EQ(rewards[2], Model::Rewards::Reward(PlayerItemId::timeBoosterToken, 4));

    // With false as the first argument both steps are the same, so no gift opens and no reward is
    // due.
    auto caughtUp = Chapters::GetTransition(false, 1, 5);
    EXPECT_EQ(caughtUp.currentChapter, caughtUp.nextChapter);
    EXPECT_EQ(caughtUp.currentStep.openedGifts, caughtUp.nextStep.openedGifts);
    EXPECT_FALSE(caughtUp.needReward());
}

TEST_F(ChaptersTest, StepsGiveOnlyPositiveCounts) {
    auto last = Chapters::GetChapterById(1, 2)->steps.back();
    // The gem cell holds "x", which reads as 0 and doesn't fail the load. The -1 of
    // speedBoosterToken is left out of the rewards just like a zero.
    EXPECT_EQ(last.gem, 0);
    auto rewards = last.GetRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], Model::Rewards::Reward(PlayerItemId::moneyBoosterToken, 3));
}

TEST_F(ChaptersTest, TablesThatCannotMakeChapters) {
    files["chapters02.csv"] = "chapterId,level,gem\n1,3,5\n";
    EXPECT_THROW_MESSAGE(Chapters::GetHotelChapters(2), Core::Utils::InvalidOperationError,
                         "No column \"unlimitedLives\" in file chapters02.csv");
    files["chapters03.csv"] =
        "chapterId,level,unlimitedLives,gem,superBloom,confetti,speedBooster,timeBooster,moneyBooster,"
        "speedBoosterToken,timeBoosterToken,moneyBoosterToken\n";
    // All columns are present but there are no rows, and a hotel without a single chapter is an
    // error.
    EXPECT_THROW(Chapters::GetHotelChapters(3), Core::Utils::InvalidOperationError);
}

}  // namespace
