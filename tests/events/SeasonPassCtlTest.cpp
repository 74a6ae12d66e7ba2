/*
 * Checks which windows a season pass opens, on which days and in which order, and what it pays
 * when the season ends or an offer pack was bought. The fixture loads one 30-day season with id 7
 * and builds the controller on two sets of callbacks: the game ones keep the player's record and
 * the journal, the view ones note windows in shown and finish at once. A test moves the time with
 * AtDay, edits the record through Pass and compares what Routine returns. The last two tests look
 * at the skin provider and the skin configuration alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "events/EventsHappenings.h"
#include "platform/async/CompletionSource.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/files/OneBooleanFile.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/GameEvents.h"

using Core::AppModule::Happenings::SeasonPass::SeasonPassAssetsState;
using Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl;
using Core::AppModule::Happenings::SeasonPass::SeasonPassGame;
using Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig;
using Core::AppModule::Happenings::SeasonPass::SeasonPassViews;
using Core::AppModule::Happenings::SeasonPass::State;
using Model::Happenings::SeasonPassSkin;
using Model::Players::SubStates::StartScreenType;

namespace EventsTest {
namespace {

// Three levels of a free and a gold reward each, a golden safe of two rewards and
// the offer a day after the start for three days.
const std::string passSection =
    R"(,"seasonPass":{"skin":"cabaret","tokensPerLevelWin":[10],"tokensPerHardLevelWin":[20],"levels":[)"
    R"({"goal":10,"freeRewards":[{"itemId":"coin1","count":100}],"goldRewards":[{"itemId":"gem","count":3}]},)"
    R"({"goal":10,"freeRewards":[{"itemId":"timeBooster","count":1}],"goldRewards":[{"itemId":"gem","count":4}]},)"
    R"({"goal":10,"freeRewards":[{"itemId":"coin1","count":200}],"goldRewards":[{"itemId":"gem","count":5}]}],)"
    R"("goldenSafe":{"goal":30,"rewards":[{"itemId":"gem","count":60},{"itemId":"unlimitedLives","count":120}]},)"
    R"("promo":{"delayMinutes":1440,"durationMinutes":4320,"offers":[)"
    R"({"productId":"qv.golden_ticket_offer_1","items":[{"itemId":"gem","count":40}]},)"
    R"({"productId":"qv.golden_ticket_offer_2","items":[{"itemId":"gem","count":120},{"itemId":"coin1","count":500}]}]}})";

// The paths carry the skin's name, so a template tells a test which skin was loaded.
SeasonPassSkinConfig ConfigOf(SeasonPassSkin skin) {
    const std::string dir = "SeasonPass/" + Model::Happenings::ToString(skin) + "/";
    SeasonPassSkinConfig config;
    config.screenTemplate = dir + "SeasonPassScreen";
    config.startScreenTemplate = dir + "SeasonPassStartScreen";
    return config;
}

// Each Routine call clears shown, while journal runs on until a test clears it, so a journal
// comparison covers everything since then. The flags inMaxHotel and tutorialHasLessons are read
// when a callback runs and can be flipped while the controller lives.
class SeasonPassCtlTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        SetPosition(3, 1);
        // Counts the start lesson as done. Without this the routine would start the lesson and
        // open no window.
        player->tutorial.seasonPassStart = true;
        replies = {Reply(200, File({Event(7, "seasonPass", 0, 30, passSection)}))};
        LoadOnce();
        MakeCtl();
    }
    // Made with the app, hearing the ends of seasons once the main controller is ready.
    void MakeCtl() {
        // Also called in the middle of a test to stand for the next run of the app. The new
        // controller is built while the old one still exists; the old one is released by the
        // assignment.
        ctl = std::make_shared<SeasonPassCtlImpl>(appProxy, Game(), Loader(), Views());
        // Has to come before the signal is raised, or the controller would not hear that the main
        // controller is ready.
        ctl->ListenForMain(signals);
        signals.onAppMainReady.Invoke(nullptr);
    }
    void TearDown() override {
        // The callbacks refer to the fixture and the controller was built on its appProxy, so it
        // goes before the base teardown.
        ctl.reset();
        EventsTest::TearDown();
    }

    // Dates and counts are written straight into the player's record, because the controller reads
    // them back from there when it decides on later windows and on the ticket's product.
    SeasonPassGame Game() {
        SeasonPassGame game;
        game.startScreenShown = [this](int32_t id, Core::Utils::DateTimeOffset at, StartScreenType type) {
            Record(id).seasonPass.SetLastStartScreenShownDate(at, type);
        };
        game.discountStarted = [this](int32_t id, Core::Utils::DateTimeOffset at, int32_t skipped) {
            journal.push_back("discount skipped " + std::to_string(skipped));
            auto& values = Record(id).seasonPass.values;
            // Discounts reported as skipped are counted along with the one starting now: with 1
            // stored and 1 skipped the count becomes 3. The count picks the ticket's product, so
            // it has to include them.
            values.discountShownCount = values.discountShownCount.value_or(0) + skipped + 1;
            values.discountLastStartDate = at.unixMillis;
        };
        game.doubleWinStarted = [this](int32_t id, Core::Utils::DateTimeOffset at) {
            Record(id).seasonPass.values.doubleWinLastStartDate = at.unixMillis;
        };
        game.offerScreenShown = [this](int32_t id, Core::Utils::DateTimeOffset at) {
            Record(id).seasonPass.values.lastOfferShownDate = at.unixMillis;
        };
        game.savePayingStatus = [this](bool isPayer) {
            journal.push_back(std::string("paying ") + (isPayer ? "yes" : "no"));
            // Written to season 7 directly, since this callback is given no event id.
            Record(7).seasonPass.values.savedPlayerPayingStatus = isPayer;
        };
        game.popupShown = [this](int32_t id, int32_t state) {
            Record(id).SetLastPopupShownDate(Core::Utils::ServerTime::GetUtcNow());
            Record(id).lastPopupState = state;
        };
        // levelIdx starts at 0 for the first level, and -1 stands for the free reward of level
        // zero. The mark in the record is what lets a later look at the same level find the reward
        // taken.
        game.collectReward = [this](const auto& meta, int32_t levelIdx, bool isGold, const auto& rewards) {
            journal.push_back("collect " + std::to_string(levelIdx) + (isGold ? " gold " : " free ") +
                              std::to_string(rewards.size()));
            Record(meta->id).seasonPass.MarkRewardAsCollected(levelIdx, isGold);
        };
        game.collectGoldenSafe = [this](const auto& meta, const auto& rewards) {
            journal.push_back("collect safe " + std::to_string(rewards.size()));
            Record(meta->id).seasonPass.CollectGoldenSafe();
        };
        // Setting the amount to 0 uses the pack up, so that a later run does not find it and pay
        // again. idText is the offer's index in the promo list: "1" for the second offer.
        game.applyOfferRewards = [this](const auto& rewards, const std::string& idText) {
            journal.push_back("offer rewards " + std::to_string(rewards.size()) + " id " + idText);
            player->items.SetAmount(Model::Players::PlayerItemId::seasonPassOfferPack, 0);
        };
        game.priceTitle = [](const std::string& product) { return std::optional<std::string>("price of " + product); };
        game.isInMaxAvailableHotel = [this] { return inMaxHotel; };
        game.maxAvailableHotelId = [] { return 3; };
        game.isTutorialBusy = [] { return false; };
        // The same flag answers whether there are lessons and, in tryStartLesson, whether one was
        // started, so a tutorial without lessons cannot claim to have started one.
        game.isTutorialEnabled = [this] { return tutorialHasLessons; };
        game.isTutorialAutoStartEnabled = [] { return true; };
        game.tryStartLesson = [this](const std::string& trigger) {
            journal.push_back("lesson " + trigger);
            return tutorialHasLessons;
        };
        game.enableHotelViewInput = [this] { journal.push_back("input"); };
        return game;
    }
    // The task is complete when it is returned, so any wait for a skin in these tests comes from
    // the provider's slow mode and not from here. The counter shows whether a skin was fetched
    // again or kept.
    Core::AppModule::Happenings::SeasonPass::SeasonPassSkinLoader Loader() {
        return [this](SeasonPassSkin skin) {
            ++loads;
            return Platform::Task<SeasonPassSkinConfig>::FromResult(ConfigOf(skin));
        };
    }
    SeasonPassViews Views() {
        SeasonPassViews v;
        v.hasHotelViewScreen = [] { return true; };
        v.setIconVisible = [this](bool visible) { iconVisible = visible; };
        v.playIconIncome = [this] {
            // Reads the difference while the icon still holds the old number: 23 real tokens
            // against 0 on the icon are noted as an income of 23.
            shown.push_back("income " + std::to_string(ctl->realTokens() - ctl->iconTokens()));
            return Platform::CompletedTask();
        };
        v.showScreen = [this](bool automatic) { return Show(automatic ? "screen auto" : "screen user"); };
        v.showStartScreen = [this](StartScreenType type) {
            return Show(type == StartScreenType::start ? "start" : "over soon");
        };
        v.showDiscountPopup = [this](const std::string& cause) { return Show("discount " + cause); };
        v.showDoubleWinPopup = [this](const std::string& cause) { return Show("double win " + cause); };
        v.showOfferScreen = [this](bool automatic) { return Show(automatic ? "offer auto" : "offer user"); };
        v.showPurchaseDone = [this] { return Show("purchase done"); };
        v.showOverScreen = [this] { return Show("season over"); };
        // The claim runs before the task is returned, so whatever waits for it is done when the
        // next window opens. The number noted is how many rewards the screen holds, not their
        // amounts.
        v.showGift = [this](std::vector<Model::Rewards::Reward> rewards, std::optional<std::string> title,
                            std::function<void()> onClaimed) {
            shown.push_back("gift " + std::to_string(rewards.size()) + (title ? " " + *title : ""));
            onClaimed();
            return Platform::CompletedTask();
        };
        v.showHotelTooltip = [this](Platform::Transform*, int32_t hotelId) {
            shown.push_back("tooltip hotel " + std::to_string(hotelId));
        };
        v.enableRoutineInput = [this] { ++inputsGivenBack; };
        return v;
    }
    // The returned task is already complete, so a window counts as closed at once and one routine
    // run can go through several of them.
    Platform::Task<void> Show(std::string what) {
        shown.push_back(std::move(what));
        return Platform::CompletedTask();
    }
    // Returns a reference into the player, so writing through it changes the stored record itself.
    Model::Players::SubStates::PlayerHappening& Record(int32_t id) { return player->happenings.Get(id); }
    Model::Players::SubStates::PlayerHappeningSeasonPassState& Pass() { return Record(7).seasonPass; }
    const Model::Happenings::HappeningMeta& Meta() { return *module->GetHappeningMeta(7); }

    // Returns the windows of this one run in the order they opened. Clearing first keeps earlier
    // runs and icon taps out of the result. A run that does not finish within the limit fails the
    // test.
    std::vector<std::string> Routine() {
        shown.clear();
        auto step = ctl->RunRoutineUpdate();
        pump.RunUntil([&] { return step.IsCompleted(); }, 200);
        EXPECT_TRUE(step.IsCompletedSuccessfully());
        return shown;
    }
    // Takes fractions: 1.5 is a day and a half after T0. This only sets the time; the controller
    // does not notice until a routine, an update or a question to it follows.
    void AtDay(double days) { now = T0 + static_cast<int64_t>(days * day); }

    Core::AppModule::AppSignals signals;
    std::shared_ptr<SeasonPassCtlImpl> ctl;
    std::vector<std::string> shown;
    std::vector<std::string> journal;
    bool inMaxHotel = true;
    bool tutorialHasLessons = true;
    bool iconVisible = false;
    int loads = 0;
    int inputsGivenBack = 0;
};

using Shown = std::vector<std::string>;

// The rows share one record and one controller, so each depends on the ones before it and their
// order must stay. The promo's delay of 1440 minutes is what puts the offer on day 1, between the
// empty run at 0.5 and the double win on day 2.
TEST_F(SeasonPassCtlTest, RoutineOpensTheSeasonsWindowsOneAfterTheOtherOnTheirDays) {
    struct Case {
        double day;
        Shown expected;
    };
    // One non-paying player through a 30-day season, one routine run a day.
    const std::vector<Case> cases = {
        {0.1, {"start", "screen auto"}},
        {0.5, {}},
        {1.1, {"offer auto"}},
        {2.1, {"double win Double Win start"}},
        {3.1, {}},
        {7.1, {"discount Discount start"}},
        {16.1, {"discount Discount start"}},
        {17.1, {"double win Double Win start"}},
        {26.5, {"over soon", "discount Discount start", "double win Double Win start"}},
        {27.5, {}},
        {29.8, {"double win Double Win start"}},
    };
    for (const Case& c : cases) {
        AtDay(c.day);
        EXPECT_EQ(Routine(), c.expected) << "day " << c.day;
    }
    // The paying status is saved once and not at each run. Three discounts were started with none
    // skipped, which brings the count to 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"paying no", "discount skipped 0", "discount skipped 0",
                                                 "discount skipped 0"}));
    EXPECT_EQ(Pass().values.discountShownCount, 3);
    EXPECT_TRUE(iconVisible);
    // Eleven routine runs and a single load: the skin is kept from one run to the next.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains("SeasonPassCtlImpl: Switched state inactive => inProgress"));
}

TEST_F(SeasonPassCtlTest, RoutineShowsNothingItMayNot) {
    // The start lesson not done: the lesson starts and the chain breaks instead.
    player->tutorial.seasonPassStart = false;
    AtDay(0.1);
    EXPECT_EQ(Routine(), Shown{});
    EXPECT_EQ(journal, std::vector<std::string>{"lesson seasonPassRoutineStart"});
    player->tutorial.seasonPassStart = true;

    // Away from the furthest hotel: no popup, and the icon's tap is a tooltip.
    inMaxHotel = false;
    EXPECT_EQ(Routine(), Shown{});
    // The tap follows the same hotel rule as the popups, but it answers with the hotel to reach
    // instead of staying silent.
    ctl->OnIconBtnClick(nullptr);
    EXPECT_EQ(shown, Shown{"tooltip hotel 3"});
    inMaxHotel = true;
    // A tap does not go through Routine, so shown has to be cleared by hand.
    shown.clear();
    ctl->OnIconBtnClick(nullptr);
    EXPECT_EQ(shown, Shown{"screen user"});

    // With the golden ticket no discount starts on its day.
    Pass().values.hasGoldenTicket = true;
    AtDay(7.1);
    // The result is not compared, as the ticket is itself a new step and may open the screen.
    // UpdateLastPopupState then records that step as seen, so the run on day 7.2 can be expected
    // to open nothing. A player without the ticket gets his first discount on this day.
    Routine();
    ctl->UpdateLastPopupState();
    AtDay(7.2);
    EXPECT_EQ(Routine(), Shown{});
    EXPECT_FALSE(Pass().values.discountShownCount.has_value());
}

TEST_F(SeasonPassCtlTest, ATutorialWithoutLessonsDoesNotHoldThePassBackForItsStartLesson) {
    player->tutorial.seasonPassStart = false;
    // Both isTutorialEnabled and tryStartLesson now answer no. A routine that went by the missing
    // lesson flag alone would never open the pass for this player.
    tutorialHasLessons = false;
    AtDay(0.1);
    EXPECT_NE(Routine(), Shown{}) << "the season's start opens as for a player who saw the lesson";
    EXPECT_FALSE(player->tutorial.seasonPassStart) << "the lesson stays to be given once there is one";
}

TEST_F(SeasonPassCtlTest, NothingOpensWhileTheSkinLoads) {
    // This flag file switches the slow mode on and has to be set before the first routine run,
    // which is what starts the load.
    Core::Utils::OneBooleanFile(SeasonPassCtlImpl::slowAssetsFile).SetValue(true);
    AtDay(0.1);
    EXPECT_EQ(Routine(), Shown{});
    EXPECT_EQ(ctl->assetProvider().state(), SeasonPassAssetsState::loading);
    EXPECT_FALSE(iconVisible);
    // As long as the skin is missing the pass stays out of sight: no icon, no ticket in the shop
    // and a null skinConfig, which callers have to expect.
    EXPECT_FALSE(ctl->showGoldenTicketInShop());
    EXPECT_EQ(ctl->skinConfig(), nullptr);
    // A second routine run starts no second load.
    EXPECT_EQ(Routine(), Shown{});
    // The condition is never true, so this uses up its whole limit on purpose, and the load must
    // still be open afterwards. The 10 further steps below are enough to end it, which bounds the
    // delay from both sides.
    pump.RunUntil([] { return false; }, 45);
    EXPECT_EQ(ctl->assetProvider().state(), SeasonPassAssetsState::loading);
    pump.RunUntil([&] { return ctl->assetProvider().state() == SeasonPassAssetsState::loaded; }, 10);
    EXPECT_EQ(ctl->assetProvider().state(), SeasonPassAssetsState::loaded);
    EXPECT_EQ(loads, 1);
    // The windows held back by the load are not lost; the first routine after it opens them in
    // their usual order.
    EXPECT_EQ(Routine(), (Shown{"start", "screen auto"}));
    EXPECT_TRUE(iconVisible);
    ASSERT_NE(ctl->skinConfig(), nullptr);
    EXPECT_EQ(ctl->skinConfig()->screenTemplate, "SeasonPass/cabaret/SeasonPassScreen");
}

TEST_F(SeasonPassCtlTest, NewProgressOpensTheScreenUntilItIsSeen) {
    AtDay(0.1);
    Routine();
    EXPECT_EQ(ctl->state(), State::inProgress);
    // Two finished levels of 10 tokens each and 3 tokens into the next make the 23 expected below.
    Pass().values.level = 2;
    Pass().values.tokens = 3;
    AtDay(0.2);
    // The icon counts the new tokens in before the screen opens by itself.
    EXPECT_EQ(Routine(), (Shown{"income 23", "screen auto"}));
    // Opening the screen does not settle the new step. The state returns to inProgress after
    // UpdateLastPopupState has recorded the step as seen.
    EXPECT_EQ(ctl->state(), State::newStepUnlocked);
    EXPECT_EQ(ctl->iconTokens(), 23);
    EXPECT_EQ(ctl->iconLevel(), 2);
    ctl->UpdateLastPopupState();
    EXPECT_EQ(Routine(), Shown{});
    EXPECT_EQ(ctl->state(), State::inProgress);

    // The golden ticket is a new step, and the shortcut's flag follows it.
    Pass().values.hasGoldenTicket = true;
    // The record was changed directly, and it takes an update for the controller to find the new
    // step in it.
    ctl->UpdateState();
    EXPECT_EQ(ctl->state(), State::newStepUnlocked);
    EXPECT_TRUE(ctl->hasGoldenTicket().Value());
    EXPECT_FALSE(ctl->showGoldenTicketInShop());

    // A ticket given to the record (a purchase being credited) shows in the flag at once,
    // before any update: the gold screen reads it then.
    Pass().SetGoldenTicket(app, false);
    EXPECT_FALSE(ctl->hasGoldenTicket().Value());
    Pass().SetGoldenTicket(app, true);
    EXPECT_TRUE(ctl->hasGoldenTicket().Value());

    // The pass's end drops it.
    AtDay(30.5);
    // Questions asked after the end have to work without a pass: ah is empty, the flag is down and
    // the token count is 0.
    ctl->UpdateState();
    EXPECT_EQ(ctl->state(), State::inactive);
    EXPECT_FALSE(ctl->ah().has_value());
    EXPECT_FALSE(ctl->hasGoldenTicket().Value());
    EXPECT_EQ(ctl->realTokens(), 0);
}

// The number of discounts picks the product, while an open window adds the sale and the full price
// to compare it with. With 3 discounts a non-payer gets product 2 either way, but "-75%" and the
// price of product 6 only inside the window. A count of 4 has no product and no sale left, yet the
// full price is still answered.
TEST_F(SeasonPassCtlTest, TheGoldenTicketsProductFollowsTheDiscountsSeen) {
    struct Case {
        bool payer;
        int32_t discounts;
        bool windowOpen;
        std::optional<std::string> product;
        std::optional<std::string> sale;
        std::optional<std::string> fullPrice;
    };
    const std::optional<std::string> none;
    const std::vector<Case> cases = {
        {false, 0, false, "qv.golden_ticket_6", none, none},
        {false, 1, true, "qv.golden_ticket_5", "-25%", "price of qv.golden_ticket_6"},
        {false, 2, false, "qv.golden_ticket_3", none, none},
        {false, 3, true, "qv.golden_ticket_2", "-75%", "price of qv.golden_ticket_6"},
        {false, 3, false, "qv.golden_ticket_2", none, none},
        {false, 4, true, none, none, "price of qv.golden_ticket_6"},
        {true, 0, false, "qv.golden_ticket_12", none, none},
        {true, 1, true, "qv.golden_ticket_9", "-25%", "price of qv.golden_ticket_12"},
        {true, 1, false, "qv.golden_ticket_9", none, none},
    };
    AtDay(10);
    ctl->UpdateState();
    // No update is made inside the loop, so the answers have to follow the record and the payer
    // flag as they are at the moment of the question.
    for (const Case& c : cases) {
        player->tracking.isPayer = c.payer;
        Pass().values.discountShownCount = c.discounts;
        // A discount started one day ago is still open, one started three days ago is over. The
        // record holds milliseconds and now seconds, hence the factor.
        Pass().values.discountLastStartDate = (now - (c.windowOpen ? day : 3 * day)) * 1000;
        const std::string what = (c.payer ? "payer " : "non-payer ") + std::to_string(c.discounts);
        EXPECT_EQ(ctl->productId(), c.product) << what;
        EXPECT_EQ(ctl->GetCurrentSaleValue(), c.sale) << what;
        EXPECT_EQ(ctl->GetCurrentFullPrice(), c.fullPrice) << what;
    }
    // Without a pass: only a paying player is offered the full price.
    AtDay(31);
    ctl->UpdateState();
    player->tracking.isPayer = false;
    EXPECT_EQ(ctl->productId(), none);
    player->tracking.isPayer = true;
    EXPECT_EQ(ctl->productId(), "qv.golden_ticket_9");
}

// Raises the event by hand, so a test can end the season for the controller without running the
// module's own start or load.
void FireFinished(const Model::Happenings::ActiveHappening& ah) {
    Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningFinishedEvent>::Fire(
        Model::GameEvents::Events::HappeningFinishedEvent(ah));
}

TEST_F(SeasonPassCtlTest, TheSeasonsEndCollectsWhatIsLeftOnce) {
    AtDay(0.1);
    Routine();
    // Every level and the safe reached with the ticket; level 1's free reward taken.
    Pass().values.level = 3;
    Pass().values.tokens = 30;
    Pass().SetGoldenTicket(app, true);
    Pass().MarkRewardAsCollected(1, false);
    // Taken while the season runs, because the controller drops its own ah once the season is over
    // and the event needs one.
    auto ah = *ctl->ah();
    AtDay(30.5);
    shown.clear();
    journal.clear();
    // No frames are pumped: the views answer at once, so the payout has to be complete when this
    // returns.
    FireFinished(ah);
    // Level zero's free reward, two free and three gold levels and the safe's two.
    EXPECT_EQ(journal, (std::vector<std::string>{"collect -1 free 1", "collect 0 free 1", "collect 0 gold 1",
                                                 "collect 1 gold 1", "collect 2 free 1", "collect 2 gold 1",
                                                 "collect safe 2", "input"}));
    // The eight rewards are spread over two gift screens, five and three, with the over screen
    // after them.
    EXPECT_EQ(shown, (Shown{"gift 5 SeasonPass.endSeason.giftScreen.title", "gift 3 SeasonPass.endSeason.giftScreen.title",
                            "season over"}));
    // The ticket goes with its season, while the marks of collected rewards stay in the record.
    EXPECT_FALSE(Pass().hasGoldenTicket());
    EXPECT_TRUE(Pass().IsRewardCollected(-1, false));
    EXPECT_EQ(ctl->assetProvider().state(), SeasonPassAssetsState::unloaded);

    journal.clear();
    shown.clear();
    // The same event a second time must find nothing left to pay and open no second over screen.
    FireFinished(ah);
    EXPECT_EQ(journal, std::vector<std::string>{});
    EXPECT_EQ(shown, Shown{});
}

TEST_F(SeasonPassCtlTest, ASeasonTheStartUpEndedIsCollectedAtTheNextRoutine) {
    AtDay(0.1);
    Routine();
    // The levels are reached, but without the ticket neither the gold rewards nor the safe are
    // paid later on.
    Pass().values.level = 3;
    Pass().values.tokens = 30;
    // A later run starts after the season's end: its start task finishes the record
    // while the controller exists, before the main controller is ready.
    ctl.reset();
    AtDay(30.5);
    NewModule();
    shown.clear();
    // Signals of its own, raised by hand further down. MakeCtl would raise the ready signal at
    // once and close the very gap this test is about.
    Core::AppModule::AppSignals later;
    ctl = std::make_shared<SeasonPassCtlImpl>(appProxy, Game(), Loader(), Views());
    ctl->ListenForMain(later);
    replies = {Reply(200, File({Event(7, "seasonPass", 0, 30, passSection)}))};
    Platform::CompletionSource<void> playerReady;
    // The start task is begun with the player not yet ready and is let go on after the meta loader
    // has started.
    auto startTask = module->RunStartTask(playerReady.task());
    module->StartMetaLoader();
    playerReady.TrySetResult();
    pump.RunUntil([&] { return startTask.IsCompleted(); }, 100);
    // Here the module's start task has finished the record, not an event fired by the test.
    ASSERT_TRUE(Record(7).finished);
    EXPECT_EQ(shown, Shown{}) << "nothing can show before the main controller";
    later.onAppMainReady.Invoke(nullptr);
    journal.clear();
    // Cleared so that the count covers the payout alone.
    loads = 0;
    // Without the ticket only the free row; the skin is loaded again for the over screen.
    EXPECT_EQ(Routine(), (Shown{"gift 4 SeasonPass.endSeason.giftScreen.title", "season over"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"collect -1 free 1", "collect 0 free 1", "collect 1 free 1",
                                                 "collect 2 free 1", "input"}));
    EXPECT_EQ(loads, 1);
    // The skin was needed for the over screen and is released again once that has been shown.
    EXPECT_EQ(ctl->assetProvider().state(), SeasonPassAssetsState::unloaded);
    // The payout that was waiting is used up by the first routine.
    EXPECT_EQ(Routine(), Shown{});
}

TEST_F(SeasonPassCtlTest, ABoughtOfferPackIsCompletedOncePerRun) {
    AtDay(1.5);
    // Gets the windows due by day 1.5 out of the way, so that the next run shows the purchase
    // alone.
    Routine();
    player->items.SetAmount(Model::Players::PlayerItemId::seasonPassOfferPack, 1);
    // A bought pack is the item together with this product id in the season's record; the id is
    // what leads to the offer's rewards.
    Pass().values.lastBoughtOfferPackProductId = "qv.golden_ticket_offer_2";
    EXPECT_EQ(Routine(), (Shown{"purchase done", "gift 3", "gift 2"}));
    EXPECT_TRUE(Pass().hasGoldenTicket());
    // Index 1 is the second offer in the promo list, the one with two rewards.
    EXPECT_EQ(journal.back(), "offer rewards 2 id 1");

    // Another pack in the same run waits for the next run.
    ctl->UpdateLastPopupState();
    player->items.SetAmount(Model::Players::PlayerItemId::seasonPassOfferPack, 1);
    Pass().values.lastBoughtOfferPackProductId = "qv.golden_ticket_offer_1";
    EXPECT_EQ(Routine(), Shown{});
    // The limit of one pack per run is kept in the controller and not in the record, so a new
    // controller may complete the pack that was left waiting.
    MakeCtl();
    EXPECT_EQ(Routine(), Shown{"gift 1"});
    EXPECT_EQ(journal.back(), "offer rewards 1 id 0");
}

// The amount is set here without a product id, so no offer matches it. The pack has to stay in the
// items instead of being used up for nothing, and the log tells why nothing was shown.
TEST_F(SeasonPassCtlTest, APackWhoseProductNoPassKnowsIsKept) {
    AtDay(1.5);
    Routine();
    player->items.SetAmount(Model::Players::PlayerItemId::seasonPassOfferPack, 1);
    EXPECT_EQ(Routine(), Shown{});
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::seasonPassOfferPack), 1);
    EXPECT_TRUE(log.Contains("no running season pass knows its product"));
}

}  // namespace
}  // namespace EventsTest

namespace EventsTest {
namespace {

using Core::AppModule::Happenings::SeasonPass::SeasonPassesAssetProvider;

TEST_F(SeasonPassCtlTest, TheSkinProviderHoldsOneSkinAndNeverReleasesALoadUnderWay) {
    // A provider apart from the controller's own, so that its states can be followed without a
    // routine.
    SeasonPassesAssetProvider provider(Loader());
    // Takes the state changes from the log, because several of them can pass within a single call
    // and could not be seen by asking for the state afterwards. The tag keeps out what others
    // write to the same log.
    const auto lines = [this] {
        std::vector<std::string> states;
        for (const auto& entry : log.Entries())
            if (entry.tag == "SeasonPassesAssetProvider") states.push_back(entry.message);
        return states;
    };
    // With the slow flag false and a loader that answers at once, the load is over when the call
    // returns, so the state can be checked without pumping.
    provider.LoadAssets(SeasonPassSkin::halloween, false).Forget();
    ASSERT_TRUE(provider.IsSkinLoaded(SeasonPassSkin::halloween));
    log.Clear();
    // The same skin again: nothing happens.
    provider.LoadAssets(SeasonPassSkin::halloween, false).Forget();
    EXPECT_EQ(lines(), std::vector<std::string>{});
    // The old skin is released before the new load begins, so two skins are never held together,
    // and for a moment there is none.
    provider.LoadAssets(SeasonPassSkin::cabaret, false).Forget();
    EXPECT_EQ(lines(), (std::vector<std::string>{"State changed: loaded -> unloaded. Skin - halloween",
                                                 "State changed: unloaded -> loading. Skin - cabaret",
                                                 "State changed: loading -> loaded. Skin - cabaret"}));
    EXPECT_EQ(provider.seasonPassSkinConfig()->screenTemplate, "SeasonPass/cabaret/SeasonPassScreen");

    provider.TryUnloadAssets();
    // The slow flag keeps this load open, so that the unload below arrives in the middle of it.
    // That request must have no effect: the load runs on and ends as loaded.
    provider.LoadAssets(SeasonPassSkin::halloween, true).Forget();
    provider.TryUnloadAssets();
    EXPECT_TRUE(provider.IsSkinLoading(SeasonPassSkin::halloween));
    pump.RunUntil([&] { return provider.IsSkinLoaded(SeasonPassSkin::halloween); }, 60);
    EXPECT_TRUE(provider.IsSkinLoaded(SeasonPassSkin::halloween));
    EXPECT_EQ(provider.seasonPassSkinConfig()->screenTemplate, "SeasonPass/halloween/SeasonPassScreen");
}

TEST(SeasonPassSkinConfigTest, TheConfigurationNamesEveryTemplate) {
    using Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig;
    // Both a wrong JSON type and missing templates are refused while parsing, so an incomplete
    // configuration shows up before any screen is opened from it.
    EXPECT_THROW(SeasonPassSkinConfig::FromJson("[]"), Core::Utils::ArgumentError);
    EXPECT_THROW(SeasonPassSkinConfig::FromJson(R"({"screenTemplate":"a"})"), Core::Utils::ArgumentError);
    // The shipped configurations of both skins are complete.
    for (const auto skin : Model::Happenings::seasonPassSkinsWithArt) {
        const auto key = Core::AppModule::Happenings::SeasonPass::SkinConfigPath(skin);
        ASSERT_TRUE(key);
        // Reads the real content from disk, so the directory named by HOTEL_CONTENT_DIR has to
        // exist when the test runs.
        std::ifstream file(std::string(HOTEL_CONTENT_DIR) + "/assets/" + *key);
        ASSERT_TRUE(file) << *key;
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto config = SeasonPassSkinConfig::FromJson(text);
        // A result of 0 means the path begins with this prefix; finding it further in, or not at
        // all, fails.
        EXPECT_EQ(config.startScreenTemplate.find("SeasonPass/"), 0u) << *key;
    }
    // A skin without art has no configuration, and the path is then empty instead of pointing to a
    // file that is not there.
    EXPECT_FALSE(Core::AppModule::Happenings::SeasonPass::SkinConfigPath(SeasonPassSkin::none));
}

}  // namespace
}  // namespace EventsTest
