/*
 * Buys each product of the in-app table and checks that it is credited by the rule of its kind:
 * gems, a golden ticket or a pack. The fixture's watchers write the events before and after a
 * purchase into the same recorder as the reward and payment reports, which lets the tests compare
 * their order. A product whose event is not running is still accepted, but it waits in the
 * player's delayed list until a credit command finds the event running. An unknown product id
 * throws and leaves the player unchanged.
 */
#include <algorithm>

#include "CommandsFixture.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/main/InAppPurchaseCommand.h"

using namespace ProgressTest;
using namespace Core::Commands::Main;
using Model::GameData::InAppProducts;
using Model::Happenings::HappeningType;
namespace Events = Model::GameEvents::Events;
namespace HappeningEvents = Core::Commands::Happenings;

namespace {

// The values also index the counters in the product test, so that array needs one place for each
// kind.
enum class Kind { shop, goldKitty, goldenTicket, wardrobe, seasonPassOffer };

class PurchaseCommandsTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Watch<Events::BeforeBuyShopEvent>("beforeShop");
        Watch<HappeningEvents::BeforeBuyGoldKittyEvent>("beforeGoldKitty");
        Watch<HappeningEvents::BeforeBuySeasonPassEvent>("beforeSeasonPass");
        Watch<HappeningEvents::BeforeBuyWardrobeOfferEvent>("beforeWardrobe");
        Watch<HappeningEvents::BeforeBuySeasonPassOfferEvent>("beforeSeasonPassOffer");
        Watch<Events::BuyInAppEvent>("bought");
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are removed before the base class tears down.
        for (auto& remove : unwatch) remove();
        CommandsTest::TearDown();
    }
    // Records the given name whenever an event of type E is raised. The type is known only here,
    // so the matching removal is stored as a plain function, and events of different types can
    // share one list.
    template <class E>
    void Watch(std::string name) {
        auto id = Model::GameEvents::GameEvents<E>::Add([this, name](const E&) { calls.Add(name); });
        unwatch.push_back([id] { Model::GameEvents::GameEvents<E>::Remove(id); });
    }
    // Sorts a product by which of its table parts is set, then by the prefix of its id. Whatever
    // matches nothing falls into the season pass offers, so a product of a new kind would show up
    // there and break the counts at the end of the product test.
    static Kind KindOf(const Model::GameData::InAppProduct& p) {
        if (p.shop) return Kind::shop;
        if (p.goldenTicket) return Kind::goldenTicket;
        if (p.wardrobeOffer) return Kind::wardrobe;
        if (p.productId.starts_with("qv.piggy")) return Kind::goldKitty;
        return Kind::seasonPassOffer;
    }
    // Runs the purchase as one order of the given product. An id that is not in the table makes
    // this throw instead of returning false.
    bool Buy(std::string productId) {
        Core::AppModule::Purchasing::SimpleProduct sp;
        sp.inAppProductId = std::move(productId);
        sp.orderId = "order-1";
        return Run(InAppPurchaseCommand(sp));
    }
    std::vector<std::function<void()>> unwatch;
};

}  // namespace

TEST_F(PurchaseCommandsTest, EveryProductIsCreditedByItsRule) {
    // The counts per kind at the end add up to this total: 13 + 4 + 6 + 18 + 2 = 43. A change to
    // the product table has to be carried into both places.
    ASSERT_EQ(InAppProducts::products().size(), 43u);
    int kinds[5] = {};
    for (const auto* product : InAppProducts::products()) {
        const std::string id(product->productId);
        // Each product gets a new player and an empty event list, so gems, packs and tickets from
        // the product before cannot hide a missing credit.
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        happenings->running.clear();
        auto seasonPass = StartEvent(HappeningType::seasonPass, 1);
        auto kitty = StartEvent(HappeningType::goldKitty, 2);
        // The kitty is set to be sold by the product under test, so each kitty product finds an
        // event that matches it. Its score of 37 is what the purchase should turn into gems.
        MetaOf(kitty).goldKitty = Model::Happenings::HappeningMetaGoldKitty{0, 500, 5, 8, id, PlayerItemId::piggyScore5};
        SetCount(PlayerItemId::piggyScore5, 37);
        calls.calls.clear();
        // Taken before the purchase, because the checks below compare gains and not totals.
        const int32_t gems = Count(PlayerItemId::gem);

        ASSERT_TRUE(Buy(id)) << id;
        const Kind kind = KindOf(*product);
        ++kinds[static_cast<int>(kind)];
        const char* before = kind == Kind::shop           ? "beforeShop"
                             : kind == Kind::goldKitty    ? "beforeGoldKitty"
                             : kind == Kind::goldenTicket ? "beforeSeasonPass"
                             : kind == Kind::wardrobe     ? "beforeWardrobe"
                                                          : "beforeSeasonPassOffer";
        const auto& c = calls.calls;
        const auto at = std::find(c.begin(), c.end(), before);
        ASSERT_NE(at, c.end()) << id;
        // The "before" event comes before the rewards are applied and reported.
        const auto reward = std::find_if(c.begin(), c.end(),
                                         [](const std::string& s) { return s.rfind("reward inAppPurchase", 0) == 0; });
        ASSERT_NE(reward, c.end()) << id;
        EXPECT_LT(at, reward) << id;
        EXPECT_NE(std::find(c.begin(), c.end(), "inAppPurchase " + id), c.end()) << id;
        // The bought event must be the last call, after the rewards and the payment report.
        EXPECT_EQ(c.back(), "bought") << id;
        EXPECT_TRUE(player->tracking.isPayer) << id;
        // With both events running, nothing may be left waiting.
        EXPECT_TRUE(player->inAppProducts.delayed.empty()) << id;

        switch (kind) {
            case Kind::shop: {
                int32_t slotGems = 0;
                for (const auto& r : Model::GameData::ShopInApps::Get(*product)->rewards) {
                    // A slot can hold other items as well, so only its gem rewards are added up.
                    if (r.itemId == PlayerItemId::gem) slotGems += r.count;
                }
                EXPECT_EQ(Count(PlayerItemId::gem), gems + slotGems) << id;
                break;
            }
            case Kind::goldKitty:
                // The kitty pays one gem for each point collected and is emptied by the purchase.
                EXPECT_EQ(Count(PlayerItemId::gem), gems + 37) << id;
                EXPECT_EQ(Count(PlayerItemId::piggyScore5), 0) << id;
                break;
            case Kind::goldenTicket:
                EXPECT_TRUE(seasonPass.state->seasonPass.hasGoldenTicket()) << id;
                break;
            case Kind::wardrobe: EXPECT_EQ(Count(PlayerItemId::wardrobePack), 1) << id; break;
            case Kind::seasonPassOffer:
                EXPECT_EQ(Count(PlayerItemId::seasonPassOfferPack), 1) << id;
                // The event state also remembers which offer was bought last.
                EXPECT_EQ(seasonPass.state->seasonPass.values.lastBoughtOfferPackProductId, id);
                break;
        }
    }
    EXPECT_EQ(kinds[static_cast<int>(Kind::shop)], 13);
    EXPECT_EQ(kinds[static_cast<int>(Kind::goldKitty)], 4);
    EXPECT_EQ(kinds[static_cast<int>(Kind::goldenTicket)], 6);
    EXPECT_EQ(kinds[static_cast<int>(Kind::wardrobe)], 18);
    EXPECT_EQ(kinds[static_cast<int>(Kind::seasonPassOffer)], 2);
}

// Follows one golden ticket and one kitty product from payment without an event to the later
// credit.
TEST_F(PurchaseCommandsTest, PaidProductWhoseEventDoesNotRunWaitsAndIsCreditedLater) {
    for (const char* id : {"qv.golden_ticket_5", "qv.piggy_for_10"}) {
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        happenings->running.clear();
        calls.calls.clear();
        // The purchase succeeds although no event runs; it is the credit that is put off.
        ASSERT_TRUE(Buy(id));
        ASSERT_EQ(player->inAppProducts.delayed.size(), 1u) << id;
        // A copy, because the credit command later removes the entry from the list.
        const auto delayed = player->inAppProducts.delayed.front();
        EXPECT_EQ(delayed.productId, id);
        EXPECT_EQ(delayed.orderId, "order-1");
        // Paid, not credited: reported as a payment only.
        EXPECT_NE(std::find(calls.calls.begin(), calls.calls.end(), std::string("inAppPurchasePayment ") + id),
                  calls.calls.end());
        EXPECT_EQ(std::find(calls.calls.begin(), calls.calls.end(), std::string("inAppPurchase ") + id),
                  calls.calls.end());
        // The waiting purchase is in the saved player too, not only in memory.
        EXPECT_EQ(FileDto().inAppProducts->delayed->size(), 1u);

        CreditDelayedInAppPurchaseCommand credit(delayed.purchaseId);
        // A refused credit must keep the entry, or the later attempt would find nothing to credit.
        EXPECT_FALSE(Run(credit)) << id;  // still no event
        auto seasonPass = StartEvent(HappeningType::seasonPass, 1);
        auto kitty = StartEvent(HappeningType::goldKitty, 2);
        MetaOf(kitty).goldKitty = Model::Happenings::HappeningMetaGoldKitty{0, 500, 5, 8, id, PlayerItemId::piggyScore10};
        SetCount(PlayerItemId::piggyScore10, 12);
        const int32_t gems = Count(PlayerItemId::gem);
        EXPECT_TRUE(Run(credit)) << id;
        EXPECT_TRUE(player->inAppProducts.delayed.empty());
        // Made into a string so that the text is compared and not the pointers.
        if (std::string(id) == "qv.golden_ticket_5") {
            EXPECT_TRUE(seasonPass.state->seasonPass.hasGoldenTicket());
        } else {
            EXPECT_EQ(Count(PlayerItemId::gem), gems + 12);
        }
        // The entry is gone after the credit, so the same command cannot pay twice.
        EXPECT_FALSE(Run(credit));  // credited once
    }
}

TEST_F(PurchaseCommandsTest, UnknownProductCreditsNothing) {
    // A full copy of the player's data, so a change in any stored part is noticed.
    const auto before = player->ToDto();
    EXPECT_THROW(Buy("qv.not_sold"), Core::Utils::KeyNotFoundError);
    EXPECT_EQ(player->ToDto(), before);
    // The exception comes before a save, so no player file is created.
    EXPECT_FALSE(FileExists());
}
