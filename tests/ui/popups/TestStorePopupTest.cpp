// The test store's purchase window and the store behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/Singletons.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "platform/UiFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/purchasing/BillingPlatform.h"
#include "services/purchasing/StoreKeys.h"
#include "support/TempFolder.h"
#include "ui/popups/TestStorePopup.h"

using namespace View::Popups;
using namespace Core::AppModule::Purchasing;
using Platform::SceneManager;

namespace {

// Gives each test a keyed store. TearDown undoes the shared state before the base fixture is torn
// down, so a key or a singleton from one test does not reach the next.
class TestStorePopupTest : public UiTest {
protected:
    // The key a server started for tests gives the game's test store.
    void SetUp() override {
        UiTest::SetUp();
        // The store sells when a key stands under its name; the last test takes this key away
        // again to see the refusal.
        StoreKeys::Set(StoreKeys{{{TestStore::storeName, std::string(40, 'k')}}});
    }
    void TearDown() override {
        StoreKeys::Reset();
        Core::Utils::Singletons::Reset();
        UiTest::TearDown();
    }
    // The callback holds answers by reference, so the caller's vector has to live as long as the
    // window can still answer.
    static TestStorePopup& Open(std::vector<TestStoreChoice>& answers) {
        TestStorePopup& popup = TestStorePopup::Create();
        popup.Init(TestStoreOffer{"qv.coins_for_1", "$ 0.99"}, [&answers](TestStoreChoice c) { answers.push_back(c); });
        popup.StartTask();
        return popup;
    }
};

// What the store tells the game.
struct RecordingListener final : StoreListener {
    // All callbacks write to one list, so a test checks the order between different kinds of
    // events as well as their number.
    std::vector<std::string> heard;
    void OnInitialized() override { heard.push_back("ready"); }
    void OnInitializeFailed(InitializationFailureReason) override { heard.push_back("failed"); }
    // The word signed is added when the product carries a receipt, so an expected "paid
    // qv.coins_for_1 signed" also proves that the receipt was filled in.
    void ProcessPurchase(const StoreProduct& p) override { heard.push_back("paid " + p.id + (p.receipt.empty() ? "" : " signed")); }
    void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override { heard.push_back(ToString(r) + " " + p.id); }
    void OnPurchaseDeferred(const StoreProduct& p) override { heard.push_back("pending " + p.id); }
};

TEST_F(TestStorePopupTest, EachButtonGivesItsAnswerOnceAndClosingCancels) {
    struct Case {
        const char* button;
        TestStoreChoice choice;
    };
    for (const Case c : {Case{"buy", TestStoreChoice::buy}, Case{"pending", TestStoreChoice::pending},
                         Case{"decline", TestStoreChoice::decline}, Case{"cancel", TestStoreChoice::cancel}}) {
        SCOPED_TRACE(c.button);
        std::vector<TestStoreChoice> answers;
        TestStorePopup& popup = Open(answers);
        EXPECT_EQ(popup.priceText->DisplayedText(), "$ 0.99");
        // Each turn opens a new window, so the button is looked up by name on that window; a name
        // other than the first three falls through to cancel.
        Platform::Button* pressed = std::string(c.button) == "buy"       ? popup.buyBtn.Get()
                                    : std::string(c.button) == "pending" ? popup.pendingBtn.Get()
                                    : std::string(c.button) == "decline" ? popup.declineBtn.Get()
                                                                         : popup.cancelBtn.Get();
        ASSERT_NE(pressed, nullptr);
        pressed->onClick.Invoke();
        // A second click on a window that has already answered must add nothing: the list below
        // still holds the one choice. In the buy case this is the same button twice.
        popup.buyBtn->onClick.Invoke();  // closing already
        EXPECT_EQ(answers, std::vector<TestStoreChoice>{c.choice});
        EXPECT_TRUE(popup.IsFinishingOrFinished());
    }
    std::vector<TestStoreChoice> answers;
    TestStorePopup& popup = Open(answers);
    EXPECT_EQ(popup.buyBtn->gameObject().GetComponentInChildren<Platform::Text>(true)->key, "TestStorePopup.buy");
    // No button is pressed on this path, yet the purchase must still get an answer, or the store
    // would wait for one without end.
    popup.HideAndClose();  // the back key
    pump.Frames(30);
    EXPECT_EQ(answers, std::vector<TestStoreChoice>{TestStoreChoice::cancel});
}

TEST_F(TestStorePopupTest, TheWindowNamesTheProductAsTheBankDoes) {
    using Model::GameData::TableSource;
    // The reader is set before Init so that the tables have a source to load from; the product
    // names below come from them.
    TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
    Model::GameData::DesignTables::Init();
    struct Case {
        const char* productId;
        Core::Nls::Lang lang;
        const char* shown;
    };
    const Case cases[] = {
        {"qv.coins_for_1", Core::Nls::Lang::en, "10 gems"},
        {"qv.coins_for_1", Core::Nls::Lang::ru, "10 кристаллов"},
        {"qv.coins_for_95", Core::Nls::Lang::de, "1200 Edelsteine"},
        {"qv.pack_for_2_5", Core::Nls::Lang::en, "Starter Pack"},
        // No bank slot names it: the store id.
        {"qv.golden_ticket_6", Core::Nls::Lang::en, "qv.golden_ticket_6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + " " + std::string(Core::Nls::ToString(c.lang)));
        // The language is chosen before the window is made, so its product name is put together in
        // that language.
        Core::Nls::NLS::SetLang(c.lang);
        std::vector<TestStoreChoice> answers;
        TestStorePopup& popup = TestStorePopup::Create();
        popup.Init(TestStoreOffer{c.productId, "$ 0.99"}, [&answers](TestStoreChoice a) { answers.push_back(a); });
        popup.StartTask();
        EXPECT_EQ(popup.productText->DisplayedText(), c.shown);
        // The callback refers to this turn's answers, so the window is answered and given frames
        // to close before the vector goes out of scope.
        popup.cancelBtn->onClick.Invoke();
        pump.Frames(30);
    }
    // The language is shared by the whole process, so it goes back to English for the tests that
    // follow.
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
}

TEST_F(TestStorePopupTest, TheStoreAsksThroughTheWindowAndReportsTheAnswer) {
    TestSupport::TempFolder folder;
    // The folder is declared before the store and so is destroyed after it; the ledger's place
    // exists for the store's whole life.
    TestStore store({{"qv.coins_for_1", {0.99, true}}}, "USD", (folder.Path() / "ledger.json").string(),
                    TestStorePopup::Chooser());
    RecordingListener listener;
    store.Initialize(listener, {"qv.coins_for_1"});
    // Looks the window up anew on each call, because every accepted purchase opens another one and
    // a declined window may still be closing; the last one found is taken as the newest.
    auto window = [] { return SceneManager::FindObjectsOfType<TestStorePopup>().back(); };

    store.InitiatePurchase("qv.coins_for_1");
    ASSERT_EQ(SceneManager::FindObjectsOfType<TestStorePopup>().size(), 1u);
    EXPECT_EQ(window()->priceText->DisplayedText(), "$ 0.99");
    // The refusal is reported at once, which is why it stands before PaymentDeclined in the
    // expected list.
    store.InitiatePurchase("qv.coins_for_1");  // the window is open: refused
    window()->declineBtn->onClick.Invoke();
    store.InitiatePurchase("qv.coins_for_1");
    window()->buyBtn->onClick.Invoke();
    // Gives both answered windows time to close before they are counted.
    pump.Advance(0.6f);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<TestStorePopup>().empty()) << "each answered window has gone";
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready", "ExistingPurchasePending qv.coins_for_1",
                                                        "PaymentDeclined qv.coins_for_1", "paid qv.coins_for_1 signed"}));
    // Three purchases were started, one refused and one declined, so the ledger holds the paid one
    // alone.
    EXPECT_EQ(store.ledger().size(), 1u);
}

// Played against no server for tests (offline, or a deployed one), the test store
// has no key: it opens no window and takes no payment that nothing could credit.
TEST_F(TestStorePopupTest, WithoutAServerForTestsTheStoreSellsNothing) {
    // SetUp has stored a key; it must be gone before the store is made and asked to sell.
    StoreKeys::Reset();
    TestSupport::TempFolder folder;
    TestStore store({{"qv.coins_for_1", {0.99, true}}}, "USD", (folder.Path() / "ledger.json").string(),
                    TestStorePopup::Chooser());
    RecordingListener listener;
    // Initialization still succeeds without a key: ready is heard first, and the refusal comes
    // with the purchase itself.
    store.Initialize(listener, {"qv.coins_for_1"});
    store.InitiatePurchase("qv.coins_for_1");
    EXPECT_TRUE(SceneManager::FindObjectsOfType<TestStorePopup>().empty());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready", "PurchasingUnavailable qv.coins_for_1"}));
    EXPECT_TRUE(store.ledger().empty());
}

}  // namespace
