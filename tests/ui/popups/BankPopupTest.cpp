// The bank over a real player and command module, with a pay controller the test
// drives: its pages, the buy lock, closing on a credited product of its own, the
// golden-ticket slot and the developer's test purchase.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "data/player/Player.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/scene/GameObject.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/bank/BankPopups.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "ui/popups/bank/BankSeasonPassWrapperSlot.h"
#include "ui/popups/bank/BankSlot.h"
#include "ui/screens/fly/FlyHub.h"
#include "platform/ui/Text.h"

namespace {

using namespace View::Popups::Bank;
using Core::AppModule::Purchasing::Price;
using Model::Players::PlayerItemId;

// Purchases are recorded and go no further: nothing is credited and no window closes until the
// test does it. The public fields are switches the test may flip while a bank is open, since each
// call reads them afresh.
class ScriptedPayController final : public Core::AppModule::Purchasing::PayController {
public:
    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return true; }
    // No value means the store has not loaded its prices yet. One pile has a price of its own, so
    // seeing "$ 5.99" on a slot proves that the slot asked with its own product id; other ids, the
    // golden ticket's among them, get "1".
    std::optional<Price> GetPrice(const std::string& productId) const override {
        if (!pricesKnown) return std::nullopt;
        return Price("USD", productId == "qv.coins_for_6" ? "5.99" : "1");
    }
    // Product and context go into one string with a space between, so a single comparison checks
    // both, as in "qv.pack_for_2_5 UpgradesPopup/Speedup". The vector's size counts the requests
    // that got through the bank's lock.
    void BuyProductIdAsync(const std::string& productId, const std::string& uiContext) override {
        bought.push_back(productId + " " + uiContext);
    }
    // The bank's buy lock depends on this answer: with false it ends after two seconds, with true
    // it lasts until the closing signal.
    bool IsSupportPayWindowCloseCallback() const override { return reportsWindowClose; }
    void MaybeRestoreFullscreen() override {}
    void CloseWindow() { closed.Invoke(); }

    bool pricesKnown = true;
    bool reportsWindowClose = false;
    int initializeCalls = 0;
    std::vector<std::string> bought;

private:
    // Private, so CloseWindow is the one way for a test to fire it; the bank sees it as a const
    // reference.
    Platform::Signal<> closed;
};

class BankPopupTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // The controller has to be in place before a bank opens. The fixture keeps its own typed
        // pointer as well, to reach the switches and the record that the PayController interface
        // lacks.
        pay = std::make_shared<ScriptedPayController>();
        app.payController = pay;
        // The flag is static and outlives the test, so its value is kept here and put back in
        // TearDown.
        savedDev = Core::Managers::Platform::isDev;
    }
    void TearDown() override {
        // The hooks are static too, and those a test installs capture its local variables by
        // reference. An empty set replaces them before a later test could call into a stack frame
        // that is gone.
        BankSeasonPassHooks::Install({});
        Core::Managers::Platform::isDev = savedDev;
        LevelPopupsTest::TearDown();
    }

    // Opens a bank and runs it for 20 frames. The popup is looked up in the scene because
    // OpenBankPopup returns just a task. Exactly one bank may exist at this moment, so a test that
    // opens several must close the previous one and let it go first.
    BankPopup& OpenBank(const std::string& context = "HotelViewScreen", bool showGoldenTicket = true) {
        Core::UI::UITaskPtr task = OpenBankPopup(app, context, showGoldenTicket);
        auto banks = Platform::SceneManager::FindObjectsOfType<BankPopup>(true);
        EXPECT_EQ(banks.size(), 1u);
        BankPopup& bank = *banks.back();
        // Results of an earlier bank are dropped, and the subscription is made before StartTask,
        // so results holds what this bank alone reports, even if it finishes at once.
        results.clear();
        subs += bank.onResult.Subscribe([this](bool purchased) { results.push_back(purchased); });
        bank.StartTask();
        pump.Frames(20);
        return bank;
    }
    // The ids keep the order of the slots, so comparing with a list checks both the choice of
    // products and their order.
    static std::vector<std::string> Shown(const BankPopup& bank) {
        std::vector<std::string> ids;
        for (const BankSlot* slot : bank.bankSlots()) ids.push_back(slot->productId());
        return ids;
    }
    std::shared_ptr<ScriptedPayController> pay;
    std::vector<bool> results;
    bool savedDev = false;
};

TEST_F(BankPopupTest, TheFirstPageFollowsWhatThePlayerPaidAtMostLately) {
    // maxGross is the highest recent payment; no value is a player without a record of one, which
    // is a different case from 0.
    struct Case {
        std::optional<float> maxGross;
        std::vector<std::string> firstPage;  // packs first, then piles
    };
    // A first page is two packs and three piles, each group starting at the first price above
    // maxGross. For 15 the packs are 19 and 38 and the piles start at 24. With no value the piles
    // start at 6, while 0 brings in the pile for 1.
    const std::vector<Case> cases{
        {std::nullopt, {"qv.pack_for_2_5", "qv.pack_for_10", "qv.coins_for_6", "qv.coins_for_12", "qv.coins_for_24"}},
        {0.0f, {"qv.pack_for_2_5", "qv.pack_for_10", "qv.coins_for_1", "qv.coins_for_6", "qv.coins_for_12"}},
        {15.0f, {"qv.pack_for_19", "qv.pack_for_38", "qv.coins_for_24", "qv.coins_for_48", "qv.coins_for_95"}},
        // Only prices above it count: the pack for 19 is not offered to who paid 19.
        {19.0f, {"qv.pack_for_38", "qv.pack_for_70", "qv.coins_for_24", "qv.coins_for_48", "qv.coins_for_95"}},
        // Fewer above it than a page holds: the dearest ones.
        {200.0f, {"qv.pack_for_70", "qv.pack_for_120", "qv.coins_for_24", "qv.coins_for_48", "qv.coins_for_95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxGross ? std::to_string(*c.maxGross) : "none");
        // Set before the bank opens, since the page is already compared right after opening.
        player().tracking.maxGross = c.maxGross;
        BankPopup& bank = OpenBank();
        EXPECT_EQ(Shown(bank), c.firstPage);
        // All 12 products, six packs and six piles, are known to the bank although the page shows
        // five.
        EXPECT_EQ(bank.products().size(), 12u);
        // Three piles and the more button fill two pair holders; the button is beside the third pile.
        ASSERT_EQ(bank.pairHolders().size(), 2u);
        ASSERT_NE(bank.moreButton(), nullptr);
        EXPECT_EQ(bank.moreButton()->transform().parent(), &bank.pairHolders()[1]->transform());
        EXPECT_EQ(bank.pairHolders()[1]->transform().children().size(), 2u);
        // The frames after closing let the popup leave the scene; otherwise the next OpenBank
        // would find two banks.
        bank.HideAndClose();
        pump.Frames(20);
    }
}

TEST_F(BankPopupTest, EachOpeningReportsOneBankEntranceWithThePlaceItWasOpenedFrom) {
    // Keeps the entrances in order and ignores rewards, which this test does not look at.
    struct NotingStats final : Core::Managers::Analytics::StatsModule {
        std::vector<std::string> entrances;
        void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {}
        void OnBankEntrance(const std::string& uiContext) override { entrances.push_back(uiContext); }
    };
    auto stats = std::make_shared<NotingStats>();
    // Replaced before the first opening, so that its entrance is caught too.
    app.stats = stats;
    BankPopup& first = OpenBank("HotelViewScreen");
    first.moreButton()->Press();  // a second page is no second entrance
    pump.Frames(30);
    first.HideAndClose();
    pump.Frames(20);
    BankPopup& second = OpenBank("UpgradesPopup/Speedup", false);
    second.HideAndClose();
    pump.Frames(20);
    // Comparing the whole list catches a missing entrance, a doubled one and a wrong order alike.
    EXPECT_EQ(stats->entrances, (std::vector<std::string>{"HotelViewScreen", "UpgradesPopup/Speedup"}));
}

TEST_F(BankPopupTest, TheMoreButtonShowsEveryProductInTableOrder) {
    BankPopup& bank = OpenBank();
    bank.moreButton()->Press();
    pump.Frames(20);
    // The same popup object is asked after the press: the bank rebuilds its page in place and
    // opens no second popup.
    EXPECT_EQ(bank.preset(), BankPreset::Extended);
    EXPECT_EQ(Shown(bank), (std::vector<std::string>{"qv.pack_for_2_5", "qv.pack_for_10", "qv.pack_for_19", "qv.pack_for_38",
                                                     "qv.pack_for_70", "qv.pack_for_120", "qv.coins_for_1", "qv.coins_for_6",
                                                     "qv.coins_for_12", "qv.coins_for_24", "qv.coins_for_48",
                                                     "qv.coins_for_95"}));
    EXPECT_EQ(bank.moreButton(), nullptr);
    // Six piles, two to a holder, fill three holders. With everything shown there is nothing left
    // for a more button, so none takes up a place.
    EXPECT_EQ(bank.pairHolders().size(), 3u);
    EXPECT_FALSE(bank.IsFinishingOrFinished());
}

TEST_F(BankPopupTest, ASlotShowsItsGemsAndTheStoresPriceOrTheLoadingDots) {
    // Switched off before opening, so the slots are built while the store has no prices.
    pay->pricesKnown = false;
    BankPopup& bank = OpenBank();
    // Index 2 is the first pile, after the page's two packs. The id is asserted because the gems
    // and the price below hold for this product alone.
    BankSlot* pile = bank.bankSlots()[2];
    ASSERT_EQ(pile->productId(), "qv.coins_for_6");
    EXPECT_EQ(pile->gems(), 55);
    EXPECT_EQ(pile->gemsText->DisplayedText(), std::string(TextSprites::gem) + " 55");
    EXPECT_TRUE(pile->loadingDots->activeSelf());
    EXPECT_EQ(pile->buyBtn->buttonText->DisplayedText(), "");
    // The store becomes ready.
    pay->pricesKnown = true;
    // No frame is pumped between the event and the checks, so an open slot has to refresh its
    // price within the event itself.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire({});
    EXPECT_FALSE(pile->loadingDots->activeSelf());
    EXPECT_EQ(pile->buyBtn->buttonText->DisplayedText(), "$ 5.99");
    // A pack shows its rewards other than gems as icons.
    BankSlot* pack = bank.bankSlots()[0];
    // One of the pack's rewards is its gems, which are not shown as an icon, hence one child fewer
    // than there are rewards.
    EXPECT_EQ(pack->rewardsPanel->children().size(), pack->shopInApp()->rewards.size() - 1);
}

TEST_F(BankPopupTest, ABuyLocksEveryBuyButtonUntilTheWindowClosesOrForTwoSeconds) {
    // Both ways of ending the lock go through the same steps, each with a new bank and an emptied
    // record of purchases.
    for (const bool reportsWindowClose : {false, true}) {
        SCOPED_TRACE(reportsWindowClose ? "the store reports its window closing" : "it cannot");
        pay->reportsWindowClose = reportsWindowClose;
        pay->bought.clear();
        BankPopup& bank = OpenBank("UpgradesPopup/Speedup", false);
        BankSlot& first = *bank.bankSlots()[0];
        // Index 3 is the second pile, so the refused purchase is of another product than the
        // first: the lock belongs to the bank, not to the slot that was pressed.
        BankSlot& second = *bank.bankSlots()[3];
        first.buyBtn->Press();
        second.buyBtn->Press();  // refused while locked
        // Calling OnBuy directly goes round the button, which shows that the bank itself refuses
        // and does not rely on its buttons being disabled.
        bank.OnBuy(second);
        EXPECT_EQ(pay->bought, std::vector<std::string>{"qv.pack_for_2_5 UpgradesPopup/Speedup"});
        EXPECT_FALSE(bank.payBtnEnabled());
        // After 19 frames the two seconds are not over, after 22 they are. That holds for a frame
        // of about 0.1 s (1.9 s and 2.2 s); with another step of the pump both counts would have
        // to change.
        pump.Frames(19);
        second.buyBtn->Press();
        EXPECT_EQ(pay->bought.size(), 1u);
        pump.Frames(3);  // past 2 s
        // Time alone unlocks the bank just when the store cannot report its window closing. When
        // it can, the lock is still on here and the signal below lifts it.
        EXPECT_EQ(bank.payBtnEnabled(), !reportsWindowClose);
        if (reportsWindowClose) pay->CloseWindow();
        EXPECT_TRUE(bank.payBtnEnabled());
        // The slot refused before now buys, so the lock ends completely and leaves no slot
        // disabled.
        second.buyBtn->Press();
        EXPECT_EQ(pay->bought.size(), 2u);
        bank.HideAndClose();
        pump.Frames(20);
    }
}

TEST_F(BankPopupTest, ACreditedProductOfTheBankLetsItsGemsFlyThenClosesIt) {
    // The hub is set before the bank opens, as this test needs the gems' flight to take place.
    app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    // 5 gems to begin with and 55 from qv.coins_for_6 give the 60 expected below.
    SetAmount(PlayerItemId::gem, 5);
    BankPopup& bank = OpenBank();
    // The reference turns empty when the popup is destroyed, so it can still be asked at the end,
    // when the plain reference to the bank may no longer be used.
    Platform::Ref<BankPopup> alive(&bank);

    // A product not on the page changes nothing here.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::BeforeBuyShopEvent>::Fire(
        Model::GameEvents::Events::BeforeBuyShopEvent(Model::GameData::InAppProducts::qvCoinsFor95));
    pump.Frames(40);
    EXPECT_FALSE(bank.IsFinishingOrFinished());

    Core::AppModule::Purchasing::SimpleProduct sp;
    sp.inAppProductId = "qv.coins_for_6";
    // Both commands below carry this order id; it is what makes the second one a repeat.
    sp.orderId = "order-1";
    Core::Commands::Main::InAppPurchaseCommand credit(sp);
    app.commands->ExecuteOrFail(credit);
    // The gems are on the account as soon as the command has run; the flight that follows is for
    // show and delays just the closing.
    EXPECT_EQ(Amount(PlayerItemId::gem), 60);
    EXPECT_FALSE(bank.IsFinishingOrFinished());  // the gems fly first
    pump.Frames(80);
    EXPECT_FALSE(alive);
    // A single true: the bank reports the purchase once, and its closing adds no second result.
    EXPECT_EQ(results, std::vector<bool>{true});

    // The same order again credits nothing.
    Core::Commands::Main::InAppPurchaseCommand again(sp);
    app.commands->ExecuteOrFail(again);
    EXPECT_EQ(Amount(PlayerItemId::gem), 60);
}

TEST_F(BankPopupTest, TheGoldenTicketSlotComesFirstAndLeadsToThePassesWindow) {
    std::vector<std::string> opened;
    // Stands in for the season pass. The discount is captured by value for each pass of the loop,
    // the list by reference so that the test can read it. The two creators note their context and
    // return an empty task, so no real window opens.
    const auto install = [&opened](bool discount) {
        BankSeasonPassHooks hooks;
        hooks.showGoldenTicketInShop = [] { return true; };
        hooks.productId = [] { return std::string("qv.golden_ticket_5"); };
        hooks.currentSaleValue = [discount] { return discount ? std::optional<int>(30) : std::nullopt; };
        hooks.isDiscountActive = [discount] { return discount; };
        hooks.createDiscountPopup = [&opened](const std::string& context) {
            opened.push_back("discount " + context);
            return Core::UI::UITaskPtr();
        };
        hooks.createGoldScreen = [&opened](const std::string& context) {
            opened.push_back("gold " + context);
            return Core::UI::UITaskPtr();
        };
        BankSeasonPassHooks::Install(std::move(hooks));
    };
    for (const bool discount : {false, true}) {
        SCOPED_TRACE(discount ? "discount" : "no discount");
        install(discount);
        opened.clear();
        BankPopup& bank = OpenBank();
        BankSeasonPassWrapperSlot* ticket = bank.goldenTicketSlot();
        ASSERT_NE(ticket, nullptr);
        // The ticket is the first child of its parent, so it stands before the packs.
        EXPECT_EQ(ticket->transform().parent()->children().front(), &ticket->transform());
        EXPECT_EQ(ticket->saleSticker->activeSelf(), discount);
        // The scripted store's price for any id but the one pile, so the ticket's price comes from
        // the pay controller and not from the hooks.
        EXPECT_EQ(ticket->priceTxt->DisplayedText(), "$ 1");
        ticket->actionBtn->Press();
        pump.Frames(30);
        // The window gets "bankPopup" as its context, not the "HotelViewScreen" the bank was
        // opened with. The discount decides which of the two windows it is.
        EXPECT_EQ(opened, std::vector<std::string>{(discount ? "discount" : "gold") + std::string(" bankPopup")});
        // Leaving for the other window closes the bank without a purchase. This is also why the
        // loop has no HideAndClose before the next opening.
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    // Elsewhere than the hotel view the slot does not show.
    BankPopup& bank = OpenBank("NoLivesPopup", false);
    EXPECT_EQ(bank.goldenTicketSlot(), nullptr);
    EXPECT_EQ(Shown(bank).front(), "qv.pack_for_2_5");
}

TEST_F(BankPopupTest, TheHiddenTestPurchaseTakesFiveTapsAndOnlyADeveloperBuild) {
    for (const bool dev : {true, false}) {
        SCOPED_TRACE(dev ? "developer build" : "player build");
        // Set before the bank opens, as the button's visibility is checked straight after.
        Core::Managers::Platform::isDev = dev;
        pay->bought.clear();
        BankPopup& bank = OpenBank("HotelViewScreen", false);
        ASSERT_NE(bank.secretButton.Get(), nullptr);
        // The button exists in both builds and is merely inactive for a player. The taps below
        // therefore reach it in both, and a player's must still buy nothing.
        EXPECT_EQ(bank.secretButton->gameObject().activeSelf(), dev);
        for (int tap = 0; tap < 4; ++tap) bank.secretButton->Press();
        EXPECT_TRUE(pay->bought.empty());
        bank.secretButton->Press();
        EXPECT_EQ(pay->bought, dev ? std::vector<std::string>{"qv.test HotelViewScreen"} : std::vector<std::string>{});
        // Taps six to nine. If the count went on from five, they would buy again; starting from
        // zero they reach four, one short of a second purchase.
        for (int tap = 0; tap < 4; ++tap) bank.secretButton->Press();
        EXPECT_EQ(pay->bought.size(), dev ? 1u : 0u);  // the count started again
        bank.HideAndClose();
        pump.Frames(20);
    }
}

TEST_F(BankPopupTest, APlayerHeldFromSavingIsToldTheBankIsNotAvailable) {
    // Set before opening: the bank then puts up a message by itself, with no buy button pressed.
    player().holdSync = true;
    BankPopup& bank = OpenBank();
    Platform::Ref<BankPopup> alive(&bank);
    auto messages = Open<View::Popups::TextMessagePopup>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->message->DisplayedText(), Core::Nls::TextId::BankPopup_isNotAvailableNow.GetText());
    // Confirming the message must take the bank away with it. The bank then reports false, so
    // whoever waits for its result is not left waiting.
    messages[0]->continueBtn->Press();
    pump.Frames(40);
    EXPECT_FALSE(alive);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(pay->bought.empty());
}

}  // namespace
