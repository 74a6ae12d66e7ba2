// The show stage on hotel 4: its requests one after another (each a bubble over the
// stage), the price of an
// opening, the final show, a request that runs out, and an opening that comes at
// or after the request's fail tick, which is refused.

#include <gtest/gtest.h>

#include <set>

#include "GuestFixture.h"
#include "TriggerRecorder.h"
#include "foundation/events/EventsLevel.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/stations/ShowCtl.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/ui/timers/OrderTimer.h"

using Model::Director::EntityId;
using Model::Director::GuestTimer;
using Model::Director::GuestTimerState;
using Model::Game::Entities::EntityPreInteractResult;
using Model::Game::Entities::ShowCtl;
using Model::Game::Entities::ShowState;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

class ShowStageTest : public GuestLevelTest {
protected:
    ShowStageTest() {
        hotelId = 4;
        levelNum = 57;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 1500;
        meta->likesValue = true;
    }
    // A level without guests whose stage asks for three shows.
    void StartThreeShows() {
        StartGuests({GuestPlanOf(1, 20000)});
        Action(9);   // three shows
        Action(11);  // start asking
    }
    static void Action(int32_t id) {
        Model::GameEvents::Events::TutorialActionEvent::Fire(static_cast<Core::AppModule::Tutorial::TutorialActionId>(id));
    }
    ShowCtl& show() { return dynamic_cast<ShowCtl&>(game->GetEntity(EntityId::rpShow)); }
    int32_t price() const { return game->cs->GetCoinsForUpgrade(Model::Director::Upgrades::UpgradeId::rpShow); }
    // Zidudi answers the stage's request.
    void TapStage() {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::EntityClickedEvent>::Fire(
            Model::GameEvents::Events::EntityClickedEvent(Platform::Ref<Model::Game::Entities::EntityCtl>(&show())));
    }
    bool RunUntilState(ShowState state, int maxFrames = 3000) {
        return RunUntil([&] { return show().state == state; }, maxFrames);
    }
};

}  // namespace

TEST_F(ShowStageTest, ShowsFollowOneAnotherPricedByTheRequestsTimerUpToTheFinalShow) {
    TriggerRecorder triggers;
    StartThreeShows();
    ShowCtl& stage = show();
    ASSERT_EQ(stage.state, ShowState::waitForZidudi);
    EXPECT_EQ(stage.remainingShows, 2);
    ASSERT_TRUE(stage.obj->zidudiOrder);
    EXPECT_EQ(stage.obj->zidudiOrder->timer.durations, game->cs->timings().show());
    EXPECT_EQ(triggers.Count(LevelTriggerIds::showOrderCreated), 1);
    std::vector<int32_t> shows{stage.showNum};
    // The request is drawn over the stage: a bubble with its patience ring and the
    // hotel's picture of the show asked for.
    const View::SceneUI::Orders::GuestZidudiOrder& bubble = *stage.obj->zidudiOrder;
    EXPECT_EQ(bubble.transform().parent(), stage.obj->orderPoint.Get());
    EXPECT_TRUE(bubble.gameObject().activeInHierarchy());
    EXPECT_EQ(bubble.orderSprite->sprite, game->hotel->miscSprites->GetSprite("show" + std::to_string(stage.showNum)));
    EXPECT_TRUE(bubble.orderTimer->gameObject().activeInHierarchy());
    ASSERT_TRUE(RunToTick(game->ticks() + 5));  // it has grown to its size
    const Platform::Vector3 likeFrom = bubble.likePos->position(), coinsFrom = bubble.coinsPos->position();
    const size_t shownBefore = main.shownIndicators.size();

    // Answered green: the show's price and a like, which fly from the bubble.
    int32_t coins = game->values.coins;
    TapStage();
    ASSERT_TRUE(RunUntilState(ShowState::active));
    EXPECT_EQ(game->values.coins - coins, price());
    EXPECT_EQ(game->values.likes, 1);
    ASSERT_EQ(main.shownIndicators.size(), shownBefore + 2);
    EXPECT_EQ(main.shownIndicators[shownBefore].kind, Model::Game::FlyIndicatorKind::like);
    EXPECT_EQ(main.shownIndicatorsFrom[shownBefore], likeFrom);
    EXPECT_EQ(main.shownIndicators[shownBefore + 1].kind, Model::Game::FlyIndicatorKind::coins);
    EXPECT_EQ(main.shownIndicatorsFrom[shownBefore + 1], coinsFrom);
    EXPECT_NE(likeFrom, stage.obj->transform().position());
    EXPECT_FALSE(stage.obj->zidudiOrder);
    EXPECT_EQ(stage.obj->showNum, shows[0]);
    EXPECT_TRUE(stage.obj->working);
    const auto duration = game->cs->timings().showDuration();
    EXPECT_GE(stage.nextActionTime - game->ticks(), duration.min - 1);
    EXPECT_LE(stage.nextActionTime - game->ticks(), duration.max);
    ASSERT_TRUE(RunUntil([&] { return triggers.Count(LevelTriggerIds::zidudiInteractShow) == 1; }));

    // The next request after the show and the audience's applause; answered yellow:
    // the same price without a like.
    ASSERT_TRUE(RunUntilState(ShowState::waitForZidudi));
    EXPECT_EQ(stage.obj->applause, 1);
    EXPECT_FALSE(stage.obj->working);
    shows.push_back(stage.showNum);
    ASSERT_TRUE(RunUntil([&] { return stage.timer->GetState(game->ticks()) == GuestTimerState::yellow; }));
    coins = game->values.coins;
    TapStage();
    ASSERT_TRUE(RunUntilState(ShowState::active));
    EXPECT_EQ(game->values.coins - coins, price());
    EXPECT_EQ(game->values.likes, 1);

    // The last one is the final show: it lasts a tick, and the stage is done.
    ASSERT_TRUE(RunUntilState(ShowState::waitForZidudi));
    shows.push_back(stage.showNum);
    EXPECT_EQ(shows[2], stage.obj->finalShowNum);
    EXPECT_EQ(triggers.Of(LevelTriggerIds::achievementFinalShow).size(), 1u);
    EXPECT_EQ(triggers.Count(LevelTriggerIds::finalShow), 1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_GE(shows[i], 1);
        EXPECT_LE(shows[i], stage.obj->maxShowNum);
    }
    EXPECT_NE(shows[1], shows[0]);
    coins = game->values.coins;
    TapStage();
    ASSERT_TRUE(RunUntilState(ShowState::starting));
    // Zidudi's opening takes a second; the show itself a tick.
    ASSERT_TRUE(RunUntilState(ShowState::finished, 13));
    EXPECT_EQ(game->values.coins - coins, price());
    EXPECT_EQ(stage.obj->applause, 3);
    EXPECT_EQ(game->values.noExpireFails, 0);
}

TEST_F(ShowStageTest, ARequestLeftUnansweredFailsOnceAndTheStageAsksAgainAfterItsPause) {
    StartThreeShows();
    ShowCtl& stage = show();
    const int32_t failTime = stage.timer->failTime;
    ASSERT_TRUE(RunUntilState(ShowState::failed));
    EXPECT_EQ(game->ticks(), failTime);
    EXPECT_EQ(game->values.noExpireFails, 1);
    EXPECT_TRUE(stage.obj->loseReasonHighlight);
    EXPECT_FALSE(stage.obj->zidudiOrder);
    EXPECT_EQ(stage.nextActionTime, failTime + game->cs->timings().failShowRestartCooldown());
    ASSERT_TRUE(RunToTick(stage.nextActionTime - 1));
    EXPECT_EQ(stage.state, ShowState::failed);
    ASSERT_TRUE(RunUntilState(ShowState::waitForZidudi));
    EXPECT_EQ(game->ticks(), stage.nextActionTime);
    stage.ApplySecondChance();
    EXPECT_FALSE(stage.obj->loseReasonHighlight);

    // With no show left the stage ends when this request runs out.
    Action(10);  // the plan's count: none without a plan of its own
    ASSERT_TRUE(RunUntilState(ShowState::finished));
    EXPECT_EQ(game->values.noExpireFails, 2);
}

// A level lost by the stage's failed request gets its second chance: the stage's
// lose-reason mark goes, and a request still waiting gets back the bubble that a
// reset of the view took.
TEST_F(ShowStageTest, ASecondChanceClearsTheStagesLoseReasonAndRestoresAWaitingBubble) {
    meta->noExpireValue = true;
    main.secondChance = Model::Game::HeadlessLevelMain::SecondChance::accept;
    StartThreeShows();
    ShowCtl& stage = show();
    ASSERT_TRUE(RunUntilState(ShowState::failed));
    ASSERT_EQ(game->state(), Model::Game::GameState::losing);
    EXPECT_TRUE(stage.obj->loseReasonHighlight);
    pump.Frames(1);
    ASSERT_EQ(game->state(), Model::Game::GameState::playing);
    EXPECT_FALSE(stage.obj->loseReasonHighlight);

    ASSERT_TRUE(RunUntilState(ShowState::waitForZidudi));
    stage.obj->ResetState();
    ASSERT_FALSE(stage.obj->zidudiOrder);
    game->time.levelTimeLeft = 0.05f;
    pump.Frames(1);
    ASSERT_EQ(game->state(), Model::Game::GameState::losing);
    pump.Frames(1);
    ASSERT_EQ(game->state(), Model::Game::GameState::playing);
    ASSERT_TRUE(stage.obj->zidudiOrder);
    EXPECT_EQ(stage.obj->zidudiOrder->timer, *stage.timer);
}

// The request's timer still reads red on its fail tick, while the stage counts the
// request as failed on that same tick: an opening then is not paid, and the
// failure is counted once.
TEST_F(ShowStageTest, AnOpeningOnOrAfterTheFailTickNotNoticedYetIsPricedAsRed) {
    struct Case {
        int32_t ticksToFail;
        bool green;
    } cases[] = {{500, true}, {1, false}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksToFail);
        StartThreeShows();
        ShowCtl& stage = show();
        const auto durations = stage.timer->durations;
        const int32_t total = durations.green + durations.yellow + durations.red;
        stage.timer = GuestTimer(game->ticks() - total + c.ticksToFail, durations);
        const int32_t coins = game->values.coins;
        const int32_t likes = game->values.likes;
        EXPECT_EQ(stage.PreInteract(), EntityPreInteractResult::custom);
        stage.CustomInteract().Forget(Platform::CancelReport::ignore);
        EXPECT_EQ(game->values.coins - coins, price());
        EXPECT_EQ(game->values.likes - likes, c.green && game->levelMeta->likesEnabled() ? 1 : 0);
        EXPECT_EQ(stage.state, ShowState::starting);
        pump.Frames(2);
        EXPECT_EQ(game->values.noExpireFails, 0);
        EXPECT_EQ(stage.state, ShowState::starting);
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
    }
}

TEST_F(ShowStageTest, ConfettiRenewsAWaitingRequestAndAFixedTimerStateNeverRunsOut) {
    StartThreeShows();
    ShowCtl& stage = show();
    ASSERT_TRUE(RunToTick(game->ticks() + 50));
    game->boosters.ConfettiAction(false);
    EXPECT_EQ(stage.timer->startTime, game->ticks());
    EXPECT_EQ(stage.obj->zidudiOrder->timer, *stage.timer);

    game->guests.infiniteState = GuestTimerState::yellow;
    ASSERT_TRUE(RunToTick(stage.timer->failTime + 20));
    EXPECT_EQ(stage.state, ShowState::waitForZidudi);
    TapStage();
    ASSERT_TRUE(RunUntilState(ShowState::active));
    EXPECT_EQ(game->values.likes, 0);  // priced as the fixed state
    EXPECT_EQ(game->values.noExpireFails, 0);

    // Zidudi at the stage while the show plays: her can't-do, nothing is counted.
    const int32_t coins = game->values.coins;
    EXPECT_EQ(stage.PreInteract(), EntityPreInteractResult::notProducedYet);
    TapStage();
    ASSERT_TRUE(RunUntil([&] { return game->zidudi->obj->cantDo; }));
    EXPECT_EQ(game->values.coins, coins);
}
