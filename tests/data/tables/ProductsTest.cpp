/*
 * Checks the in-app product catalogue, the wardrobe offer lookups and the bank slots that sell the
 * shop products. The map, the lookups and the slots hand out pointers to the same product objects,
 * so several checks compare addresses, not contents. A product belongs in the bank by its shop
 * flag, and each slot adds rewards and optional display options to the product it points at.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/texts/TextId.h"

using Model::GameData::InAppProduct;
using Model::GameData::InAppProducts;
using Model::GameData::ShopInApps;
using Model::Players::PlayerItemId;

TEST(InAppProductsTest, CatalogueHoldsEveryProductOnceWithItsPrice) {
    const auto& map = InAppProducts::productMap();
    ASSERT_EQ(map.size(), 43u);
    // The third entry of the list and the map entry must be the same pointer, which fixes both the
    // list order and the sharing of objects.
    EXPECT_EQ(map.at("qv.pack_for_10"), InAppProducts::products()[2]);
    for (const InAppProduct* product : InAppProducts::products()) {
        EXPECT_TRUE(product->productId.starts_with("qv.")) << product->productId;
        EXPECT_FALSE(product->delayed) << product->productId;
        // The flags add up as 0 or 1, so at most one may be set. A sum of 0 is allowed:
        // qv.piggy_for_5 below has none of them.
        EXPECT_LE(int{product->shop} + product->wardrobeOffer + product->goldenTicket, 1) << product->productId;
    }

    struct Case {
        const char* id;
        const char* price;
        bool shop, wardrobeOffer, goldenTicket;
    };
    // The flags cannot be told from the id: qv.golden_ticket_9 has goldenTicket set, while
    // qv.golden_ticket_offer_2 has no flag at all.
    const Case cases[] = {
        {"qv.test", "0.00", true, false, false},
        {"qv.pack_for_2_5", "2.49", true, false, false},
        {"qv.pack_for_120", "119.99", true, false, false},
        {"qv.coins_for_1", "1.19", true, false, false},
        {"qv.piggy_for_5", "6.99", false, false, false},
        {"qv.golden_ticket_9", "8.99", false, false, true},
        {"qv.golden_ticket_offer_2", "9.99", false, false, false},
        {"qv.offercostumesunpaid_2", "1.99", false, true, false},
        {"qv.offercostumesold_29", "28.99", false, true, false},
    };
    for (const Case& c : cases) {
        const InAppProduct& product = *map.at(c.id);
        // Compared as text, so the two decimals count too: a zero price must read "0.00", not "0".
        EXPECT_EQ(product.revenueInUsd.ToString(), c.price) << c.id;
        EXPECT_EQ(product.shop, c.shop) << c.id;
        EXPECT_EQ(product.wardrobeOffer, c.wardrobeOffer) << c.id;
        EXPECT_EQ(product.goldenTicket, c.goldenTicket) << c.id;
    }
    EXPECT_EQ(map.find("qv.unknown"), map.end());
    // Prices add up exactly, in cents.
    EXPECT_EQ(InAppProducts::qvCoinsFor1.revenueInUsd.cents * 3, 357);
}

TEST(InAppProductsTest, WardrobeOffersByHotelAndRetiredIds) {
    struct Case {
        int hotel;
        bool payer;
        const char* expected;  // null: no offer
    };
    // The number in the id is not the hotel: a payer in hotel 3 gets the offer ending in 7, in
    // hotel 9 the one ending in 10. Hotels 0, 1 and 10 check that a hotel without an offer answers
    // null.
    const Case offers[] = {
        {3, true, "qv.offercostumespaid_7"}, {3, false, "qv.offercostumesunpaid_2"},
        {2, true, "qv.offercostumespaid_6"}, {9, true, "qv.offercostumespaid_10"},
        {9, false, "qv.offercostumesunpaid_5"}, {1, true, nullptr},
        {10, false, nullptr},                 {0, true, nullptr},
    };
    for (const Case& c : offers) {
        const InAppProduct* product = InAppProducts::GetWardrobeOfferProduct(c.hotel, c.payer);
        if (c.expected == nullptr) {
            EXPECT_EQ(product, nullptr) << c.hotel;
        } else {
            ASSERT_NE(product, nullptr) << c.hotel;
            EXPECT_EQ(product->productId, c.expected) << c.hotel;
        }
    }

    // This lookup goes one way, from an offer id to the old product that stands for it. The old
    // product's own id, ending in old_23, is no key and gives null. An id can serve both lookups:
    // qv.offercostumesunpaid_2 is hotel 3's offer above and a key here.
    const InAppProduct* retired = InAppProducts::GetWardrobeOfferOldProduct("qv.offercostumespaid_8");
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired, &InAppProducts::qvOfferCostumesOld23);
    EXPECT_EQ(InAppProducts::GetWardrobeOfferOldProduct("qv.offercostumesold_23"), nullptr);
    EXPECT_EQ(InAppProducts::GetWardrobeOfferOldProduct("qv.offercostumesunpaid_2"), &InAppProducts::qvOfferCostumesOld6);
}

TEST(ShopInAppsTest, BankSlotsAndTheirRewards) {
    const auto& slots = ShopInApps::products();
    ASSERT_EQ(slots.size(), 13u);
    // Insertion of a pointer already in the set reports false, so a product sold in two slots
    // fails the test.
    std::set<const InAppProduct*> sold;
    for (const auto& slot : slots) {
        EXPECT_TRUE(slot.iap->shop) << slot.iap->productId;
        EXPECT_TRUE(sold.insert(slot.iap).second) << slot.iap->productId;
    }

    const auto* test = ShopInApps::Get(InAppProducts::qvTest);
    ASSERT_NE(test, nullptr);
    // Options may be absent, so code that reads an icon or title has to check for them first.
    EXPECT_FALSE(test->options.has_value());

    const auto* pack = ShopInApps::Get("qv.pack_for_38");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->iap, &InAppProducts::qvPackFor38);
    ASSERT_EQ(pack->rewards.size(), 7u);
    // First and last are checked by position, so reordering the rewards breaks this even when the
    // amounts stay the same.
    EXPECT_EQ(pack->rewards.front(), Model::Rewards::Reward(PlayerItemId::gem, 370));
    EXPECT_EQ(pack->rewards.back(), Model::Rewards::Reward(PlayerItemId::unlimitedLives, 240));
    ASSERT_TRUE(pack->options.has_value());
    EXPECT_EQ(pack->options->packIcon, 9);
    EXPECT_EQ(pack->options->title, &Core::Nls::TextId::BankPopup_pack_4);

    // The coins products give gems only, and have no title.
    const auto* coins = ShopInApps::Get(InAppProducts::qvCoinsFor95);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->rewards, std::vector<Model::Rewards::Reward>{Model::Rewards::Reward(PlayerItemId::gem, 1200)});
    EXPECT_EQ(coins->options->packIcon, 5);
    EXPECT_EQ(coins->options->title, nullptr);

    // A product that exists but has no slot answers null by object and by id, just as an unknown
    // id does.
    EXPECT_EQ(ShopInApps::Get(InAppProducts::qvGoldenTicketFor6), nullptr);
    EXPECT_EQ(ShopInApps::Get("qv.golden_ticket_6"), nullptr);
    EXPECT_EQ(ShopInApps::Get("qv.nothing"), nullptr);
}
