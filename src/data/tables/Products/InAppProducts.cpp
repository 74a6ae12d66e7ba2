/*
 * Defines the store products as compile-time constants and links them into lookup tables. The
 * small helpers build each product with its flags and price in cents; products() lists their
 * addresses, and productMap() indexes that list by id on first use. The two wardrobe tables point
 * at the same constants, so a lookup returns a pointer to a static object that callers must not
 * delete. GetWardrobeOfferProduct() picks a pack by hotel and payer state, and the id of that pack
 * can then be passed to GetWardrobeOfferOldProduct().
 */
#include "data/tables/Products/InAppProducts.h"

#include <fmt/format.h>

namespace Model::GameData {
namespace {

// The four helpers differ only in which of the positional flags they set; this one sets the first.
// The flags are all bool, so a swapped position would still compile.
constexpr InAppProduct Shop(std::string_view id, int64_t cents) { return {id, true, false, false, false, {cents}}; }
// Sets none of the flags.
constexpr InAppProduct Plain(std::string_view id, int64_t cents) { return {id, false, false, false, false, {cents}}; }
// Sets the third flag.
constexpr InAppProduct Wardrobe(std::string_view id, int64_t cents) { return {id, false, false, true, false, {cents}}; }
// Sets the fourth flag.
constexpr InAppProduct Ticket(std::string_view id, int64_t cents) { return {id, false, false, false, true, {cents}}; }

}  // namespace

// Formats the price with two decimals and no currency sign: 249 gives "2.49" and 5 gives "0.05".
std::string UsdPrice::ToString() const {
    const int64_t whole = cents / 100;
    const int64_t rest = cents % 100;
    // The sign comes from cents because whole loses it for small amounts: -5 splits into 0 and -5
    // and prints "-0.05". Negating after the division also keeps the lowest int64_t value from
    // overflowing.
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", whole < 0 ? -whole : whole, rest < 0 ? -rest : rest);
}

// constinit makes the compiler reject a product that needs run-time initialization, so static
// initializers in other source files can read these constants in any order.
constinit const InAppProduct InAppProducts::qvTest = Shop("qv.test", 0);
constinit const InAppProduct InAppProducts::qvPackFor2_5 = Shop("qv.pack_for_2_5", 249);
constinit const InAppProduct InAppProducts::qvPackFor10 = Shop("qv.pack_for_10", 999);
constinit const InAppProduct InAppProducts::qvPackFor19 = Shop("qv.pack_for_19", 1899);
constinit const InAppProduct InAppProducts::qvPackFor38 = Shop("qv.pack_for_38", 3799);
constinit const InAppProduct InAppProducts::qvPackFor70 = Shop("qv.pack_for_70", 6999);
constinit const InAppProduct InAppProducts::qvPackFor120 = Shop("qv.pack_for_120", 11999);
// The number in a name is not the exact price: this one costs 1.19. Read the price from the
// product.
constinit const InAppProduct InAppProducts::qvCoinsFor1 = Shop("qv.coins_for_1", 119);
constinit const InAppProduct InAppProducts::qvCoinsFor6 = Shop("qv.coins_for_6", 599);
constinit const InAppProduct InAppProducts::qvCoinsFor12 = Shop("qv.coins_for_12", 1199);
constinit const InAppProduct InAppProducts::qvCoinsFor24 = Shop("qv.coins_for_24", 2399);
constinit const InAppProduct InAppProducts::qvCoinsFor48 = Shop("qv.coins_for_48", 4799);
constinit const InAppProduct InAppProducts::qvCoinsFor95 = Shop("qv.coins_for_95", 9499);
// The piggy products carry no flag, so code that selects by flag does not pick them up.
constinit const InAppProduct InAppProducts::qvPiggyFor3 = Plain("qv.piggy_for_3", 349);
constinit const InAppProduct InAppProducts::qvPiggyFor5 = Plain("qv.piggy_for_5", 699);
constinit const InAppProduct InAppProducts::qvPiggyFor10 = Plain("qv.piggy_for_10", 1199);
constinit const InAppProduct InAppProducts::qvPiggyFor12 = Plain("qv.piggy_for_12", 1399);
// The order here is not by price, and products() repeats it.
constinit const InAppProduct InAppProducts::qvGoldenTicketFor6 = Ticket("qv.golden_ticket_6", 599);
constinit const InAppProduct InAppProducts::qvGoldenTicketFor12 = Ticket("qv.golden_ticket_12", 1199);
constinit const InAppProduct InAppProducts::qvGoldenTicketFor9 = Ticket("qv.golden_ticket_9", 899);
constinit const InAppProduct InAppProducts::qvGoldenTicketFor5 = Ticket("qv.golden_ticket_5", 499);
constinit const InAppProduct InAppProducts::qvGoldenTicketFor3 = Ticket("qv.golden_ticket_3", 299);
constinit const InAppProduct InAppProducts::qvGoldenTicketFor2 = Ticket("qv.golden_ticket_2", 199);
// Unlike the tickets above, the two ticket offers are built without the fourth flag. Their ids end
// in a running number rather than a price, and this one costs the same 2.99 as qvGoldenTicketFor3,
// so only the id tells them apart.
constinit const InAppProduct InAppProducts::qvGoldenTicketOfferFor3 = Plain("qv.golden_ticket_offer_1", 299);
constinit const InAppProduct InAppProducts::qvGoldenTicketOfferFor10 = Plain("qv.golden_ticket_offer_2", 999);
constinit const InAppProduct InAppProducts::qvOfferCostumesUnPaid2 = Wardrobe("qv.offercostumesunpaid_2", 199);
constinit const InAppProduct InAppProducts::qvOfferCostumesUnPaid3 = Wardrobe("qv.offercostumesunpaid_3", 299);
constinit const InAppProduct InAppProducts::qvOfferCostumesUnPaid4 = Wardrobe("qv.offercostumesunpaid_4", 399);
constinit const InAppProduct InAppProducts::qvOfferCostumesUnPaid5 = Wardrobe("qv.offercostumesunpaid_5", 499);
constinit const InAppProduct InAppProducts::qvOfferCostumesPaid6 = Wardrobe("qv.offercostumespaid_6", 599);
constinit const InAppProduct InAppProducts::qvOfferCostumesPaid7 = Wardrobe("qv.offercostumespaid_7", 699);
constinit const InAppProduct InAppProducts::qvOfferCostumesPaid8 = Wardrobe("qv.offercostumespaid_8", 799);
constinit const InAppProduct InAppProducts::qvOfferCostumesPaid9 = Wardrobe("qv.offercostumespaid_9", 899);
constinit const InAppProduct InAppProducts::qvOfferCostumesPaid10 = Wardrobe("qv.offercostumespaid_10", 999);
// Each of these costs more than the current pack it is paired with in wardrobeOfferOldProducts().
constinit const InAppProduct InAppProducts::qvOfferCostumesOld6 = Wardrobe("qv.offercostumesold_6", 599);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld8 = Wardrobe("qv.offercostumesold_8", 799);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld11 = Wardrobe("qv.offercostumesold_11", 1099);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld14 = Wardrobe("qv.offercostumesold_14", 1399);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld17 = Wardrobe("qv.offercostumesold_17", 1699);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld20 = Wardrobe("qv.offercostumesold_20", 1999);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld23 = Wardrobe("qv.offercostumesold_23", 2299);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld26 = Wardrobe("qv.offercostumesold_26", 2599);
constinit const InAppProduct InAppProducts::qvOfferCostumesOld29 = Wardrobe("qv.offercostumesold_29", 2899);

// A new product has to be added here as well as defined above, or productMap() will not find it.
// The size 43 is part of the return type and must change with it, in the header too.
const std::array<const InAppProduct*, 43>& InAppProducts::products() {
    // Too many entries fail to compile, but too few leave null pointers at the end, which
    // productMap() would dereference.
    static constexpr std::array<const InAppProduct*, 43> all{
        &qvTest,
        &qvPackFor2_5,
        &qvPackFor10,
        &qvPackFor19,
        &qvPackFor38,
        &qvPackFor70,
        &qvPackFor120,
        &qvCoinsFor1,
        &qvCoinsFor6,
        &qvCoinsFor12,
        &qvCoinsFor24,
        &qvCoinsFor48,
        &qvCoinsFor95,
        &qvPiggyFor3,
        &qvPiggyFor5,
        &qvPiggyFor10,
        &qvPiggyFor12,
        &qvGoldenTicketFor6,
        &qvGoldenTicketFor12,
        &qvGoldenTicketFor9,
        &qvGoldenTicketFor5,
        &qvGoldenTicketFor3,
        &qvGoldenTicketFor2,
        &qvGoldenTicketOfferFor3,
        &qvGoldenTicketOfferFor10,
        &qvOfferCostumesUnPaid2,
        &qvOfferCostumesUnPaid3,
        &qvOfferCostumesUnPaid4,
        &qvOfferCostumesUnPaid5,
        &qvOfferCostumesPaid6,
        &qvOfferCostumesPaid7,
        &qvOfferCostumesPaid8,
        &qvOfferCostumesPaid9,
        &qvOfferCostumesPaid10,
        &qvOfferCostumesOld6,
        &qvOfferCostumesOld8,
        &qvOfferCostumesOld11,
        &qvOfferCostumesOld14,
        &qvOfferCostumesOld17,
        &qvOfferCostumesOld20,
        &qvOfferCostumesOld23,
        &qvOfferCostumesOld26,
        &qvOfferCostumesOld29,
    };
    return all;
}

// The transparent comparator std::less<> lets callers search with a string_view without building a
// std::string.
const std::map<std::string, const InAppProduct*, std::less<>>& InAppProducts::productMap() {
    // The lambda runs once, on the first call; later calls return the same map.
    static const auto map = [] {
        std::map<std::string, const InAppProduct*, std::less<>> byId;
        // emplace keeps the first entry when two products share an id, so a duplicate would be
        // dropped silently.
        for (const InAppProduct* product : products()) byId.emplace(std::string(product->productId), product);
        return byId;
    }();
    return map;
}

// Covers hotels 2 to 9, one row each. Neighbouring hotels share packs in a staggered way: the
// unpaid pack changes at each even hotel and the paid one at each odd hotel, so hotels 2 and 3
// share the 1.99 pack while payers see 5.99 and 6.99.
const std::array<WardrobePackProducts, 8>& InAppProducts::wardrobeOfferProducts() {
    static constexpr std::array<WardrobePackProducts, 8> offers{{
        {2, &qvOfferCostumesUnPaid2, &qvOfferCostumesPaid6},
        {3, &qvOfferCostumesUnPaid2, &qvOfferCostumesPaid7},
        {4, &qvOfferCostumesUnPaid3, &qvOfferCostumesPaid7},
        {5, &qvOfferCostumesUnPaid3, &qvOfferCostumesPaid8},
        {6, &qvOfferCostumesUnPaid4, &qvOfferCostumesPaid8},
        {7, &qvOfferCostumesUnPaid4, &qvOfferCostumesPaid9},
        {8, &qvOfferCostumesUnPaid5, &qvOfferCostumesPaid9},
        {9, &qvOfferCostumesUnPaid5, &qvOfferCostumesPaid10},
    }};
    return offers;
}

// Has one row for each unpaid and paid pack used in wardrobeOfferProducts(), so every pack offered
// there has an old counterpart. A new pack needs a row here to keep that so.
const std::array<WardrobePackOldProducts, 9>& InAppProducts::wardrobeOfferOldProducts() {
    static constexpr std::array<WardrobePackOldProducts, 9> retired{{
        {&qvOfferCostumesUnPaid2, &qvOfferCostumesOld6},
        {&qvOfferCostumesUnPaid3, &qvOfferCostumesOld8},
        {&qvOfferCostumesUnPaid4, &qvOfferCostumesOld11},
        {&qvOfferCostumesUnPaid5, &qvOfferCostumesOld14},
        {&qvOfferCostumesPaid6, &qvOfferCostumesOld17},
        {&qvOfferCostumesPaid7, &qvOfferCostumesOld20},
        {&qvOfferCostumesPaid8, &qvOfferCostumesOld23},
        {&qvOfferCostumesPaid9, &qvOfferCostumesOld26},
        {&qvOfferCostumesPaid10, &qvOfferCostumesOld29},
    }};
    return retired;
}

// Hotel 5 gives qvOfferCostumesPaid8 to a payer and qvOfferCostumesUnPaid3 to anyone else. Hotels
// 1 and 10 have no row and give null, so callers must check.
const InAppProduct* InAppProducts::GetWardrobeOfferProduct(int32_t hotelId, bool isPayer) {
    for (const WardrobePackProducts& offer : wardrobeOfferProducts()) {
        if (offer.hotelId == hotelId) return isPayer ? offer.paidProductId : offer.unpaidProductId;
    }
    return nullptr;
}

// Compares the id text exactly, so "qv.offercostumesunpaid_2" gives qvOfferCostumesOld6. An old id
// gives null, as only current ids are searched.
const InAppProduct* InAppProducts::GetWardrobeOfferOldProduct(std::string_view realProductId) {
    for (const WardrobePackOldProducts& entry : wardrobeOfferOldProducts()) {
        if (entry.productId->productId == realProductId) return entry.oldProductId;
    }
    return nullptr;
}

}  // namespace Model::GameData
