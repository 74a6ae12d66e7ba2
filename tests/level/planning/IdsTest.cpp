/*
 * Pins the ids of items, stations, queue orders and upgrades: their names, selected numbers and
 * the lists that divide items and upgrades among the eight hotels. The counts are written out as
 * literals, so a new member fails these tests until its count, and for items and upgrades usually
 * also a hotel's list, is brought up to date. The list tests compare a running set with totals to
 * show that nothing is listed twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "common/UpgradeLists.h"
#include "level/planning/model/ItemLists.h"
#include "level/planning/model/guests/QueueOrderType.h"

using namespace Model::Director;
using Upgrades::UpgradeId;
using Upgrades::UpgradeLists;

namespace {

// Every member reads back by its name; names and values are unique.
template <typename E>
void ExpectNamesRoundTrip(size_t expectedCount) {
    // The loop sees only what the table holds, so the expected count is what catches a member that
    // was left out of it.
    const auto& names = Core::Utils::NamesOf<E>();
    EXPECT_EQ(names.size(), expectedCount);
    std::set<std::string_view> seenNames;
    std::set<E> seenValues;
    for (const auto& [value, name] : names.entries()) {
        EXPECT_EQ(Core::Utils::TryParse<E>(name), value) << name;
        EXPECT_EQ(ToString(value), name);
        // insert reports false in second when the element is already there, which is how a
        // duplicate shows itself.
        EXPECT_TRUE(seenNames.insert(name).second) << name;
        EXPECT_TRUE(seenValues.insert(value).second) << name;
    }
}

// Turns members of four different enums into plain ints so that they fit one table.
template <typename E>
int Value(E e) {
    return static_cast<int>(e);
}

}  // namespace

TEST(Ids, NameTablesRoundTrip) {
    // The 57 items are the 50 in the hotel lists, the parking item and six bags; the 104 upgrades
    // are the sum of the sizes checked for the hotel lists below.
    ExpectNamesRoundTrip<ItemId>(57);
    ExpectNamesRoundTrip<EntityId>(60);
    ExpectNamesRoundTrip<QueueOrderType>(7);
    ExpectNamesRoundTrip<UpgradeId>(104);
}

// Guards against a member inserted or removed in the middle, which would shift the numbers after
// it. The same name can have a different number in each enum: trCamera is 59 as a station, 6 as a
// queue order and 101 as an upgrade.
TEST(Ids, FixedValues) {
    struct Case {
        int actual, expected;
        const char* name;
    };
    const Case cases[] = {
        {Value(ItemId::mbArepa), 45, "mbArepa"},
        {Value(ItemId::trCleaner), 50, "trCleaner"},  // 46 to 49 are no items
        {Value(ItemId::trMustardBlackBurger), 54, "trMustardBlackBurger"},
        {Value(ItemId::guestBagGeneric), 1000, "guestBagGeneric"},
        {Value(ItemId::guestBagSportGirl), 1005, "guestBagSportGirl"},
        {Value(EntityId::llTaxiStand), 7, "llTaxiStand"},
        {Value(EntityId::nlSleepCapsuleButton), 43, "nlSleepCapsuleButton"},
        {Value(EntityId::trCamera), 59, "trCamera"},
        {Value(QueueOrderType::trCamera), 6, "trCamera"},
        {Value(UpgradeId::esSandwichMaker), 5, "esSandwichMaker"},
        {Value(UpgradeId::llTaxi), 16, "llTaxi"},
        {Value(UpgradeId::bcFireplace), 23, "bcFireplace"},
        {Value(UpgradeId::rpParking), 46, "rpParking"},
        {Value(UpgradeId::rpShow), 47, "rpShow"},
        {Value(UpgradeId::riSouvenirRack), 57, "riSouvenirRack"},
        {Value(UpgradeId::nlSleepCapsules), 74, "nlSleepCapsules"},
        {Value(UpgradeId::nlLuggageRack), 75, "nlLuggageRack"},
        {Value(UpgradeId::mbAquarium), 90, "mbAquarium"},
        {Value(UpgradeId::trCamera), 101, "trCamera"},
        {Value(UpgradeId::trMustard), 103, "trMustard"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // A number without a member is printed as its digits, but those digits are not accepted back
    // as a name.
    EXPECT_EQ(ToString(static_cast<ItemId>(46)), "46");
    EXPECT_FALSE(Core::Utils::TryParse<ItemId>("46").has_value());
}

TEST(ItemLists, HotelItemsAndGuestBags) {
    // Compares addresses: a hotel number outside 1 to 8 yields the shared empty list itself, so
    // callers get a valid reference to iterate.
    EXPECT_EQ(&ItemLists::HotelItemIds(0), &ItemLists::emptyList());
    EXPECT_EQ(&ItemLists::HotelItemIds(9), &ItemLists::emptyList());
    EXPECT_TRUE(ItemLists::emptyList().empty());

    const auto& hotel4 = ItemLists::HotelItemIds(4);
    EXPECT_EQ(hotel4.size(), 8u);
    EXPECT_EQ(std::count(hotel4.begin(), hotel4.end(), ItemId::rpParking), 0);
    EXPECT_EQ(ItemLists::HotelItemIds(8), (std::vector<ItemId>{ItemId::trCleaner, ItemId::trCocktail,
                                                                ItemId::trBlackBurger, ItemId::trMarshmallowCocktail,
                                                                ItemId::trMustardBlackBurger}));
    // Each hotel's list starts with the item that cleans its rooms, and no item is in two hotels.
    const ItemId cleaners[] = {ItemId::esCleaner, ItemId::llCleaner, ItemId::bcCleaner, ItemId::rpCleaner,
                               ItemId::riGarbageBag, ItemId::nlCleaner, ItemId::mbCleaner, ItemId::trCleaner};
    std::set<ItemId> listed;
    size_t total = 0;
    for (int hotel = 1; hotel <= 8; ++hotel) {
        const auto& items = ItemLists::HotelItemIds(hotel);
        // Hotels count from 1 and the array from 0, hence the shift.
        EXPECT_EQ(items.front(), cleaners[hotel - 1]) << hotel;
        listed.insert(items.begin(), items.end());
        total += items.size();
    }
    // The set drops repeats while total counts them, so the two agree only if no item occurs
    // twice, within a hotel or across hotels.
    EXPECT_EQ(listed.size(), total);
    EXPECT_EQ(total, 50u);  // every item but the parking item and the six bags

    EXPECT_EQ(ItemLists::concreteGuestBags().size(), 5u);
    EXPECT_EQ(ItemLists::concreteGuestBags().front(), ItemId::guestBagAfroPilot);
    EXPECT_EQ(ItemLists::guestBags().size(), 6u);
    // Goes through every item, so the two predicates must split them exactly along the bag list.
    // The parking item is no bag and therefore may be an unwanted order, although no hotel lists
    // it.
    for (const auto& [item, name] : Core::Utils::NamesOf<ItemId>().entries()) {
        const bool bag = ItemLists::guestBags().count(item) == 1;
        EXPECT_EQ(ItemIdExtension::IsGuestBag(item), bag) << name;
        EXPECT_EQ(ItemIdExtension::CanBeUnwantedOrder(item), !bag) << name;
    }
}

TEST(UpgradeLists, HotelListsCoverEveryUpgradeOnceInTheirOrder) {
    EXPECT_EQ(&UpgradeLists::HotelUpgradeIds(0), &UpgradeLists::emptyList());
    EXPECT_EQ(&UpgradeLists::HotelUpgradeIds(9), &UpgradeLists::emptyList());
    EXPECT_EQ(&UpgradeLists::HotelUpgradeIds(-1), &UpgradeLists::emptyList());
    EXPECT_TRUE(UpgradeLists::emptyList().empty());

    // Both arrays are indexed by hotel number minus one, and the sizes add up to the 104 checked
    // after the loop.
    const size_t sizes[] = {7, 11, 15, 15, 13, 15, 15, 13};
    const char* prefixes[] = {"es", "ll", "bc", "rp", "ri", "nl", "mb", "tr"};
    std::set<UpgradeId> listed;
    for (int hotel = 1; hotel <= 8; ++hotel) {
        const auto& ids = UpgradeLists::HotelUpgradeIds(hotel);
        EXPECT_EQ(ids.size(), sizes[hotel - 1]) << hotel;
        for (UpgradeId id : ids) {
            EXPECT_EQ(ToString(id).substr(0, 2), prefixes[hotel - 1]) << ToString(id);
            EXPECT_TRUE(listed.insert(id).second) << ToString(id);
        }
        // The equality works in both directions: hotels 3, 4 and 6 must not be in the order of
        // their numbers, so sorting those lists would fail just as unsorting another one would.
        const bool valueOrder = std::is_sorted(ids.begin(), ids.end());
        EXPECT_EQ(valueOrder, hotel != 3 && hotel != 4 && hotel != 6) << hotel;
    }
    EXPECT_EQ(listed.size(), 104u);

    // These positions fix places in the lists that do not follow from the numbers, since hotels 3
    // and 4 are among the unsorted ones.
    const auto& hotel3 = UpgradeLists::HotelUpgradeIds(3);
    EXPECT_EQ(hotel3[0], UpgradeId::bcCleaner);
    EXPECT_EQ(hotel3[1], UpgradeId::bcRoomBlue);
    EXPECT_EQ(hotel3[9], UpgradeId::bcMulledWine);
    EXPECT_EQ(hotel3[10], UpgradeId::bcFireplace);
    EXPECT_EQ(UpgradeLists::HotelUpgradeIds(4).back(), UpgradeId::rpAdditionals);
    // Here the exception is visible: nlLuggageRack, number 75, comes before nlSleepCapsules,
    // number 74.
    const auto& hotel6 = UpgradeLists::HotelUpgradeIds(6);
    EXPECT_EQ(hotel6[5], UpgradeId::nlLuggageRack);
    EXPECT_EQ(hotel6[6], UpgradeId::nlSleepCapsules);
}
