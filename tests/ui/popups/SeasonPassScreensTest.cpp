// The season pass screen and its popups over a real player and command module: a
// preview controller holds a sample twenty-level halloween pass, the templates come
// from the content, the gift screen is a stand-in that claims at once, the store a
// stand-in with a price list.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "common/AdmRights.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "foundation/engine/InteractContext.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/popups/seasonpass/gold/GoldBenefits.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/gold/SeasonPassPurchaseDoneScreen.h"
#include "ui/popups/seasonpass/offers/SeasonPassDiscountPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassDoubleWinPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferPopup.h"
#include "ui/popups/seasonpass/road/SeasonPassGoldenSafe.h"
#include "ui/popups/seasonpass/road/SeasonPassLevelColumn.h"
#include "ui/popups/seasonpass/road/SeasonPassReward.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardState.h"
#include "services/analytics/ClickContext.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/popups/seasonpass/screen/SeasonPassPreviewCtl.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"

namespace {

using Model::Players::PlayerItemId;
using View::Popups::SeasonPass::SeasonPassPopupFactory;
using View::Popups::SeasonPass::SeasonPassPreviewCtl;
using View::Popups::SeasonPass::SeasonPassScreen;
using View::Popups::SeasonPass::RewardRoad::SeasonPassRewardState;
using PassState = Model::Players::SubStates::PlayerHappeningSeasonPassState;

class StorePrices final : public Core::AppModule::Purchasing::PayController {
public:
    // Keyed by product id and empty at first, which is the "no price yet" case. Adding an entry
    // notifies nobody, so the tests fire PricesLoadedEvent afterwards.
    std::map<std::string, Core::AppModule::Purchasing::Price> prices;
    // One entry per purchase start, in order and with duplicates kept, so its size tells how many
    // purchases a run of taps began.
    std::vector<std::string> bought;
    // True claims that the store tells when its window closes.
    // TwoFastTapsOnAnOfferSlotStartOnePurchase turns it off to reach the path where the buttons
    // come back after a delay.
    bool reportsWindowClose = true;
    Platform::Signal<> closed;

    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    // An unknown product gives nullopt rather than a zero price, so views can tell "still loading"
    // from a real price.
    std::optional<Core::AppModule::Purchasing::Price> GetPrice(const std::string& productId) const override {
        auto it = prices.find(productId);
        if (it == prices.end()) return std::nullopt;
        return it->second;
    }
    // Only records the id. No ticket is credited and no event is fired, so a purchase stays open
    // until the test finishes it by hand.
    void BuyProductIdAsync(const std::string& productId, const std::string&) override { bought.push_back(productId); }
    bool IsSupportPayWindowCloseCallback() const override { return reportsWindowClose; }
    void MaybeRestoreFullscreen() override {}
};

class SeasonPassScreensTest : public LevelPopupsTest {
protected:
    // The base fixture goes first, then the store, then the pass record, and last the factory,
    // because the factory is built from the app and the controller.
    void SetUp() override {
        LevelPopupsTest::SetUp();
        store = std::make_shared<StorePrices>();
        // The app and the fixture share the one store, so prices added later in a test are found
        // by views that are already open.
        app.payController = store;
        auto meta = SeasonPassPreviewCtl::SamplePass(Model::Happenings::SeasonPassSkin::halloween, now);
        // The pass was activated one day ago. The test clock counts seconds and the record takes
        // milliseconds, hence the factor of 1000.
        auto record = std::make_shared<Model::Players::SubStates::PlayerHappening>(
            meta->id, Core::Utils::DateTimeOffset{(now - 24 * 3600) * 1000, 0});
        // The player's list and the controller get the same shared record, not two copies, so a
        // change made through either is one change.
        player().happenings.Add(record);
        ctl = std::make_unique<SeasonPassPreviewCtl>(meta, record);
        View::Popups::SeasonPass::SeasonPassScreenParts parts;
        // Stands in for the gift screen: it notes the rewards it was asked to show, then returns a
        // task that claims them without any tap. The size of gifts therefore counts the gift
        // screens created.
        parts.createGift = [this](std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaimed) {
            gifts.push_back(rewards);
            // onClaimed is captured by value because the task may run after this function has
            // returned and its parameter is gone.
            return Core::UI::UITaskTools::AsUiTask([onClaimed](Core::UI::SimpleUITask::Done done) {
                // The claim comes before done, so whoever waits for the task goes on with the
                // rewards already collected.
                onClaimed();
                done();
            });
        };
        factory = std::make_shared<SeasonPassPopupFactory>(app, *ctl, std::move(parts));
        // As the live-event module tells the screens of each change.
        PassState::changed = [](const PassState& state) {
            // The hook is a static of the state type and captures nothing. It turns each reported
            // change into the event, and it would stay set for later tests if TearDown did not
            // clear it.
            Model::GameEvents::GameEvents<Model::GameEvents::Events::SeasonPassStateChangeEvent>::Fire(
                Model::GameEvents::Events::SeasonPassStateChangeEvent(state));
        };
    }
    // Releases in reverse: the static hook first, so nothing torn down below can still fire the
    // event, then the factory before the controller it was built from, and the base fixture last.
    void TearDown() override {
        PassState::changed = nullptr;
        factory.reset();
        ctl.reset();
        LevelPopupsTest::TearDown();
    }

    // The design data of the sample pass, against which the tests compare the shown gifts. It
    // dereferences the controller without a check, so it works only between SetUp and TearDown.
    const Model::Happenings::HappeningMetaSeasonPass& pass() const { return *ctl->ah()->meta->seasonPass; }
    PassState& live() { return ctl->live(); }
    // Writes the values straight into the live state, past the commands. The level counts the
    // levels reached, so 3 means that indices 0 to 2 are reached, and the tokens are those gained
    // towards the next one. Leaving out ticket takes a held ticket away.
    void At(int32_t level, int32_t tokens, bool ticket = false) {
        live().values.level = level;
        live().values.tokens = tokens;
        live().values.hasGoldenTicket = ticket;
    }

    // Creates the screen and starts its task but pumps no frame, so a test can look at the opening
    // state first. Set the live state and the snapshot before calling it.
    SeasonPassScreen& OpenScreen() {
        SeasonPassScreen* screen = factory->CreateScreen();
        EXPECT_NE(screen, nullptr);
        screen->StartTask();
        return *screen;
    }
    // levelIdx counts from zero, so index 2 is the column labelled 3.
    static SeasonPassRewardState FreeOf(SeasonPassScreen& screen, int32_t levelIdx) {
        return screen.levelColumns()[static_cast<size_t>(levelIdx)].Get()->freeReward.Get()->currState();
    }
    static SeasonPassRewardState GoldOf(SeasonPassScreen& screen, int32_t levelIdx) {
        return screen.levelColumns()[static_cast<size_t>(levelIdx)].Get()->goldReward.Get()->currState();
    }
    static float Value(const Platform::Ref<Platform::Slider>& slider) { return slider.Get()->value(); }
    static std::string TextOf(const Platform::Ref<Platform::Text>& text) { return text.Get()->text; }
    // Shown or not yet.
    template <class T>
    static std::vector<T*> All() {
        return Platform::SceneManager::FindObjectsOfType<T>(true);
    }
    // Returns the single popup of a type. A gtest ASSERT cannot be used in a function that returns
    // a value, so the empty case throws, which fails the test instead of dereferencing nothing.
    template <class T>
    static T& Only() {
        auto shown = All<T>();
        EXPECT_EQ(shown.size(), 1u);
        if (shown.empty()) throw std::logic_error("no popup of that kind");
        return *shown.front();
    }
    // Presses the button in code, with no pointer or raycast involved. The ASSERT leaves only this
    // helper, so after a null button the calling test still goes on.
    static void Tap(Core::Components::Basic::Btn* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    std::shared_ptr<StorePrices> store;
    std::unique_ptr<SeasonPassPreviewCtl> ctl;
    std::shared_ptr<SeasonPassPopupFactory> factory;
    // The rewards of each gift shown, in the order the gifts were created.
    std::vector<std::vector<Model::Rewards::Reward>> gifts;
};

// ---------------------------------------------------------------- the road

TEST_F(SeasonPassScreensTest, AColumnsRewardsFollowTheLevelTheCollectedRowsAndTheTicket) {
    using S = SeasonPassRewardState;
    struct Case {
        const char* what;
        int32_t level;
        bool ticket;
        // Zero-based level indices, as the state stores them; the first list is for the free row
        // and the second for the gold row.
        std::vector<int32_t> freeTaken, goldTaken;
        int32_t levelIdx;
        S free, gold;
    };
    // The boundary lies between indices 2 and 3 at level 3: index 2 is reached and index 3 is not.
    // Without the ticket the gold row is locked whatever else holds, even when index 0 was already
    // taken from it.
    const Case cases[] = {
        {"not reached yet", 3, true, {}, {}, 3, S::available, S::available},
        {"reached, nothing taken", 3, true, {}, {}, 2, S::readyToCollect, S::readyToCollect},
        {"reached, free row taken", 3, true, {2}, {}, 2, S::collected, S::readyToCollect},
        {"reached, both taken", 3, true, {2}, {2}, 2, S::collected, S::collected},
        {"gold without the ticket, reached", 3, false, {}, {}, 0, S::readyToCollect, S::locked},
        {"gold without the ticket, taken before it was lost", 3, false, {0}, {0}, 0, S::collected, S::locked},
        {"gold without the ticket, not reached", 0, false, {}, {}, 0, S::available, S::locked},
    };
    for (const Case& c : cases) {
        PassState state;
        state.values.level = c.level;
        state.values.hasGoldenTicket = c.ticket;
        // An empty list leaves the state's own default in place, so those cases also cover a state
        // where nothing was ever collected.
        if (!c.freeTaken.empty()) state.values.collectedLevels = c.freeTaken;
        if (!c.goldTaken.empty()) state.values.collectedLevels2 = c.goldTaken;
        // The rule needs only an index and a state, so the table runs without opening a screen.
        const auto states = View::Popups::SeasonPass::RewardRoad::RewardStatesOf(c.levelIdx, state);
        EXPECT_EQ(states.freeReward, c.free) << c.what;
        EXPECT_EQ(states.goldReward, c.gold) << c.what;
    }
}

TEST_F(SeasonPassScreensTest, TheScreenLaysOutOneColumnPerLevelLabelledFromOneWithTheRoadAtTheLastSeenLevel) {
    At(0, 0);
    // Equal snapshot and live state leave nothing to animate, so the values below can be read
    // without pumping a frame.
    ctl->snapshot = live();
    SeasonPassScreen& screen = OpenScreen();
    // An ASSERT, because the loop below indexes the columns up to 19.
    ASSERT_EQ(screen.levelColumns().size(), 20u);
    for (int32_t i : {0, 7, 19}) {
        auto* column = screen.levelColumns()[static_cast<size_t>(i)].Get();
        EXPECT_EQ(column->levelIdx(), i);
        EXPECT_EQ(column->levelBtn.Get()->buttonText.Get()->text, std::to_string(i + 1));
    }
    EXPECT_EQ(TextOf(screen.maxLvlTxt), "20");
    // Level 0 without the ticket: the middle of the zero column's segment of 21.
    EXPECT_FLOAT_EQ(Value(screen.roadProgressBar), 1.0f / 42.0f);
    EXPECT_NEAR(screen.scrollContent.Get()->localPosition().x, -740.0f, 0.01f);
    // At level 0 the first gold reward is locked for want of the ticket, while the free reward of
    // the zero column can already be collected.
    EXPECT_EQ(GoldOf(screen, 0), SeasonPassRewardState::locked);
    EXPECT_EQ(screen.hardcodedFreeReward.Get()->currState(), SeasonPassRewardState::readyToCollect);
}

TEST_F(SeasonPassScreensTest, ATapOnACollectableRewardShowsItsGiftAndCollectsItOnce) {
    // Level 3 makes index 2 the last reached column, which is the one tapped below.
    At(3, 4);
    ctl->snapshot = live();
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(20);
    // Read before the tap, so the checks compare a difference and do not depend on what the player
    // starts with.
    const int32_t gems = Amount(PlayerItemId::gem);
    auto* reward = screen.levelColumns()[2].Get()->freeReward.Get();  // 5 gems
    ASSERT_EQ(reward->currState(), SeasonPassRewardState::readyToCollect);
    Tap(reward->activeReward()->selfBtn.Get());
    pump.Frames(20);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0], pass().levels[2].freeRewards);
    // The false asks about the free row. The collection is in the player's state as well as in the
    // gift list.
    EXPECT_TRUE(live().IsRewardCollected(2, false));
    EXPECT_EQ(Amount(PlayerItemId::gem), gems + 5);
    // The column is checked only after more frames, since the state is collected before the view
    // has to show it.
    pump.Frames(30);
    EXPECT_EQ(reward->currState(), SeasonPassRewardState::collected);
    // Collected: its button no longer reacts, and a second tap grants nothing.
    EXPECT_FALSE(reward->activeReward()->selfBtn.Get()->interactable());
    // Press is called although the button is not interactable, so this also shows that a press
    // arriving anyway grants nothing.
    Tap(reward->activeReward()->selfBtn.Get());
    pump.Frames(5);
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_EQ(Amount(PlayerItemId::gem), gems + 5);
}

TEST_F(SeasonPassScreensTest, TapsThatCollectNothingShowTheirTooltipInstead) {
    At(3, 4);
    ctl->snapshot = live();
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(20);
    // A gold reward without the ticket, and a level not reached yet.
    screen.CollectReward(*screen.levelColumns()[0].Get(), true);
    pump.Frames(2);
    // Collected before the second call, so exactly one tooltip is expected here.
    auto tooltips = Open<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>();
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0]->mainTxt.Get()->text, Core::Nls::TextId::SeasonPassScreen_tooltip_buyGoldTicket.GetText());
    // Index 5 is level 6 while the player is at level 3. The free row is used, so the missing
    // ticket cannot be the cause of the refusal.
    screen.CollectReward(*screen.levelColumns()[5].Get(), false);
    pump.Frames(2);
    tooltips = Open<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>();
    // The first tooltip may still be open, so the count is left free and the last one found is
    // read.
    ASSERT_FALSE(tooltips.empty());
    EXPECT_EQ(tooltips.back()->mainTxt.Get()->text, Core::Nls::TextId::SeasonPassScreen_tooltip_earnScore.GetText());
    // Neither refusal reached the gift screen.
    EXPECT_TRUE(gifts.empty());
}

TEST_F(SeasonPassScreensTest, BuyingTheNextLevelNeedsTheGemsAndTheTicketAtTheTopLevel) {
    At(3, 4);
    ctl->snapshot = live();
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(20);
    // One gem is below the price and the 10 set further down are enough for it, so the two calls
    // differ only in the balance.
    SetAmount(PlayerItemId::gem, 1);
    screen.TryBuyNextLevel();
    EXPECT_EQ(live().level(), 3) << "too few gems";
    SetAmount(PlayerItemId::gem, 10);
    screen.TryBuyNextLevel();
    EXPECT_EQ(live().level(), 4);
    // The price is asked for the level the player leaves, 3, and taken from the same function the
    // game uses, so the test holds no number of its own.
    EXPECT_EQ(Amount(PlayerItemId::gem), 10 - PassState::GetNextLevelGemPrice(3));
    // One call in total: the refused attempt did not update the icon.
    EXPECT_EQ(ctl->syncIconCalls, 1);
    // Level 20 is the last of the pass, and At also clears the ticket. The gem balance must then
    // stay exactly as the first purchase left it.
    At(20, 0);
    screen.TryBuyNextLevel();
    EXPECT_EQ(live().level(), 20);
    EXPECT_EQ(Amount(PlayerItemId::gem), 10 - PassState::GetNextLevelGemPrice(3)) << "the top level without the ticket";
}

TEST_F(SeasonPassScreensTest, TheGoldenSafeOpensOnlyForTheTicketAtTheEndOfTheRoadAndOnce) {
    using Safe = View::Popups::SeasonPass::RewardRoad::SeasonPassGoldenSafe;
    At(0, 0);
    ctl->snapshot = live();
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(20);
    // One safe is used for the whole table. Its state is expected to follow the live values at
    // each call, with no refresh in between.
    Safe& safe = *screen.goldenSafe.Get();
    struct Case {
        const char* what;
        int32_t level, tokens;
        bool ticket, collected;
        Safe::State state;
    };
    // Locked without the ticket even at 60 tokens. With it, 59 at the top level is one short of
    // the goal and 60 reaches it, and a level below the top is not enough. Collected wins over a
    // goal that is still met.
    const Case cases[] = {
        {"without the ticket, however many tokens", 20, 60, false, false, Safe::State::locked},
        {"with the ticket, short of the goal", 20, 59, true, false, Safe::State::unlocked},
        {"with the ticket, below the top level", 12, 0, true, false, Safe::State::unlocked},
        {"with the ticket at the goal", 20, 60, true, false, Safe::State::readyForCollect},
        {"collected", 20, 60, true, true, Safe::State::collected},
    };
    for (const Case& c : cases) {
        At(c.level, c.tokens, c.ticket);
        // At does not touch this flag, so each case sets it itself.
        live().values.goldenSafeCollected = c.collected;
        EXPECT_EQ(safe.state(), c.state) << c.what;
    }
    // Ready: its collect shows the safe's rewards and collects them; then it does nothing.
    At(20, 60, true);
    // The last case of the table left the safe collected, so the flag is cleared before the tap.
    live().values.goldenSafeCollected = false;
    // The live values were written directly, so the safe is asked to refresh itself before its
    // button is used.
    safe.UpdateState();
    Tap(safe.collectBtn.Get());
    pump.Frames(10);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0], pass().goldenSafe.rewards);
    EXPECT_EQ(safe.state(), Safe::State::collected);
    // The level, tokens and ticket still meet the goal, so only the collected flag can stop a
    // second gift.
    Tap(safe.collectBtn.Get());
    pump.Frames(10);
    EXPECT_EQ(gifts.size(), 1u);
}

// ---------------------------------------------------------------- the progress animation

TEST_F(SeasonPassScreensTest, TheProgressAnimationMovesFromTheLastSeenStateToTheLiveOneLevelByLevel) {
    // From level 2 with 5 of 10 tokens to level 3 with 4 of 12, on a road of 20 levels.
    At(3, 4);
    // The snapshot is a copy, so lowering its level and tokens below leaves the live state at
    // level 3 with 4 tokens. The difference is what the screen animates.
    ctl->snapshot = live();
    ctl->snapshot.values.level = 2;
    ctl->snapshot.values.tokens = 5;
    SeasonPassScreen& screen = OpenScreen();
    // No frame has run yet, so the screen must open on the snapshot, not on the live state.
    EXPECT_EQ(TextOf(screen.tokensTxt), "5/10");
    // The road shows the middle of the reached level's segment, not the share of tokens: level 2
    // gives 2.5 of 21 segments, which is 5/42.
    EXPECT_FLOAT_EQ(Value(screen.roadProgressBar), 5.0f / 42.0f);
    // Index 2 is level 3, already reached in the live state but not in the snapshot, so it must
    // not look collectable before the bar gets there.
    EXPECT_EQ(FreeOf(screen, 2), SeasonPassRewardState::available);
    // A small fixed step, so the moments checked below fall on known frames.
    pump.SetStep(0.05f);
    // Waits for the bar's first move, at most 200 steps or 10 s. The times after this are counted
    // from the start of the animation and not from the opening of the screen.
    ASSERT_TRUE(pump.RunUntil([&] { return Value(screen.roadProgressBar) > 5.0f / 42.0f; }, 200)) << "the show ends";
    // Input is held back while the animation runs and must be given back at its end.
    EXPECT_FALSE(Core::Utils::Engine::Interacts::IsEnabled(Core::Utils::Engine::InteractContext::seasonPassProgressAnimation));
    pump.Advance(0.7f);
    // 3/21 is the border where the segment of level 3 begins. The tolerance is wide because the
    // wait above stops a step into the movement.
    EXPECT_NEAR(Value(screen.roadProgressBar), 3.0f / 21.0f, 0.01f);
    EXPECT_EQ(FreeOf(screen, 2), SeasonPassRewardState::readyToCollect) << "level 3 reached at 0.7 s";
    EXPECT_EQ(TextOf(screen.nextLvlTxt), "4");
    pump.Advance(0.75f);
    // The middle of the segment of level 3, 3.5/21. With 4 of 12 tokens a share would give 3.33,
    // so the tokens do not shift the road.
    EXPECT_NEAR(Value(screen.roadProgressBar), 3.5f / 21.0f, 0.001f);
    EXPECT_NEAR(Value(screen.tokensProgressBar), 4.0f / 12.0f, 0.001f);
    EXPECT_EQ(TextOf(screen.tokensTxt), "4/12");
    // A few more frames let the end of the animation run: the seen state is stored once and the
    // input returns.
    pump.Frames(4);
    EXPECT_EQ(ctl->updateLastPopupStateCalls, 1);
    // The screen now counts level 3 as seen, so opening it again has nothing to replay from level
    // 2.
    EXPECT_EQ(screen.lastState().level(), 3);
    EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled(Core::Utils::Engine::InteractContext::seasonPassProgressAnimation));
}

TEST_F(SeasonPassScreensTest, TheInputComesBackWhenTheScreenGoesInTheMiddleOfItsAnimation) {
    At(5, 0);
    ctl->snapshot = live();
    // Four levels lie between the snapshot and the live state, which keeps the animation running
    // when the screen is destroyed.
    ctl->snapshot.values.level = 1;
    SeasonPassScreen& screen = OpenScreen();
    pump.SetStep(0.05f);
    // Level 1 starts at 1.5/21, or 3/42; any value above it means the animation has begun.
    ASSERT_TRUE(pump.RunUntil([&] { return Value(screen.roadProgressBar) > 3.0f / 42.0f; }, 200));
    EXPECT_FALSE(Core::Utils::Engine::Interacts::IsEnabled(Core::Utils::Engine::InteractContext::seasonPassProgressAnimation));
    // Destroy takes effect with the following frames, hence the pumping before the check. The
    // input switch is not part of the screen, so it has to be returned even though the animation
    // never reaches its end.
    Platform::GameObject::Destroy(&screen.gameObject());
    pump.Frames(3);
    EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled(Core::Utils::Engine::InteractContext::seasonPassProgressAnimation));
}

// ---------------------------------------------------------------- the golden ticket

TEST_F(SeasonPassScreensTest, TheGoldScreenSellsTheTicketOnlyWithAPriceAndWithoutTheTicket) {
    ASSERT_NE(factory->CreateGoldScreen("seasonPassScreen"), nullptr);
    auto& gold = Only<View::Popups::SeasonPass::SeasonPassGoldScreen>();
    gold.StartTask();
    pump.Frames(10);
    // Without a price the button has no text and the loading dots stand in for it.
    EXPECT_EQ(gold.buyBtn.Get()->buttonText.Get()->text, "");
    EXPECT_TRUE(gold.priceLoadingDots.Get()->activeSelf());
    // Called directly, past the button, so the refusal must come from the purchase method itself.
    gold.OnBuy();
    EXPECT_TRUE(store->bought.empty()) << "no price yet";

    // The entry goes in before the event, because the open screen looks up its price when the
    // event arrives.
    store->prices.emplace("qv.golden_ticket_6", Core::AppModule::Purchasing::Price("USD", "5.99", "$ 5.99"));
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire({});
    EXPECT_EQ(gold.buyBtn.Get()->buttonText.Get()->text, Core::Nls::TextId::Universal_buy2.GetText("$ 5.99"));
    EXPECT_FALSE(gold.priceLoadingDots.Get()->activeSelf());
    EXPECT_TRUE(gold.buyBtn.Get()->interactable());
    gold.OnBuy();
    EXPECT_EQ(store->bought, std::vector<std::string>{"qv.golden_ticket_6"});

    // Set with no event, so the screen can only notice it in its own repeated check. The 1.1 s
    // below is long enough for one that runs each second.
    live().values.hasGoldenTicket = true;
    pump.Advance(1.1f);
    EXPECT_FALSE(gold.buyBtn.Get()->interactable());
    // The price is still there, so only the held ticket can stop this call.
    gold.OnBuy();
    EXPECT_EQ(store->bought.size(), 1u) << "the ticket is held";
}

TEST_F(SeasonPassScreensTest, ACreditedTicketShowsThePurchaseDoneScreenThenThePerksThenCloses) {
    ASSERT_NE(factory->CreateGoldScreen("seasonPassScreen"), nullptr);
    auto& gold = Only<View::Popups::SeasonPass::SeasonPassGoldScreen>();
    // A Ref turns false when its object is destroyed, so the final check can tell "already gone"
    // from "closing" without touching a dead pointer.
    const Platform::Ref<View::Popups::SeasonPass::SeasonPassGoldScreen> goldRef(&gold);
    gold.StartTask();
    pump.Frames(15);
    // An event without a ticket on the running pass shows no success.
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuySeasonPassEvent>::Fire({});
    pump.Frames(5);
    EXPECT_TRUE(Open<View::Popups::SeasonPass::SeasonPassPurchaseDoneScreen>().empty());

    // The ticket is set before the event fires. The same event just above, without the ticket,
    // showed nothing.
    live().values.hasGoldenTicket = true;
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuySeasonPassEvent>::Fire({});
    pump.Frames(15);
    auto done = Open<View::Popups::SeasonPass::SeasonPassPurchaseDoneScreen>();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(gifts.empty()) << "the perks come after the purchase-done screen";
    Tap(done[0]->okBtn.Get());
    // Long enough for the whole chain: the done screen closes, the perks are shown and claimed,
    // and the gold screen begins to close.
    pump.Frames(40);
    ASSERT_EQ(gifts.size(), 1u);
    // The perks are the gold reward of the zero level, which belongs to no numbered level.
    EXPECT_EQ(gifts[0], pass().zeroLevelGoldReward);
    EXPECT_EQ(ctl->updateStateCalls, 1);
    EXPECT_TRUE(!goldRef || goldRef->IsFinishingOrFinished()) << "the gold screen closes";
}

TEST_F(SeasonPassScreensTest, TheGoldScreensBenefitsCountTheGoldRowsOfThePass) {
    using Model::Rewards::Reward;
    // Six rows of which five are filled; the last stays empty to cover a level without gold
    // rewards.
    std::vector<Model::Happenings::SeasonPassLevel> levels(6);
    levels[0].goldRewards = {Reward(PlayerItemId::timeBooster, 3)};
    levels[1].goldRewards = {Reward(PlayerItemId::confetti, 3)};
    levels[2].goldRewards = {Reward(PlayerItemId::coin1, 500)};
    levels[3].goldRewards = {Reward(PlayerItemId::unlimitedLives, 60)};
    // Two rewards in one row make a gift box, so its 30 minutes of lives stay out of the lives
    // total.
    levels[4].goldRewards = {Reward(PlayerItemId::unlimitedLives, 30), Reward(PlayerItemId::gem, 5)};
    const auto counts = View::Popups::SeasonPass::CountGoldBenefits(levels);
    // Two, not six: the amounts of 3 in each booster row are not added up. Coins, by contrast,
    // give the amount of 500.
    EXPECT_EQ(counts.boosters, 2);
    EXPECT_EQ(counts.coins, 500);
    EXPECT_EQ(counts.livesMinutes, 60) << "a gift box's lives are not counted";
    EXPECT_EQ(counts.giftBoxes, 1) << "an empty row adds nothing";
}

// ---------------------------------------------------------------- the windows

TEST_F(SeasonPassScreensTest, TheGoldenTicketOfferIsTheDiscountPopupWhileTheDiscountRuns) {
    factory->CreateGoldenTicketOffer("seasonPassScreen");
    EXPECT_EQ(All<View::Popups::SeasonPass::SeasonPassGoldScreen>().size(), 1u);
    EXPECT_TRUE(All<View::Popups::SeasonPass::SeasonPassDiscountPopup>().empty());
    // Started 47 hours ago in a window of 48, so one hour is left. The field holds milliseconds.
    live().values.discountLastStartDate = (now - 47 * 3600) * 1000;
    factory->CreateGoldenTicketOffer("seasonPassScreen");
    // Still the one gold screen from the first call; the second call made a discount popup in its
    // place.
    EXPECT_EQ(All<View::Popups::SeasonPass::SeasonPassGoldScreen>().size(), 1u);
    auto* popup = &Only<View::Popups::SeasonPass::SeasonPassDiscountPopup>();
    popup->StartTask();
    pump.Frames(10);
    EXPECT_EQ(TextOf(popup->timer), "01:00:00");
    // Once 48 hours have passed since its start, the next check closes it.
    now += 3600 + 1;
    // Moving now only changes the time. Frames must also pass before the popup's check runs and
    // sees it.
    pump.Advance(1.1f);
    EXPECT_TRUE(popup->IsFinishingOrFinished());
}

TEST_F(SeasonPassScreensTest, TheDiscountPopupSellsWithAPriceAndClaimsACreditedTicketOnce) {
    using View::Popups::SeasonPass::SeasonPassDiscountPopup;
    live().values.discountLastStartDate = (now - 3600) * 1000;
    factory->CreateGoldenTicketOffer("seasonPassScreen");
    auto* popup = &Only<SeasonPassDiscountPopup>();
    const Platform::Ref<SeasonPassDiscountPopup> popupRef(popup);
    popup->StartTask();
    pump.Frames(10);
    EXPECT_TRUE(popup->priceLoadingDots.Get()->activeSelf());
    popup->OnBuy();
    EXPECT_TRUE(store->bought.empty()) << "no price yet";

    // Read after the discount's start date is set, so the price is stored under the product the
    // popup will actually ask for.
    const std::string product = ctl->productId().value();
    store->prices.emplace(product, Core::AppModule::Purchasing::Price("USD", "2.99", "$ 2.99"));
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire({});
    EXPECT_EQ(popup->buyBtn.Get()->buttonText.Get()->text, Core::Nls::TextId::Universal_buy2.GetText("$ 2.99"));
    EXPECT_FALSE(popup->priceLoadingDots.Get()->activeSelf());
    popup->OnBuy();
    EXPECT_EQ(store->bought, std::vector<std::string>{product});

    // The store may report one credited ticket more than once.
    live().values.hasGoldenTicket = true;
    // Two events with no frame between them must lead to one claim, seen below as a single
    // purchase-done screen.
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuySeasonPassEvent>::Fire({});
    Model::GameEvents::GameEvents<Core::Commands::Happenings::BeforeBuySeasonPassEvent>::Fire({});
    pump.Frames(15);
    EXPECT_EQ(Open<View::Popups::SeasonPass::SeasonPassPurchaseDoneScreen>().size(), 1u);
    // That screen has not been confirmed, so the claim is still waiting and the popup must be
    // alive. The ASSERT also guards the uses of the raw pointer that follow.
    ASSERT_TRUE(popupRef) << "the popup stays while its claim runs";
    EXPECT_FALSE(popup->buyBtn.Get()->interactable());
    popup->OnBuy();
    EXPECT_EQ(store->bought.size(), 1u) << "the ticket is held";
}

TEST_F(SeasonPassScreensTest, EachWindowsPopupClosesItselfWhenItsWindowEnds) {
    live().values.doubleWinLastStartDate = (now - 10 * 3600) * 1000;
    factory->CreateDoubleWinPopup("seasonPassScreen");
    auto* doubleWin = &Only<View::Popups::SeasonPass::SeasonPassDoubleWinPopup>();
    doubleWin->StartTask();
    // Each popup gets a Ref, since closing may already have destroyed it when the check runs.
    const Platform::Ref<View::Popups::SeasonPass::SeasonPassDoubleWinPopup> doubleWinRef(doubleWin);
    factory->CreateOfferScreen(false);
    auto* offer = &Only<View::Popups::SeasonPass::SeasonPassOfferPopup>();
    const Platform::Ref<View::Popups::SeasonPass::SeasonPassOfferPopup> offerRef(offer);
    offer->StartTask();
    pump.Frames(10);
    EXPECT_FALSE(doubleWin->IsFinishingOrFinished());
    EXPECT_FALSE(offer->IsFinishingOrFinished());
    // The double win is then 50 hours old, past its 48.
    now += 40 * 3600;  // the double win is over; the offer's three days are not
    pump.Advance(1.1f);
    EXPECT_TRUE(!doubleWinRef || doubleWinRef->IsFinishingOrFinished());
    // Must hold before the raw offer pointer is used again.
    ASSERT_TRUE(offerRef);
    EXPECT_FALSE(offer->IsFinishingOrFinished());
    // The offer's own time has not run out, so it is the end of the pass that closes it.
    ctl->EndPass();
    pump.Advance(1.1f);
    EXPECT_TRUE(!offerRef || offerRef->IsFinishingOrFinished());
}

TEST_F(SeasonPassScreensTest, APopupOpenedFromTheScreenBlocksItsContentUntilThePopupCloses) {
    using View::Popups::SeasonPass::SeasonPassDoubleWinPopup;
    using View::Popups::SeasonPass::SeasonPassGoldScreen;
    // A double win 10 hours old is running, so the tag on the screen has something to open.
    live().values.doubleWinLastStartDate = (now - 10 * 3600) * 1000;
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(20);
    // Reads the group at each call instead of keeping a copy, as the value changes during the
    // test.
    const auto takesTaps = [&] { return screen.contentSelfGroup.Get()->blocksRaycasts; };
    ASSERT_TRUE(takesTaps());
    // Brings the lists of different popup types to one base pointer, null when none is open, so
    // both cases share the loop below.
    const auto first = [](auto shown) -> Core::UI::Pref::BasePopup* { return shown.empty() ? nullptr : shown.front(); };
    struct Case {
        const char* what;
        Core::Components::Basic::Btn* button;
        std::function<Core::UI::Pref::BasePopup*()> opened;
    };
    for (const Case& c : {Case{"the golden ticket", screen.buyGoldenTicketBtn.Get(),
                               [&] { return first(Open<SeasonPassGoldScreen>()); }},
                          Case{"the double win", screen.doubleWinTag.Get(),
                               [&] { return first(Open<SeasonPassDoubleWinPopup>()); }}}) {
        SCOPED_TRACE(c.what);
        Tap(c.button);
        pump.Frames(15);
        Core::UI::Pref::BasePopup* popup = c.opened();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(takesTaps());
        popup->HideAndClose();
        pump.Frames(40);
        // Looked up again rather than asked of the old pointer, which may no longer point to a
        // living popup.
        EXPECT_EQ(c.opened(), nullptr);
        EXPECT_TRUE(takesTaps());
    }
}

TEST_F(SeasonPassScreensTest, EachGoldenTicketAndWindowViewReportsItsOwnClickWithThePass) {
    struct Clicks final : Core::Managers::Analytics::StatsModule {
        void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {}
        void OnClick(Core::Managers::Analytics::ButtonId id, const std::optional<Core::Managers::Analytics::ClickContext>& c,
                     int32_t count) override {
            // One line per click: button, cause, pass and count. A dash stands for a field left
            // out and a question mark for a missing context, so the two cannot be confused in a
            // failed comparison.
            lines.push_back(Core::Utils::EnumToString(id) + " " + (c ? c->cause.value_or("-") : "?") + " " +
                            (c ? c->seasonPassId.value_or("-") : "?") + " " + std::to_string(count));
        }
        std::vector<std::string> lines;
    };
    auto clicks = std::make_shared<Clicks>();
    app.stats = clicks;
    live().values.discountLastStartDate = (now - 3600) * 1000;
    live().values.doubleWinLastStartDate = (now - 3600) * 1000;
    // The expected pass id is the skin's name, an underscore and the id of the meta. The local
    // name hides the fixture's pass() inside this test.
    const std::string pass = "halloween_" + std::to_string(ctl->ah()->meta->id);
    struct Case {
        std::function<void()> open;
        std::string click;
    };
    // The two offer cases carry no cause; whether the popup opened by itself or by a tap shows in
    // the button id instead.
    const std::vector<Case> cases{
        {[&] { factory->CreateGoldScreen("bank"); }, "seasonPassGoldTicketClick bank " + pass + " 1"},
        {[&] { factory->CreateDiscountPopup("seasonPassScreen"); }, "seasonPassGoldTicketDiscountClick seasonPassScreen " + pass + " 1"},
        {[&] { factory->CreateDoubleWinPopup("routine"); }, "seasonPassDoubleWinClick routine " + pass + " 1"},
        {[&] { factory->CreateOfferScreen(true); }, "seasonPassOfferAuto - " + pass + " 1"},
        {[&] { factory->CreateOfferScreen(false); }, "seasonPassOfferClick - " + pass + " 1"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, and no popup task is started, so exactly one click must be
        // reported by the creation itself.
        clicks->lines.clear();
        c.open();
        EXPECT_EQ(clicks->lines, std::vector<std::string>{c.click});
    }
}

TEST_F(SeasonPassScreensTest, TwoFastTapsOnAnOfferSlotStartOnePurchase) {
    store->prices.emplace("qv.golden_ticket_offer_1", Core::AppModule::Purchasing::Price("USD", "9.99", "$ 9.99"));
    // With no report of the window closing, the buttons depend on a timer to come back.
    store->reportsWindowClose = false;
    factory->CreateOfferScreen(false);
    auto* offer = &Only<View::Popups::SeasonPass::SeasonPassOfferPopup>();
    offer->StartTask();
    pump.Frames(15);
    auto* slot = offer->firstSlot.Get();
    Tap(slot->buyBtn.Get());
    // No frame passes between the taps, so the first must block the second at once and not on the
    // next update.
    Tap(slot->buyBtn.Get());
    EXPECT_EQ(store->bought, std::vector<std::string>{"qv.golden_ticket_offer_1"});
    // The store does not tell when its window closes: the buttons come back after 2 s.
    pump.Advance(2.1f);
    Tap(slot->buyBtn.Get());
    EXPECT_EQ(store->bought.size(), 2u);
    // Its rewards: one per icon, the third icon of a two-reward pack hidden.
    EXPECT_FALSE(slot->rewardIcons[2].Get()->gameObject().activeSelf());
}

// Replaces the app's rights for the second half of the test below; the first half runs with the
// fixture's own.
class Admin final : public Core::AppModule::AdmRights {
public:
    bool isAdm() const override { return true; }
};

TEST_F(SeasonPassScreensTest, TheFrameCounterShowsAndCountsForAnAdminOnly) {
    At(0, 0);
    ctl->snapshot = live();
    SeasonPassScreen& plain = OpenScreen();
    // The text the template came with, kept to show that the counter never writes to it for an
    // ordinary player.
    const std::string authored = plain.fpsBtn->buttonText->text;
    pump.Advance(1.5f);
    EXPECT_FALSE(plain.fpsBtn->gameObject().activeSelf());
    EXPECT_EQ(plain.fpsBtn->buttonText->text, authored) << "nothing counts for a player";
    // Removed at once, so the first screen is gone before the second one opens.
    Platform::GameObject::DestroyImmediate(&plain.gameObject());

    app.admRights = std::make_shared<Admin>();
    SeasonPassScreen& screen = OpenScreen();
    pump.Frames(1);
    EXPECT_TRUE(screen.fpsBtn->gameObject().activeSelf());
    pump.Advance(1.5f);
    // With a fixed step the frame rate is exact: a step of 0.1 s, for example, would give "10.0".
    const float step = pump.step();
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", double(1 / step));
    EXPECT_EQ(screen.fpsBtn->buttonText->text, expected);
}

}  // namespace
