// The achievement book over a real player, command module and achievements module: the
// tiles' looks by an achievement's state, the order when the book opens, the collect of
// a stage (and the input gate it holds), the inspect, the tutorial's collect, and the
// stage banner's own close.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "data/tables/AchievementMeta.h"
#include "data/tables/AchievementStageMeta.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "services/achievements/AchievementsModule.h"
#include "services/analytics/ClickContext.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/achievements/AchievementNotification.h"
#include "ui/popups/achievements/AchievementPopups.h"
#include "ui/popups/achievements/AchievementTileGridAdapter.h"
#include "ui/screens/fly/FlyHub.h"

using namespace View::Popups::AchievementBook;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Model::AchievementsModel::AchievementId;
using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerAchievement;

namespace {

// Drives the achievement book and the stage banner through the same objects the game uses, with an
// analytics recorder in place of the real one. Tests that open the book first write the player's
// records with Put, then call OpenBook, press buttons or fire events, pump frames, and read the
// outcome from the tiles, the player's amounts and the input gate. Put has to come before OpenBook
// because the order of the entries is settled at opening. SetUp picks the achievements to work on
// from the module's own list, so no ids are fixed here.
class AchievementBookTest : public LevelPopupsTest {
protected:
    // Keeps just the inspect clicks that carry a context and drops the rest, so a test can demand
    // exactly one entry without counting unrelated buttons. Rewards are ignored here; tests read
    // them from the player's amounts.
    struct Clicks final : Core::Managers::Analytics::StatsModule {
        void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {}
        void OnClick(Core::Managers::Analytics::ButtonId button,
                     const std::optional<Core::Managers::Analytics::ClickContext>& context, int32_t) override {
            // The context arrives by reference, so a copy is stored for reading after the call.
            if (button == Core::Managers::Analytics::ButtonId::achievementsPlay && context) inspected.push_back(*context);
        }
        std::vector<Core::Managers::Analytics::ClickContext> inspected;
    };

    // The module reaches the app through a proxy built on the fixture's own app, and its commands
    // are the fixture's too, so a collect changes the same player that Record and Amount read.
    void SetUp() override {
        LevelPopupsTest::SetUp();
        clicks = std::make_shared<Clicks>();
        app.stats = clicks;
        auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
        app.achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(
            proxy, std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app.commands));
        // The gates are static and shared by all tests in the process; they are cleared here and
        // again in TearDown so that one test's gate can't decide another's result.
        Interacts::Clear();
        // Everything visible from the start, in the module's order.
        for (auto* a : app.achievementModule->GetVisualAchievements()) {
            listed.push_back(a->id);
            // The first match is kept. Stage 1 must pay gems because the collect test measures its
            // reward by the gem amount. If the tables hold no such achievement the optional stays
            // empty, and the tests that need it stop at their ASSERT.
            if (!threeStage && a->achievementMeta->stagesCount() == 3 &&
                a->achievementMeta->Get(1).reward.itemId == PlayerItemId::gem)
                threeStage = a->id;
            if (!singleStage && a->achievementMeta->stagesCount() == 1) singleStage = a->id;
        }
    }
    // Books left open are closed and given frames to go while the app still stands; the gates are
    // cleared after that, and the base fixture is taken down last.
    void TearDown() override {
        for (auto* popup : Open<AchievementBookPopup>()) popup->CloseRaw();
        pump.Frames(5);
        Interacts::Clear();
        LevelPopupsTest::TearDown();
    }

    // Gives the live record, so writing to it changes the player directly. The id must have a
    // record, since the pointer is dereferenced at once.
    PlayerAchievement& Record(AchievementId id) { return *player().achievements.GetPlayerAchievement(id); }
    // At that stage (past the last: every stage done) with that share of its goal.
    void Put(AchievementId id, int32_t stage, double share) {
        PlayerAchievement& a = Record(id);
        // The stage goes in first because the goal read two lines below belongs to the stage just
        // set.
        a.stage = stage;
        a.progress = 0;
        // The cast cuts the fraction: a goal of 25 at 0.5 gives 12, while a share of 1.0 gives the
        // goal itself. A goal under 10 at 0.1 would give 0, the same as an untouched achievement.
        a.progress = static_cast<int32_t>(a.nextGoal() * share);
    }
    AchievementBookPopup& OpenBook() {
        AchievementBookPopup& book = AchievementBookPopup::Create();
        book.Init(app);
        book.StartTask();
        pump.Frames(10);
        return book;
    }
    // Reads the models behind the scroll rather than where the tiles stand on screen.
    static std::vector<AchievementId> Order(AchievementBookPopup& book) {
        std::vector<AchievementId> ids;
        for (const auto& model : book.recyclableScrollRect->Data()) ids.push_back(model->achievementId);
        return ids;
    }
    static AchievementTile& TileOf(AchievementBookPopup& book, AchievementId id) {
        for (const auto& model : book.recyclableScrollRect->Data())
            if (model->achievementId == id) return *model->currentAchievementTile;
        // The function returns a reference and so has no empty result to give; the exception makes
        // the test fail at this point.
        throw std::runtime_error("no tile");
    }
    // Looks at the object's own flag alone, so something active under a hidden parent still counts
    // as shown. A null reference counts as not shown.
    template <class T>
    static bool Shown(const Platform::Ref<T>& ref) {
        // The branch not taken is never compiled for that type, which lets one helper serve game
        // objects and the components that sit on them.
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            return ref && ref->activeSelf();
        else
            return ref && ref->gameObject().activeSelf();
    }

    // Shown with everything above it.
    static bool Visible(const Platform::Ref<Platform::GameObject>& ref) { return ref && ref->activeInHierarchy(); }

    std::shared_ptr<Clicks> clicks;
    std::vector<AchievementId> listed;
    std::optional<AchievementId> threeStage, singleStage;
};

TEST_F(AchievementBookTest, TilesShowAnAchievementInProgressReadyOrDone) {
    ASSERT_TRUE(threeStage && singleStage);
    // The flag three both picks the achievement and is the expected look of the stars row; process
    // stands for the progress block and the inspect button together.
    struct Case {
        const char* what;
        bool three;
        int32_t stage;  // 0 for the single stage's own; 4 for every stage done
        double share;
        bool collect, slider, process, done;
        int32_t stars;
        std::vector<bool> outlines;
    };
    const Case cases[] = {
        {"three stages, first under way", true, 1, 0.5, false, true, true, false, 0, {false, false, false}},
        {"three stages, first ready", true, 1, 1.0, true, false, true, false, 0, {false, false, false}},
        {"three stages, second under way", true, 2, 0.2, false, true, true, false, 1, {true, false, false}},
        {"three stages, third under way", true, 3, 0.2, false, true, true, false, 2, {false, true, false}},
        {"three stages, all done", true, 4, 1.0, false, false, false, true, 3, {false, false, true}},
        {"single stage under way", false, 0, 0.5, false, true, true, false, 0, {false, false, false}},
        {"single stage ready", false, 0, 1.0, true, false, true, false, 0, {false, false, false}},
        {"single stage done", false, 1, 1.0, false, false, false, true, 0, {false, false, false}},
    };
    // A row's record is written before a fresh book opens. For three stages the stars count the
    // finished stages and one outline marks the latest of them: stage 3 means two stars and
    // outline 2 alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AchievementId id = c.three ? *threeStage : *singleStage;
        Put(id, c.stage, c.share);
        AchievementBookPopup& book = OpenBook();
        AchievementTile& tile = TileOf(book, id);
        const PlayerAchievement& a = Record(id);
        EXPECT_EQ(Shown(tile.collectBtn), c.collect);
        EXPECT_EQ(Shown(tile.progressSlider), c.slider);
        EXPECT_EQ(Shown(tile.processObj), c.process);
        // Inspect stays available when a stage is ready to collect; it goes only when the whole
        // achievement is done.
        EXPECT_EQ(Shown(tile.inspectBtn), c.process);
        EXPECT_EQ(Shown(tile.completeTxt), c.done);
        EXPECT_EQ(Shown(tile.starsObj), c.three);
        int32_t stars = 0;
        // Counted with Visible because a star may be active itself while the row that holds it is
        // hidden, as it is for a single stage.
        for (const auto& star : tile.stars) stars += Visible(star) ? 1 : 0;
        EXPECT_EQ(stars, c.stars);
        // Stops the test before the loop could index past the end of a shorter list.
        ASSERT_EQ(tile.outlines.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Visible(tile.outlines[i]), c.outlines[i]) << "outline " << i + 1;
        // Expected texts are worked out from the record, so new goals or icons in the tables don't
        // break the test.
        EXPECT_EQ(tile.progressTxt->text, std::to_string(a.GetProgress(now)) + "/" + std::to_string(a.nextGoal()));
        EXPECT_EQ(tile.titleTxt->text, TextIdFn::AchievementTitle(id).GetText());
        EXPECT_EQ(tile.icon->sprite, "UI/AchievementIcons/" + a.safeAchievementStage().icon);
        // The book must be gone before the next row changes the records and opens another.
        book.CloseRaw();
        pump.Frames(5);
    }
}

TEST_F(AchievementBookTest, TheBookOpensWithRewardsReadyFirstAndFinishedLastAndCountsStages) {
    ASSERT_GE(listed.size(), 6u);
    // The picks start out of place on purpose: done is first in the list yet must end last, and
    // half comes after little yet must stand before it, so keeping the module's order would fail.
    const AchievementId ready = listed[4], done = listed[0], half = listed[5], little = listed[2];
    Put(ready, Record(ready).achievementMeta->FirstStage(), 1.0);
    // One past the last stage means finished, whether the achievement's stages are numbered from 0
    // or from 1.
    Put(done, Record(done).achievementMeta->LastStage() + 1, 1.0);
    Put(half, Record(half).achievementMeta->FirstStage(), 0.5);
    Put(little, Record(little).achievementMeta->FirstStage(), 0.1);
    AchievementBookPopup& book = OpenBook();
    const auto order = Order(book);
    // Equal sizes, with at least six entries, make the iterator range further down valid.
    ASSERT_EQ(order.size(), listed.size());
    EXPECT_EQ(order[0], ready);
    EXPECT_EQ(order[1], half);
    EXPECT_EQ(order[2], little);
    EXPECT_EQ(order.back(), done);
    // The untouched ones keep the module's order between.
    std::vector<AchievementId> rest;
    for (AchievementId id : listed)
        if (id != ready && id != done && id != half && id != little) rest.push_back(id);
    // Skips the three moved to the front and the one at the back: with ten achievements this
    // compares places 3 to 8.
    EXPECT_EQ(std::vector<AchievementId>(order.begin() + 3, order.end() - 1), rest);
    // The tutorial's layer belongs to the top entry, checked both in the model and on the tiles.
    EXPECT_TRUE(book.recyclableScrollRect->Data()[0]->enableTutorialLayer);
    EXPECT_TRUE(Shown(TileOf(book, ready).tutorialLayer));
    EXPECT_FALSE(Shown(TileOf(book, half).tutorialLayer));
    int32_t total = 0;
    for (AchievementId id : listed) total += Record(id).achievementMeta->stagesCount();
    EXPECT_EQ(book.totalStagesCount(), total);
    EXPECT_EQ(book.progressTxt->text,
              std::to_string(player().achievements.GetCompletedStagesCount()) + "/" + std::to_string(total));
}

TEST_F(AchievementBookTest, CollectingAStageGivesItsRewardOnceAndKeepsTheTileInPlace) {
    ASSERT_TRUE(threeStage);
    Put(*threeStage, 1, 1.0);
    // Read before the collect, because afterwards the record stands at stage 2 and would give that
    // stage's reward.
    const int32_t reward = Record(*threeStage).safeAchievementStage().reward.count;
    const int32_t gems = Amount(PlayerItemId::gem);
    AchievementBookPopup& book = OpenBook();
    const auto before = Order(book);
    AchievementTile& tile = TileOf(book, *threeStage);
    ASSERT_TRUE(Shown(tile.collectBtn));
    // Two presses with no frame between them: the second must neither pay again nor push the
    // record on to stage 3.
    tile.collectBtn->Press();
    tile.collectBtn->Press();
    pump.Frames(10);
    EXPECT_EQ(Record(*threeStage).stage, 2);
    EXPECT_EQ(Amount(PlayerItemId::gem), gems + reward);
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::achievementBookCollectReward));
    // The achievement is no longer ready, yet the open book doesn't sort again, so tiles don't
    // move while the player is using them.
    EXPECT_EQ(Order(book), before);
    EXPECT_FALSE(Shown(tile.collectBtn));
    EXPECT_TRUE(Shown(tile.progressSlider));
    EXPECT_TRUE(Shown(tile.stars[0]));
    // The count covers the player's whole collection, so this also relies on a player who starts
    // with no finished stage.
    EXPECT_EQ(book.progressTxt->text, "1/" + std::to_string(book.totalStagesCount()));
}

TEST_F(AchievementBookTest, TheCollectsInputGateIsGivenBackWhenTheBookGoesDuringTheGemsFlight) {
    ASSERT_TRUE(threeStage);
    // With a fly hub in the app the collect waits for the gems' flight and is still running after
    // the two frames pumped below.
    app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    Put(*threeStage, 1, 1.0);
    AchievementBookPopup& book = OpenBook();
    TileOf(book, *threeStage).collectBtn->Press();
    pump.Frames(2);
    // Were the collect already over, the gate would be open anyway and the closing below would
    // prove nothing.
    ASSERT_TRUE(book.isCollecting());
    EXPECT_FALSE(Interacts::IsEnabled(InteractContext::achievementBookCollectReward));
    // The gate is static and outlives the book, so a book that goes in mid-flight has to open it
    // again itself.
    book.CloseRaw();
    pump.Frames(10);
    EXPECT_TRUE(Open<AchievementBookPopup>().empty());
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::achievementBookCollectReward));
    app.flyHub.reset();
}

TEST_F(AchievementBookTest, InspectReportsTheAchievementAndClosesTheBookWhichTellsTheTutorial) {
    ASSERT_TRUE(threeStage);
    Put(*threeStage, 2, 0.5);
    const PlayerAchievement& a = Record(*threeStage);
    using Model::GameEvents::Events::TutorialTriggerEvent;
    std::vector<int32_t> triggered;
    const auto heard = Model::GameEvents::GameEvents<TutorialTriggerEvent>::Add(
        [&](const TutorialTriggerEvent& e) { triggered.push_back(static_cast<int32_t>(e.triggerId)); });
    AchievementBookPopup& book = OpenBook();
    TileOf(book, *threeStage).inspectBtn->Press();
    ASSERT_EQ(clicks->inspected.size(), 1u);
    const auto& context = clicks->inspected.front();
    EXPECT_EQ(context.achievementId, *threeStage);
    EXPECT_EQ(context.value, a.progress);
    EXPECT_EQ(context.goal, a.nextGoal());
    // The tier reported is the stage that Put set.
    EXPECT_EQ(context.tier, 2);
    pump.Frames(20);
    EXPECT_TRUE(Open<AchievementBookPopup>().empty());
    // The handler writes into a local vector, so it is taken off before that vector goes.
    Model::GameEvents::GameEvents<TutorialTriggerEvent>::Remove(heard);
    // The handler filters nothing, so this demands one trigger in all: a repeat or a different one
    // would fail too.
    EXPECT_EQ(triggered, std::vector<int32_t>{int32_t(AchievementBookPopup::achievementBookPopupClosedTrigger)});
}

TEST_F(AchievementBookTest, TheTutorialsCollectTakesTheTopmostEntry) {
    ASSERT_GE(listed.size(), 4u);
    // Fourth in the module's list, so it can reach the top only through the book's sorting.
    const AchievementId ready = listed[3];
    Put(ready, Record(ready).achievementMeta->FirstStage(), 1.0);
    const int32_t stage = Record(ready).stage;
    AchievementBookPopup& book = OpenBook();
    ASSERT_EQ(Order(book).front(), ready);
    using Model::GameEvents::Events::TutorialActionEvent;
    // No button is pressed: the book reacts to the event itself. Its action id is kept as a plain
    // constant, hence the cast.
    TutorialActionEvent::Fire(static_cast<TutorialActionEvent::ActionId>(AchievementBookPopup::collectFirstAchievementAction));
    pump.Frames(10);
    EXPECT_EQ(Record(ready).stage, stage + 1);
}

TEST_F(AchievementBookTest, TheBannerNamesTheAchievementAndClosesItselfAfterItsTime) {
    ASSERT_TRUE(threeStage);
    Core::UI::UITaskPtr task = CreateAchievementNotification(*threeStage, 2, 0.75f);
    auto open = Open<AchievementNotification>();
    // The banner already exists before its task is started, which lets its texts be checked first.
    ASSERT_EQ(open.size(), 1u);
    AchievementNotification& banner = *open.front();
    EXPECT_EQ(banner.headerTxt->text, Core::Nls::TextId::AchievementPane_completeTxt.GetText());
    EXPECT_EQ(banner.nameTxt->text, TextIdFn::AchievementTitle(*threeStage).GetText());
    // The icon is that of the stage passed in, 2, whatever stage the player's record is at.
    EXPECT_EQ(banner.iconImg->sprite, "UI/AchievementIcons/" + Record(*threeStage).achievementMeta->Get(2).icon);
    bool ended = false;
    // Subscribed before the start so the end can't slip by unheard.
    subs += task->onEndQueue().Subscribe([&] { ended = true; });
    task->StartTask();
    pump.Frames(10);  // its appearance
    EXPECT_FALSE(ended);
    // Fifteen frames in, the banner must still stand; after thirty it has ended with no press.
    pump.Frames(5);
    EXPECT_FALSE(ended);
    pump.Frames(15);  // its time, then its hide
    EXPECT_TRUE(ended);
}

}  // namespace
