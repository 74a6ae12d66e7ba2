// The purchase road end to end in one process: the test store, the store pay
// service, the controller, the reference server's receipt check and the
// crediting orders, over the data folder of the commands fixture.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "CommandsFixture.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "events/EventsHappenings.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/server/ServerCommands.h"
#include "progress/purchasing/DelayedPurchaseOutlook.h"
#include "progress/purchasing/PayControllerImpl.h"
#include "platform/time/FrameLoop.h"
#include "progress/purchasing/PurchaseTrackingService.h"
#include "services/analytics/Attribution.h"
#include "progress/purchasing/ReceiptVerifier.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/ServerReceiptVerifier.h"
#include "server/GameServer.h"
#include "server/PlayerStore.h"
#include "server/PurchaseReceipts.h"
#include "services/purchasing/Price.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StorePayService.h"
#include "services/purchasing/TestStore.h"

using namespace ProgressTest;
using namespace Core::AppModule::Purchasing;
using namespace Core::Managers::Network;
using Model::Happenings::HappeningType;

namespace {

// Two steps are checked together: FormatPriceValue turns the number into text for the culture,
// then Price puts the currency and that text into a title. By the table, whole amounts lose their
// decimals (5.00 gives "5") while others keep two (12.50 gives "12.50"), and de-DE writes a
// decimal comma. USD, EUR, GBP and JPY become signs in front, "OK" and "руб." go behind the
// number, and an empty currency leaves the number alone. The match is case-sensitive: "usd" stays
// as written.
TEST(PriceTitles, FollowTheCurrencyAndTheCulture) {
    struct Case {
        const char* currency;
        double price;
        const char* culture;
        const char* title;
    };
    const Case cases[] = {
        {"USD", 0.99, "en-US", "$ 0.99"},    {"USD", 4.99, "en-US", "$ 4.99"},  {"EUR", 5.00, "en-US", "€ 5"},
        {"RUB", 379.00, "ru-RU", "RUB 379"}, {"OK", 10, "en-US", "10 OK"},      {"руб.", 10, "ru-RU", "10 руб."},
        {"PLN", 12.50, "en-US", "PLN 12.50"}, {"EUR", 4.50, "de-DE", "€ 4,50"}, {"EUR", 129.00, "de-DE", "€ 129"},
        {"GBP", 0.5, "en-GB", "£ 0.50"},     {"JPY", 120, "ja-JP", "¥ 120"},    {"", 3.20, "en-US", "3.20"},
        {"usd", 1.10, "en-US", "usd 1.10"},
    };
    for (const Case& c : cases) {
        const std::string value = PriceUtils::FormatPriceValue(c.price, c.currency, c.culture);
        EXPECT_EQ(Price(c.currency, value).title, c.title) << c.currency << " " << c.price << " " << c.culture;
    }
    // A third argument is used as the title as it stands, instead of one built from currency and
    // value.
    EXPECT_EQ(Price("USD", "1", "one dollar").title, "one dollar");
}

// The server's receipt check called in this process, or a server that cannot be
// reached, or one whose answer never comes (the game was killed meanwhile).
class InProcessVerifier final : public ReceiptVerifier {
public:
    // Only answer reaches the server at once. unreachable reports an unavailable verdict straight
    // away, lost never calls done, and late parks the request until the test runs the stored
    // function.
    enum class Mode { answer, unreachable, lost, late };
    InProcessVerifier(Server::GameServer& game, AuthDto auth) : game(game), auth(std::move(auth)) {}
    void Verify(VerifyPurchaseReq request, std::function<void(ReceiptVerdict)> done) override {
        // Counted before the mode is looked at, so unanswered checks count too, and a late check
        // counts twice: when it is parked and when it is replayed.
        ++calls;
        if (mode == Mode::lost) return;
        if (mode == Mode::late) {
            // The closure owns the request and the callback and moves both out when it runs, so it
            // is good for one call. It also holds a plain pointer to this verifier, which has to
            // be alive at that moment.
            late = [this, request = std::move(request), done = std::move(done)]() mutable {
                // The mode must change before Verify is called again, or the replay would park
                // itself once more and never reach the server.
                mode = Mode::answer;
                Verify(std::move(request), std::move(done));
            };
            return;
        }
        if (mode == Mode::unreachable) {
            // The unavailable kind is what makes the flow keep the purchase at the store and try
            // again later, unlike a refusal, which ends it.
            done(ReceiptVerdict{ReceiptVerdict::Kind::unavailable, {}, "no answer"});
            return;
        }
        // The login made in SetUp replaces whatever the request carried, so the server sees a
        // player it knows, with the secret it issued.
        request.auth = auth;
        // The request is written to JSON and the reply goes through the real VerdictOf, so
        // serialization and the mapping from status to verdict are exercised without a network.
        const Server::Reply reply = game.Handle(PurchasePaths::verify, WriteJson(request));
        lastStatus = reply.status;
        done(ServerReceiptVerifier::VerdictOf(reply.status, reply.body));
    }
    // Held by reference while the fixture owns the server, so no check may run once TearDown has
    // destroyed it.
    Server::GameServer& game;
    AuthDto auth;
    Mode mode = Mode::answer;
    std::function<void()> late;  // the answer held back in the late mode
    int calls = 0;
    int lastStatus = 0;
};

// Fixture holding both ends of a purchase: a server with its own database folder, which lives for
// the whole test, and the game's store, service and controller, which StartGame and StopGame
// replace at will. What carries over a restart is the store's ledger file, the player of the base
// fixture and the server's records, and the tests compare these three.
class PurchaseFlowTest : public CommandsTest {
protected:
    // The key of a server started for tests, which the game's test store is given too.
    static StoreKeys TestStoreKeys() { return StoreKeys{{{"test", std::string(48, 't')}}}; }
    void SetUp() override {
        CommandsTest::SetUp();
        // The player store and the receipt records below are given the same database path.
        serverStore = std::make_unique<Server::PlayerStore>((serverFolder.Path() / "server.db").string());
        game = std::make_unique<Server::GameServer>(*serverStore);
        StoreKeys::Set(TestStoreKeys());
        receipts = std::make_unique<Server::PurchaseReceipts>(*serverStore, (serverFolder.Path() / "server.db").string(),
                                                              Server::ReceiptKeys{TestStoreKeys(), true});
        // Must come before a receipt is sent, since the checks reach the receipts object through
        // game->Handle.
        receipts->RegisterWith(*game);
        AuthDto auth;
        auth.mobAuth = MobAuthDto("u1", "android");
        GetReq get;
        get.auth = auth;
        // The first get for u1 returns the secret of its account. It has to be copied into the
        // login before the verifier is built, because the verifier sends this login with its
        // checks.
        const auto created = ParseJson<GetResp>(game->Handle(SyncPaths::get, WriteJson(get)).body);
        auth.secret = created.secret;
        verifier = std::make_shared<InProcessVerifier>(*game, auth);
        // Add returns the number that Remove needs in TearDown; the handler captures this fixture
        // and must not outlive it.
        pricesLoaded = Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Add(
            [this](const Model::GameEvents::Events::PricesLoadedEvent&) { ++pricesLoadedCount; });
        // The sink flattens an event into one line that tests can compare. values.at throws when a
        // key is absent, so the six values read that way are required, while order_id is optional
        // and only marked with " ordered".
        Core::Managers::Analytics::AppsFlyerAdapter::SetSink(
            [this](const std::string& name, const std::map<std::string, std::string>& values) {
                attributed.push_back(name + " " + values.at("af_content_id") + " " + values.at("af_quantity") + " " +
                                     values.at("af_revenue") + " " + values.at("af_currency") + " " +
                                     values.at("af_receipt_id") + (values.count("order_id") ? " ordered" : ""));
            });
    }
    void TearDown() override {
        // The sink is global and may capture the fixture or a test's local variables, so it is
        // emptied before anything else is taken down.
        Core::Managers::Analytics::AppsFlyerAdapter::SetSink({});
        Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Remove(pricesLoaded);
        // The controller shares the verifier, which refers to the server, so the game side has to
        // go before the server side.
        StopGame();
        // A receipt waiting to be checked again waits no longer than the test.
        Platform::FrameLoop::Reset();
        // Reverse order of creation: the receipts were built on the store and registered with the
        // server, and the server was built on the store.
        receipts.reset();
        game.reset();
        serverStore.reset();
        StoreKeys::Reset();
        CommandsTest::TearDown();
    }

    // A start of the game's purchase flow over the data folder: a new store, pay
    // service and controller, as after a restart.
    void StartGame(const std::string& culture = "en-US", bool initialize = true) {
        // The earlier run is released first, so two runs never work on the same ledger file at
        // once. It also makes a bare StartGame act as a restart.
        StopGame();
        // A listing is a price and whether the product can be bought. qv.coins_for_6 has a zero
        // price and so shows none, and qv.pack_for_19 is listed but its purchase is turned down.
        std::map<std::string, TestStore::Listing> listings{
            {"qv.coins_for_1", {0.99, true}}, {"qv.pack_for_10", {9.99, true}},
            {"qv.golden_ticket_5", {4.99, true}}, {"qv.coins_for_6", {0, true}}, {"qv.pack_for_19", {19.99, false}}};
        // Stands in for the store's payment window: it notes what was offered and answers on the
        // spot, so in these tests a purchase has run its course when BuyProductIdAsync returns.
        // choice is read when the window asks, so a test can change it between purchases without a
        // restart.
        store = std::make_shared<TestStore>(listings, "USD", ledgerPath(), [this](const TestStoreOffer& offer, auto answer) {
            offers.push_back(offer.productId + " " + offer.priceTitle);
            answer(choice);
        });
        service = std::make_shared<StorePayService>(store, culture);
        controller = std::make_shared<PayControllerImpl>(appProxy, service, verifier, std::make_shared<Core::Commands::ServerCommands>(appProxy));
        windowClosed = controller->onPayWindowClosed().Subscribe([this] { ++windowClosedCount; });
        // Tracking and the window subscription are in place before TryInitialize, because a
        // purchase left over from an earlier run is delivered, and may be credited and reported,
        // during initialization.
        controller->SetTracking(std::make_shared<PurchaseTrackingService>(
            appProxy, [this](float amount, const std::string& currency) {
                // The amount is a float, which fmt prints with the shortest digits that identify
                // it, so 0.99f reads "0.99". Widened to double first, it would show the rounding
                // error and the comparisons would fail.
                socialReports.push_back(fmt::format("{} {}", amount, currency));
            }));
        if (initialize) controller->TryInitialize();
    }
    void StopGame() {
        // The subscription goes first, then the controller, the service and the store, so users
        // are released before what they use. With nothing running this does nothing, which lets
        // StartGame and TearDown call it freely.
        windowClosed = {};
        controller.reset();
        service.reset();
        store.reset();
    }
    // The file outlives the store object and is the store's memory between starts. Deleting it
    // gives a store with no past; copying it back replays a past state.
    std::string ledgerPath() const { return (dataFolder.Path() / TestStore::ledgerFileName).string(); }
    // Counts what the store still holds by opening a second store on the same ledger file. Its
    // listener ignores purchases handed to it and so confirms none, which means that looking does
    // not change the result. It works whether or not a game is running.
    size_t Unconfirmed() const {
        TestStore reader({}, "USD", ledgerPath(), {});
        struct Quiet : StoreListener {
            void OnInitialized() override {}
            void OnInitializeFailed(InitializationFailureReason) override {}
            void ProcessPurchase(const StoreProduct&) override {}
            void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) override {}
            void OnPurchaseDeferred(const StoreProduct&) override {}
        } quiet;
        // Loads the ledger. The empty listings and the missing window callback do no harm, as this
        // store sells nothing.
        reader.Initialize(quiet, {});
        return reader.ledger().size();
    }
    // Adds up the gem rewards of a slot, so expected amounts follow the data table instead of
    // being fixed here. The product must be in ShopInApps, because the result of Get is
    // dereferenced unchecked.
    int32_t SlotGems(const char* productId) {
        int32_t gems = 0;
        for (const auto& reward : Model::GameData::ShopInApps::Get(productId)->rewards) {
            if (reward.itemId == PlayerItemId::gem) gems += reward.count;
        }
        return gems;
    }
    size_t ServerPurchases() { return receipts->List().size(); }

    TestSupport::TempFolder serverFolder;
    std::unique_ptr<Server::PlayerStore> serverStore;
    std::unique_ptr<Server::GameServer> game;
    std::unique_ptr<Server::PurchaseReceipts> receipts;
    std::shared_ptr<InProcessVerifier> verifier;
    std::shared_ptr<TestStore> store;
    std::shared_ptr<StorePayService> service;
    std::shared_ptr<PayControllerImpl> controller;
    Platform::Subscription windowClosed;
    TestStoreChoice choice = TestStoreChoice::buy;
    std::vector<std::string> offers;
    // This counter and the lists around it keep growing over restarts within a test; a test that
    // wants to count from zero clears them itself.
    int windowClosedCount = 0;
    std::vector<std::string> socialReports, attributed;
    int pricesLoadedCount = 0;
    int pricesLoaded = 0;
};

TEST_F(PurchaseFlowTest, PricesComeWhenTheStoreIsReadyInItsCulture) {
    // Built but not initialized: the controller exists, yet the store has given it no products, so
    // there is no price to return.
    StartGame("en-US", false);
    EXPECT_FALSE(controller->GetPrice("qv.coins_for_1"));
    controller->TryInitialize();
    // The second call must not load prices again, which the event count of 1 below proves.
    controller->TryInitialize();  // once only
    EXPECT_EQ(pricesLoadedCount, 1);
    ASSERT_TRUE(controller->GetPrice("qv.coins_for_1"));
    EXPECT_EQ(controller->GetPrice("qv.coins_for_1")->title, "$ 0.99");
    EXPECT_EQ(controller->GetPrice("qv.pack_for_10")->value, "9.99");
    // A zero price and a product the store does not list have none.
    EXPECT_FALSE(controller->GetPrice("qv.coins_for_6"));
    EXPECT_TRUE(log.Contains("No localizedPrice for qv.coins_for_6"));
    EXPECT_FALSE(controller->GetPrice("qv.coins_for_12"));
    EXPECT_TRUE(log.Contains("No product in store: qv.coins_for_12"));

    // The culture is fixed when the service is built, so changing it takes a new start. The same
    // 9.99 is now written with a comma.
    StartGame("de-DE");
    EXPECT_EQ(controller->GetPrice("qv.pack_for_10")->title, "$ 9,99");
    // "de" names a language without a region. The service falls back to en-US as a whole, so the
    // price shows a point, not the German comma.
    StartGame("de");
    EXPECT_EQ(service->culture(), "en-US");
    EXPECT_TRUE(log.Contains("Current culture is neutral. Switched to en-US"));
    EXPECT_EQ(controller->GetPrice("qv.pack_for_10")->title, "$ 9.99");
}

TEST_F(PurchaseFlowTest, EveryRoadOfTheTestStore) {
    struct Case {
        const char* name;
        const char* productId;
        TestStoreChoice choice;
        bool storeReady;
        int windowClosed;       // times onPayWindowClosed was raised
        bool asked;             // the store's window asked the player
        bool credited;          // the slot's gems arrived
        const char* logLine;    // a line of the road, at that level
        Platform::LogLevel level;
        size_t unconfirmed;     // purchases the store still holds
    };
    using L = Platform::LogLevel;
    // The pending row must stay last: the code after the loop continues with the ledger that row
    // leaves behind. The rows not asked differ too: an unknown or unavailable product still raises
    // onPayWindowClosed, while a store that is not ready raises nothing and logs nothing.
    const Case cases[] = {
        {"success", "qv.coins_for_1", TestStoreChoice::buy, true, 1, true, true, "ProcessPurchase succeed", L::info, 0},
        {"cancel", "qv.coins_for_1", TestStoreChoice::cancel, true, 1, true, false,
         "OnPurchaseFailed: FAIL. Product: 'qv.coins_for_1', PurchaseFailureReason: UserCancelled", L::info, 0},
        {"decline", "qv.coins_for_1", TestStoreChoice::decline, true, 1, true, false,
         "OnPurchaseFailed: FAIL. Product: 'qv.coins_for_1', PurchaseFailureReason: PaymentDeclined", L::error, 0},
        {"unknown id", "qv.not_sold", TestStoreChoice::buy, true, 1, false, false,
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase. Id: "
         "qv.not_sold", L::error, 0},
        {"not for sale", "qv.pack_for_19", TestStoreChoice::buy, true, 1, false, false,
         "BuyProductID: FAIL. Not purchasing product", L::error, 0},
        {"store not ready", "qv.coins_for_1", TestStoreChoice::buy, false, 0, false, false, "", L::info, 0},
        {"pending", "qv.coins_for_1", TestStoreChoice::pending, true, 1, true, false,
         "Purchase pending at the store: qv.coins_for_1", L::info, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one data folder, so the ledger is removed before the start; otherwise a
        // purchase left by one row would be delivered in the next.
        std::filesystem::remove(ledgerPath());
        StartGame("en-US", c.storeReady);
        // Cleared after the start, so that only lines written by the purchase itself are searched.
        log.Clear();
        offers.clear();
        windowClosedCount = 0;
        choice = c.choice;
        // The player is kept from row to row and its gems add up, so the credit is measured as a
        // difference.
        const int32_t gems = Count(PlayerItemId::gem);
        controller->BuyProductIdAsync(c.productId, "bank");
        EXPECT_EQ(windowClosedCount, c.windowClosed);
        EXPECT_EQ(offers.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(offers.front(), std::string(c.productId) + " $ 0.99");
        }
        EXPECT_EQ(Count(PlayerItemId::gem), gems + (c.credited ? SlotGems(c.productId) : 0));
        // An empty logLine is a stronger demand than a text: nothing at all may have been logged.
        if (*c.logLine) {
            const auto lines = log.Lines(c.level);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&c](const std::string& line) { return line.find(c.logLine) != std::string::npos; }))
                << c.logLine;
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        EXPECT_EQ(Unconfirmed(), c.unconfirmed);
        StopGame();
    }
    // The pending payment (the last road) goes through by the next start and is
    // credited once.
    const int32_t gems = Count(PlayerItemId::gem);
    // Starting on the same ledger completes the pending payment, runs the receipt check and
    // confirms the purchase. The start after that finds an empty ledger and must leave the gems as
    // they are.
    StartGame();
    EXPECT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.coins_for_1"));
    EXPECT_EQ(Unconfirmed(), 0u);
    StartGame();
    EXPECT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.coins_for_1"));
}

TEST_F(PurchaseFlowTest, FullScreenComesBackWhenTheWindowClosesWhateverTheOutcome) {
    StartGame();
    bool fullScreen = true;
    std::vector<bool> switched;
    // The first hook reads the screen state and the second sets it. Both work on local variables,
    // so the test sees the switches in order.
    controller->SetScreenHooks({[&] { return fullScreen; },
                                [&](bool on) {
                                    fullScreen = on;
                                    switched.push_back(on);
                                },
                                {}, {}});
    for (TestStoreChoice outcome : {TestStoreChoice::buy, TestStoreChoice::decline, TestStoreChoice::cancel}) {
        choice = outcome;
        controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    }
    // Full screen is left and restored even though the store never opens its window for an unknown
    // product.
    controller->BuyProductIdAsync("qv.not_sold", "bank");
    // Four purchases give four pairs of off and on, eight switches in all.
    EXPECT_EQ(switched, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    controller->MaybeRestoreFullscreen();  // nothing left to restore
    EXPECT_EQ(switched.size(), 8u);
}

TEST_F(PurchaseFlowTest, APurchaseCreditedFromTheServersOrderWithItsOrderId) {
    StartGame();
    controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    const auto listed = receipts->List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].productId, "qv.coins_for_1");
    EXPECT_EQ(listed[0].store, "test");
    // The journal shows the server's order crediting the store's order id.
    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("Core.Commands.Server.ServerCommandExecuted"), std::string::npos);
    EXPECT_NE(journal[0].find("productId: qv.coins_for_1"), std::string::npos);
    // The id the server listed must be the one the player keeps, in memory here and in the saved
    // file on the next line.
    EXPECT_EQ(player->inAppProducts.latestTransactions, std::vector<std::string>{listed[0].orderId});
    EXPECT_EQ(FileDto().inAppProducts->latestTransactions, std::vector<std::string>{listed[0].orderId});
}

TEST_F(PurchaseFlowTest, AKillBetweenPaymentAndCreditDeliversThePurchaseAtTheNextStart) {
    StartGame();
    // The payment itself goes through and the ledger records it; only the verdict is missing. That
    // is the state a kill at this point leaves.
    verifier->mode = InProcessVerifier::Mode::lost;  // the game dies waiting for the server
    const int32_t gems = Count(PlayerItemId::gem);
    controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    EXPECT_EQ(Count(PlayerItemId::gem), gems);
    EXPECT_EQ(Unconfirmed(), 1u);

    // Unreachable server at the next start: still kept.
    verifier->mode = InProcessVerifier::Mode::unreachable;
    // The store hands the kept purchase over again during this start. An unavailable verdict must
    // neither credit it nor confirm it, since confirming would lose a paid purchase.
    StartGame();
    EXPECT_EQ(Count(PlayerItemId::gem), gems);
    EXPECT_EQ(Unconfirmed(), 1u);

    // An answer that arrives once that run's flow is gone is dropped.
    verifier->mode = InProcessVerifier::Mode::late;
    // This start parks its check and the flow is then destroyed. Running the parked answer calls a
    // callback whose controller is gone, so the callback has to notice that and do nothing.
    StartGame();
    StopGame();
    verifier->late();
    EXPECT_EQ(Count(PlayerItemId::gem), gems);
    EXPECT_EQ(Unconfirmed(), 1u);

    verifier->mode = InProcessVerifier::Mode::answer;
    // The server has already handled this receipt in the late call, so it sees it for the second
    // time here. The player was not credited then, and must be now, exactly once.
    StartGame();
    EXPECT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.coins_for_1"));
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_EQ(FileDto().inAppProducts->latestTransactions->size(), 1u);

    // An unchanged call count shows that the store offered nothing, which is stronger than the
    // gems merely staying the same.
    const int calls = verifier->calls;
    StartGame();
    EXPECT_EQ(verifier->calls, calls);  // nothing left to deliver
    EXPECT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.coins_for_1"));
}

TEST_F(PurchaseFlowTest, AReplayedReceiptCreditsOnce) {
    StartGame();
    // The game dies after the credit was saved, before the store heard of it: the
    // store's file still holds the purchase.
    const std::string ledgerCopy = ledgerPath() + ".copy";
    std::string receipt;
    verifier->mode = InProcessVerifier::Mode::answer;
    const int32_t gems = Count(PlayerItemId::gem);
    controller->BuyProductIdAsync("qv.pack_for_10", "bank");
    // One purchase paid, credited and confirmed: the first of the two that the totals below count.
    ASSERT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.pack_for_10"));
    // Put the purchase back as the store had it before its confirmation.
    StopGame();
    {
        choice = TestStoreChoice::buy;
        auto lostGame = std::make_shared<InProcessVerifier>(*game, verifier->auth);
        lostGame->mode = InProcessVerifier::Mode::lost;
        // StartGame gives the controller whatever verifier holds at that time, so the swap lends
        // it the silent one. The controller keeps its own share, and the second swap puts the
        // answering verifier back for later starts.
        std::swap(verifier, lostGame);
        StartGame();
        controller->BuyProductIdAsync("qv.pack_for_10", "bank");  // a second purchase, left unconfirmed
        std::swap(verifier, lostGame);
        StopGame();
    }
    ASSERT_EQ(Unconfirmed(), 1u);
    // The ledger is saved while the second purchase is unconfirmed. Bringing this copy back after
    // the credit recreates a game that died before telling the store.
    std::filesystem::copy_file(ledgerPath(), ledgerCopy);

    StartGame();  // the second purchase is credited
    // Two packs were paid for, so the total is the starting gems plus twice the slot's gems. It
    // must hold after the replay as well.
    const int32_t afterTwo = gems + 2 * SlotGems("qv.pack_for_10");
    EXPECT_EQ(Count(PlayerItemId::gem), afterTwo);
    EXPECT_EQ(receipts->List().size(), 2u);

    // The same receipt again: at a start, and handed straight to the controller.
    std::filesystem::copy_file(ledgerCopy, ledgerPath(), std::filesystem::copy_options::overwrite_existing);
    StartGame();
    // The server answers a known receipt with success, not an error. The game can then confirm the
    // purchase to the store, while the gems and the server's list stay unchanged.
    EXPECT_EQ(verifier->lastStatus, 200);
    EXPECT_EQ(Count(PlayerItemId::gem), afterTwo);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_EQ(receipts->List().size(), 2u);
    EXPECT_EQ(socialReports.size(), 2u);  // each purchase reported once
}

TEST_F(PurchaseFlowTest, AForgedReceiptCreditsNothingAndIsNotOfferedAgain) {
    // A store signing with a key the server does not know; its answer is lost.
    StoreKeys::Set(StoreKeys{{{"test", std::string(40, 'f')}}});
    // With the verdict lost, the purchase stays in the ledger under the other key's signature,
    // ready to be delivered to an honest check at the next start.
    verifier->mode = InProcessVerifier::Mode::lost;
    StartGame();
    controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    StopGame();
    ASSERT_EQ(Unconfirmed(), 1u);

    // The server verifies with its own key.
    StoreKeys::Set(TestStoreKeys());
    verifier->mode = InProcessVerifier::Mode::answer;
    const int32_t gems = Count(PlayerItemId::gem);
    StartGame();
    // A refusal is final, unlike an unreachable server: nothing is credited or queued as an order,
    // yet the purchase is confirmed to the store, so it does not come back at later starts.
    EXPECT_EQ(verifier->lastStatus, 422);
    EXPECT_EQ(Count(PlayerItemId::gem), gems);
    EXPECT_TRUE(log.Contains("ProcessPurchase fail, productId: qv.coins_for_1 (receipt refused"));
    EXPECT_TRUE(receipts->List().empty());
    EXPECT_TRUE(serverStore->PendingOrders("u1").empty());
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(PurchaseFlowTest, ADelayedPurchaseIsCreditedWhenItsEventRuns) {
    StartGame();
    controller->BuyProductIdAsync("qv.golden_ticket_5", "seasonPass");
    // With no season pass running the ticket has nowhere to go. It is written to the player's
    // delayed list and confirmed to the store, so from here on that list alone carries the paid
    // purchase.
    ASSERT_EQ(player->inAppProducts.delayed.size(), 1u);
    EXPECT_EQ(Unconfirmed(), 0u);  // paid and recorded: the store is done with it

    StartGame();  // still no season pass
    EXPECT_EQ(player->inAppProducts.delayed.size(), 1u);

    auto seasonPass = StartEvent(HappeningType::seasonPass, 1);
    // A start looks through the delayed list again; now that a pass is active, the ticket is
    // credited to it and the entry removed.
    StartGame();
    EXPECT_TRUE(player->inAppProducts.delayed.empty());
    EXPECT_TRUE(seasonPass.state->seasonPass.hasGoldenTicket());
    const auto journal = Journal();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find("CreditDelayedInAppPurchaseCommand") != std::string::npos;
    }));
}

TEST_F(PurchaseFlowTest, ACreditedPurchaseIsReportedAsConfirmedOnceToTheSocialSdkAndAttribution) {
    StartGame();
    const int32_t gems = Count(PlayerItemId::gem);
    controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    ASSERT_EQ(Count(PlayerItemId::gem), gems + SlotGems("qv.coins_for_1"));
    EXPECT_EQ(socialReports, std::vector<std::string>{"0.99 USD"});
    ASSERT_EQ(attributed.size(), 1u);
    // The line ends with a receipt id that is not known in advance, so only the beginning is
    // compared: rfind with position 0 matches at the very start or not at all.
    EXPECT_EQ(attributed[0].rfind("af_purchase qv.coins_for_1 1 0.99 USD ", 0), 0u) << attributed[0];
    EXPECT_NE(attributed[0].find(" ordered"), std::string::npos);

    // Refused, cancelled or already credited purchases are not reported.
    choice = TestStoreChoice::cancel;
    controller->BuyProductIdAsync("qv.coins_for_1", "bank");
    EXPECT_EQ(socialReports.size(), 1u);
    EXPECT_EQ(attributed.size(), 1u);
}

// A purchase the server hands over in the sync's queued orders (paid on another start,
// or credited by support) is reported with the order's own id, as one from the store is.
TEST_F(PurchaseFlowTest, APurchaseCreditedFromTheSyncsQueuedOrderIsReportedWithItsOrderId) {
    StartGame();
    std::vector<std::string> orders;
    // Replaces the fixture's sink to see the order id itself, so attributed does not grow in this
    // test. The sink refers to the local list, and TearDown empties it.
    Core::Managers::Analytics::AppsFlyerAdapter::SetSink(
        [&](const std::string& name, const std::map<std::string, std::string>& values) {
            orders.push_back(name + " " + values.at("af_content_id") + " " +
                             (values.count("order_id") ? values.at("order_id") : "no order"));
        });
    // The order is executed directly, with no store purchase and no receipt check, through a
    // ServerCommands separate from the controller's but over the same appProxy. The reports must
    // still come out.
    Core::Commands::ServerCommands(appProxy).ParseAndExecute(
        R"({"id": "c-7", "name": "inAppPurchase", "data": {"productId": "qv.coins_for_1", "currency": "USD",)"
        R"( "price": 0.99, "orderId": "GPA.1111-2222", "receiptId": "r-1"}})");
    EXPECT_EQ(orders, std::vector<std::string>{"af_purchase qv.coins_for_1 GPA.1111-2222"});
    EXPECT_EQ(socialReports, std::vector<std::string>{"0.99 USD"});

    // A store purchase is reported once, with the order id the server gave it.
    orders.clear();
    controller->BuyProductIdAsync("qv.pack_for_10", "bank");
    ASSERT_EQ(orders.size(), 1u);
    // The queued order above never passed through the receipt check, so the server lists one
    // receipt and back() is this purchase.
    EXPECT_EQ(orders[0], "af_purchase qv.pack_for_10 " + receipts->List().back().orderId);
    EXPECT_EQ(socialReports.size(), 2u);
}

TEST_F(PurchaseFlowTest, ADelayedPurchaseThatCanNeverBeCreditedIsRefundedAndEnds) {
    struct Case {
        const char* what;
        std::optional<std::string> productId;
        std::optional<std::string> receiptId;
        bool refunded;
    };
    const std::vector<Case> cases{
        {"a product gone from the catalogue", "qv.retired_pack_for_7", "T-retired", true},
        {"an entry without its product", std::nullopt, "T-blank", true},
        {"no store transaction to refund", "qv.retired_pack_for_7", std::nullopt, false},
    };
    // A row puts two entries in the list: one that can never be credited and one that can still
    // wait. Only the first may disappear, which shows that the clean-up does not sweep the whole
    // list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model::Players::InAppDelayedDto gone;
        gone.purchaseId = 41;
        gone.productId = c.productId;
        gone.receiptId = c.receiptId;
        gone.orderId = "order-41";
        // This entry has no delayedAt, so its waiting time is unknown and it is not given up.
        Model::Players::InAppDelayedDto waiting;  // a golden ticket waits for its season pass
        waiting.purchaseId = 42;
        waiting.productId = "qv.golden_ticket_5";
        waiting.receiptId = "T-ticket";
        player->inAppProducts.delayed = {gone, waiting};

        StartGame();
        ASSERT_EQ(player->inAppProducts.delayed.size(), 1u);
        EXPECT_EQ(player->inAppProducts.delayed[0].purchaseId, 42);
        // The removal must be in the saved file too, or the entry would come back when the player
        // is loaded and be ended again.
        EXPECT_EQ(FileDto().inAppProducts->delayed->size(), 1u);  // saved
        const auto journal = Journal();
        const std::string refunded = c.refunded ? "True" : "False";
        EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [&refunded](const std::string& line) {
            return line.find("EndDelayedInAppPurchaseCommand") != std::string::npos &&
                   line.find("purchaseId: 41") != std::string::npos && line.find("refunded: " + refunded) != std::string::npos;
        })) << (journal.empty() ? "" : journal.back());
        // A refund needs the store's transaction. Without a receiptId the entry still ends, but
        // the journal says refunded: False and the store is asked for nothing.
        const std::vector<std::string> expected =
            c.refunded ? std::vector<std::string>{*c.receiptId} : std::vector<std::string>{};
        EXPECT_EQ(store->refunds(), expected);
        // The ledger keeps the refund; another start ends nothing more.
        StartGame();
        EXPECT_EQ(store->refunds(), expected);
        EXPECT_EQ(player->inAppProducts.delayed.size(), 1u);
        // The refunds live in the ledger, so it is removed to keep them out of the next row's
        // expected list.
        std::filesystem::remove(ledgerPath());
    }
}

TEST_F(PurchaseFlowTest, AGoldenTicketBoughtBetweenPassesGoesToTheNextPassWhenItStarts) {
    StartGame();
    controller->BuyProductIdAsync("qv.golden_ticket_5", "seasonPass");
    ASSERT_EQ(player->inAppProducts.delayed.size(), 1u);
    EXPECT_EQ(FileDto().inAppProducts->delayed->at(0).delayedAt, now);  // the wait is counted from the purchase

    // The next pass is activated while the game runs: no restart, no further purchase.
    now += 3 * 86'400;
    // The clock has moved three days on, still short of the point where a waiting purchase is
    // given up, so the ticket has to be credited and not refunded.
    auto seasonPass = StartEvent(HappeningType::seasonPass, 7);
    // Raises the event that tells the running game a live event is active. The controller listens
    // for it, so the delayed list is looked at without a restart.
    const auto fireActive = [&seasonPass] {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningActiveEvent>::Fire(
            Model::GameEvents::Events::HappeningActiveEvent(seasonPass));
    };
    fireActive();
    EXPECT_TRUE(player->inAppProducts.delayed.empty());
    EXPECT_TRUE(seasonPass.state->seasonPass.hasGoldenTicket());
    fireActive();  // the module tells it again at every look; credited once
    const auto journal = Journal();
    // Exactly one credit command in the journal shows that the second event found nothing left to
    // do.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) {
                                return line.find("CreditDelayedInAppPurchaseCommand") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(store->refunds().empty());

    // A controller that is gone no longer listens.
    StopGame();
    EXPECT_NO_THROW(fireActive());
}

TEST_F(PurchaseFlowTest, APurchaseWaitingForALiveEventThatIsNotComingIsRefunded) {
    constexpr int64_t day = 86'400;
    using MetaPtr = Core::AppModule::Happenings::HappeningModule::MetaPtr;
    // A definition of that kind starting `inDays` from now, open for activation for 30 days.
    const auto definition = [this](int32_t id, HappeningType type, int64_t inDays, const char* kittyProduct = "") {
        // Builds a definition with both times in milliseconds while now counts seconds, hence the
        // factor 1000. A negative inDays puts the start in the past.
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = id;
        meta->tpe = type;
        meta->start = {(now + inDays * 86'400) * 1000, 0};
        // The LL matters: 30 days are 2,592,000,000 milliseconds, more than a 32-bit int can hold.
        meta->pass = {meta->start.unixMillis + 30 * 86'400'000LL, 0};
        meta->end = meta->pass;
        meta->durationTillEnd = true;
        if (type == HappeningType::goldKitty) {
            meta->goldKitty.emplace();
            meta->goldKitty->productId = kittyProduct;
        }
        return MetaPtr(meta);
    };
    // A pass the player took part in and finished.
    const auto over = [&](int32_t id) {
        // Started 20 days ago and open for 30, this pass has 10 days left by its dates. Only the
        // player's finished record rules it out, which is the point of the row that uses it.
        auto meta = definition(id, HappeningType::seasonPass, -20);
        auto record = std::make_shared<Model::Players::SubStates::PlayerHappening>(id, meta->start);
        record->finished = true;
        // This runs while the table is being built, so the record is present for all rows. It
        // affects only the one with definition 13, the sole user of that id.
        player->happenings.Add(record);
        return meta;
    };
    struct Case {
        const char* what;
        const char* productId;
        std::optional<int64_t> waitedDays;  // none: kept before the date was recorded
        bool downloaded;
        std::vector<MetaPtr> metas;
        bool refunded;
    };
    // The rows are written relative to the bound, so they still fit when it changes. Waiting
    // exactly the bound is enough for a refund and one day less is not; a next pass is worth
    // waiting for at one day under the bound, not at one day over.
    const int64_t bound = giveUpAfterDays;
    const std::vector<Case> cases{
        {"no pass is coming", "qv.golden_ticket_5", bound, true, {}, true},
        {"it has not waited long enough", "qv.golden_ticket_5", bound - 1, true, {}, false},
        {"the definitions are not loaded yet", "qv.golden_ticket_5", bound + 5, false, {}, false},
        {"kept before its date was recorded", "qv.golden_ticket_5", std::nullopt, true, {}, false},
        {"the next pass starts within the bound", "qv.golden_ticket_5", bound + 5, true,
         {definition(11, HappeningType::seasonPass, bound - 1)}, false},
        {"the next pass starts after the bound", "qv.golden_ticket_5", bound + 5, true,
         {definition(12, HappeningType::seasonPass, bound + 1)}, true},
        {"only a pass that is over for the player", "qv.golden_ticket_5", bound + 5, true, {over(13)}, true},
        {"only other kinds of live events", "qv.golden_ticket_5", bound + 5, true,
         {definition(14, HappeningType::goldKitty, 1, "qv.golden_ticket_5")}, true},
        {"a gold kitty selling it starts soon", "qv.piggy_for_3", bound + 5, true,
         {definition(15, HappeningType::goldKitty, 2, "qv.piggy_for_3")}, false},
        {"gold kitties selling other products only", "qv.piggy_for_3", bound + 5, true,
         {definition(16, HappeningType::goldKitty, 2, "qv.piggy_for_5")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model::Players::InAppDelayedDto waiting;
        waiting.purchaseId = 42;
        waiting.productId = c.productId;
        waiting.receiptId = "T-waiting";
        // Left unset when the row has no waiting time. Otherwise the date is counted back from
        // now, so a row with the bound is exactly that many days old.
        if (c.waitedDays) waiting.delayedAt = now - *c.waitedDays * day;
        player->inAppProducts.delayed = {waiting};
        // Until the definitions are downloaded, an empty list does not mean that no event is
        // coming, so nothing may be refunded on the strength of it.
        happenings->downloaded = c.downloaded;
        happenings->metas = c.metas;

        StartGame();
        EXPECT_EQ(player->inAppProducts.delayed.empty(), c.refunded);
        // The refund has to name the entry's own receipt, and a purchase that goes on waiting must
        // leave the store's refund list empty.
        EXPECT_EQ(store->refunds(), c.refunded ? std::vector<std::string>{"T-waiting"} : std::vector<std::string>{});
        std::filesystem::remove(ledgerPath());
    }
}

}  // namespace

