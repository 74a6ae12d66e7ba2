/*
 * Checks the set of upgrade rows a level is played with, and the policies that tell which upgrade
 * tiers stand behind an item. The sets are built by hand from short rows; the test of decreased
 * upgrades also loads a small table through TableSource and clears that shared state when it ends.
 * Operations that derive a set return a new one, and several tests look at the source set
 * afterwards to hold that. A policy is looked up for an item through ItemToUpgrade and then asked
 * for its tiers in a given set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableSource.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/planning/upgrades/ItemToUpgrade.h"

using Model::Director::HotelEntityInfo;
using Model::Director::ItemId;
using Model::GameData::Upgrade;
using namespace Model::Director::Upgrades;

namespace {

// Fills in what these tests look at, the id, tier, enabled flag and item price; the remaining
// columns are false or zero.
Upgrade Row(UpgradeId id, int32_t tier, bool enabled = true, int32_t itemPrice = 0) {
    return Upgrade(id, tier, enabled, false, 0, 0, 0, 0, 0, 0, itemPrice, 0, 0, 0);
}

// Has the one method the coin calculation needs from its boosters, so a price of 7 becomes 14 with
// the booster on and stays 7 with it off.
struct Boosters {
    bool moneyBooster = false;
    int32_t ApplyMoneyBooster(int32_t money) const { return moneyBooster ? money * 2 : money; }
};

// Returns the message of a GameError, or "no error" if nothing is thrown. An exception of another
// kind passes through and fails the test.
template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const Core::Utils::GameError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(ActiveUpgrades, RowsByIdInTheOrderFirstAdded) {
    const ActiveUpgrades set({Row(UpgradeId::esSandwich, 2), Row(UpgradeId::esCoffee, 1),
                              Row(UpgradeId::esCleaner, 4, false), Row(UpgradeId::esCoffee, 3)});
    // The second row for esCoffee replaces the first but keeps its place: tier 3 counts, and the
    // coffee still stands second in the list below.
    EXPECT_EQ(set.Get(UpgradeId::esCoffee).tier, 3);
    // Has() asks whether there is a row, not whether it is enabled; the cleaner's row is disabled.
    EXPECT_TRUE(set.Has(UpgradeId::esCleaner));
    EXPECT_FALSE(set.Has(UpgradeId::esRoom));

    const auto rows = set.GetUpgrades();
    // Four rows went in and two share an id, so three remain. The check stops the test before the
    // indexing below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, UpgradeId::esSandwich);
    EXPECT_EQ(rows[1].id, UpgradeId::esCoffee);
    EXPECT_EQ(rows[1].tier, 3);

    // The list of strings is sorted and keeps the disabled cleaner, while the tiers for statistics
    // leave it out.
    EXPECT_EQ(set.ToListOfString(), (std::vector<std::string>{"esCleaner:4", "esCoffee:3", "esSandwich:2"}));
    EXPECT_EQ(set.TiersForStatistics(), (std::map<std::string, int32_t>{{"esCoffee", 3}, {"esSandwich", 2}}));

    EXPECT_EQ(ErrorOf([&] { set.Get(UpgradeId::esRoom); }), "Unknown upgradeId: esRoom");
    const ActiveUpgrades copy(set);
    EXPECT_EQ(copy.ToListOfString(), set.ToListOfString());
}

TEST(ActiveUpgrades, CoinsPerUpgradeSkipMissingIdsAndDoubleWithTheMoneyBooster) {
    const ActiveUpgrades set({Row(UpgradeId::esCoffee, 1, true, 7), Row(UpgradeId::esSandwich, 1, false, 5)});
    const std::vector<UpgradeId> ids = {UpgradeId::esSandwich, UpgradeId::esRoom, UpgradeId::esCoffee};
    // esRoom has no row and is left out without the error Get() would raise. The disabled sandwich
    // still earns its coins: 5 x 2 = 10.
    EXPECT_EQ(set.GetCoinsForUpgradeDict(ids, Boosters{true}),
              (std::map<UpgradeId, int32_t>{{UpgradeId::esCoffee, 14}, {UpgradeId::esSandwich, 10}}));
    EXPECT_EQ(set.GetCoinsForUpgradeDict(ids, Boosters{false}).at(UpgradeId::esCoffee), 7);
}

TEST(ActiveUpgrades, DoIfEnabledNeedsEveryRowAndCallsOnlyWhenAllAreEnabled) {
    const ActiveUpgrades set({Row(UpgradeId::llTaxi, 1, true), Row(UpgradeId::llKitchen, 2, true),
                              Row(UpgradeId::llPaella, 1, false)});
    std::vector<UpgradeId> called;
    // Takes one, two or three rows and notes the first, so one callback fits all the forms of
    // DoIfEnabled.
    auto record = [&](const Upgrade& first, auto&&...) { called.push_back(first.id); };

    set.DoIfEnabled(UpgradeId::llTaxi, record);
    set.DoIfEnabled(UpgradeId::llPaella, record);
    set.DoIfEnabled(UpgradeId::llKitchen, UpgradeId::llTaxi, record);
    set.DoIfEnabled(UpgradeId::llTaxi, UpgradeId::llPaella, record);
    set.DoIfEnabled(UpgradeId::llKitchen, UpgradeId::llTaxi, UpgradeId::llKitchen, record);
    set.DoIfEnabled(UpgradeId::llKitchen, UpgradeId::llTaxi, UpgradeId::llPaella, record);
    // The calls come from the first, third and fifth line above. The other three each name the
    // disabled paella and must not reach the callback.
    EXPECT_EQ(called, (std::vector<UpgradeId>{UpgradeId::llTaxi, UpgradeId::llKitchen, UpgradeId::llKitchen}));

    // A missing row fails even when an earlier one is disabled.
    EXPECT_EQ(ErrorOf([&] { set.DoIfEnabled(UpgradeId::llPaella, UpgradeId::llSangria, record); }),
              "Unknown upgradeId: llSangria");
}

TEST(ActiveUpgrades, DecreasedUpgradesComeFromTheTable) {
    // Table and reader are shared by the whole process. Resetting them in a destructor also works
    // when the test is left early, so later tests do not see this table.
    struct ForgetTable {
        ~ForgetTable() {
            Model::GameData::Upgrades::Reset();
            Model::GameData::TableSource::ResetReader();
        }
    } forgetTable;
    // Gives the same text whatever name is asked for. The reader has to be in place before Init(),
    // which reads the rows through it.
    Model::GameData::TableSource::SetReader([](const std::string&) -> std::string {
        return "upgradeId,tier,enabled,hidden,costCoins,costGems,deliveryTime,recommendLevel,unlockAtLevel,"
               "priorityAtLevel,itemPrice,patience,slots,time\n"
               "esCoffee,1,1,,,,,,,,3,,,\n"
               "esCoffee,2,1,,,,,,,,5,,,\n"
               "esSandwich,1,1,,,,,,,,4,,,\n";
    });
    Model::GameData::Upgrades::Init();

    const ActiveUpgrades set({Row(UpgradeId::esCoffee, 2), Row(UpgradeId::esSandwich, 1)});
    // The lower row comes whole from the table, so the price changes along with the tier: tier 1
    // costs 3, while the row in the set had a price of 0.
    const ActiveUpgrades lower = set.WithDecreasedUpgrades({UpgradeId::esCoffee});
    EXPECT_EQ(lower.Get(UpgradeId::esCoffee).tier, 1);
    EXPECT_EQ(lower.Get(UpgradeId::esCoffee).itemPrice, 3);
    EXPECT_EQ(lower.Get(UpgradeId::esSandwich).tier, 1);
    EXPECT_EQ(set.Get(UpgradeId::esCoffee).tier, 2);
    // The coffee is now at tier 1, and one step lower would be tier 0, for which the table has no
    // row.
    EXPECT_EQ(ErrorOf([&] { lower.WithDecreasedUpgrades({UpgradeId::esCoffee}); }),
              "No tier: 0 for upgrade: esCoffee");
}

TEST(ActiveUpgrades, LimitedToAHotelTakesTheHotelsRowOfEveryUpgradeNotStandingThere) {
    const ActiveUpgrades recommended({Row(UpgradeId::esCoffeeMaker, 2), Row(UpgradeId::esSandwichMaker, 1),
                                      Row(UpgradeId::esCoffee, 3), Row(UpgradeId::esCleaner, 1)});
    // The enabled flag decides: a disabled row in the hotel's set replaces the recommended one, an
    // enabled row leaves it alone whatever its tier.
    const ActiveUpgrades inHotel({Row(UpgradeId::esCoffeeMaker, 1), Row(UpgradeId::esSandwichMaker, 0, false),
                                  Row(UpgradeId::esCoffee, 4)});
    const ActiveUpgrades limited = recommended.LimitedTo(inHotel);
    struct Case {
        UpgradeId id;
        int32_t tier;
        bool enabled;
    } cases[] = {
        {UpgradeId::esCoffeeMaker, 2, true},     // standing: the recommended tier
        {UpgradeId::esSandwichMaker, 0, false},  // on its way: the hotel's row
        {UpgradeId::esCoffee, 3, true},          // a higher tier in the hotel changes nothing
        {UpgradeId::esCleaner, 1, true},         // not in the hotel's set: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.id));
        EXPECT_EQ(limited.Get(c.id).tier, c.tier);
        EXPECT_EQ(limited.Get(c.id).enabled, c.enabled);
    }
    // The hotel's set replaces rows but neither adds nor removes any.
    EXPECT_EQ(limited.GetUpgrades().size(), 4u);
    EXPECT_EQ(recommended.Get(UpgradeId::esSandwichMaker).tier, 1);
}

TEST(ItemToUpgrade, PoliciesGiveTheTiersOfTheirUpgrades) {
    const ActiveUpgrades set({Row(UpgradeId::bcRaclette, 3), Row(UpgradeId::bcMulledWine, 2),
                              Row(UpgradeId::bcIngredientsWine, 3), Row(UpgradeId::trBlackBurger, 4),
                              Row(UpgradeId::trMustard, 2), Row(UpgradeId::rpMasalaTea, 0)});
    const HotelEntityInfo info;
    struct Case {
        ItemId item;
        ItemTiers tiers;
    };
    // A cap is an upper bound, the lesser of tier and cap: raclette at tier 3 gives cheese 1,
    // while masala tea at tier 0 leaves masala at 0. Items made from two upgrades give both tiers,
    // each with its own cap if it has one.
    const Case cases[] = {
        {ItemId::bcRaclette, {3, std::nullopt}},
        {ItemId::bcCheese, {1, std::nullopt}},  // capped at 1
        {ItemId::rpMasala, {0, std::nullopt}},  // a cap does not raise
        {ItemId::bcMulledWineCake, {2, 3}},
        {ItemId::trMustardBlackBurger, {4, 1}},  // no cap on the first, cap 1 on the second
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemToUpgrade::GetOrFail(c.item, info)->GetTiers(set), c.tiers) << ToString(c.item);
    }
    // The policy for coffee is found; the error comes from GetTiers, because this set has no row
    // for its upgrade.
    EXPECT_EQ(ErrorOf([&] { ItemToUpgrade::GetOrFail(ItemId::esCoffee, info)->GetTiers(set); }),
              "Unknown upgradeId: esCoffee");
}

TEST(ItemToUpgrade, EveryItemButLuggageHasAPolicyOfItsHotel) {
    // A new item needs a policy and a change to this count, while the loop below catches an item
    // that has none.
    EXPECT_EQ(ItemToUpgrade::dict().size(), 51u);
    for (const auto& [item, name] : Core::Utils::NamesOf<ItemId>().entries()) {
        if (Model::Director::ItemIdExtension::IsGuestBag(item)) {
            EXPECT_EQ(ItemToUpgrade::dict().count(item), 0u) << name;
            continue;
        }
        ASSERT_EQ(ItemToUpgrade::dict().count(item), 1u) << name;
        const auto& policy = ItemToUpgrade::dict().at(item);
        // The first two letters of a name mark its hotel, so a policy that points to another
        // hotel's upgrade is caught here, for the second upgrade as well.
        EXPECT_EQ(ToString(policy->upgradeId()).substr(0, 2), std::string(name).substr(0, 2)) << name;
        if (policy->upgradeId2()) {
            EXPECT_EQ(ToString(*policy->upgradeId2()).substr(0, 2), std::string(name).substr(0, 2)) << name;
        }
    }
    EXPECT_EQ(ItemToUpgrade::dict().at(ItemId::nlCoffeeBuns)->upgradeId2(), UpgradeId::nlBuns);
    // Item and upgrade differ in name here, which the comparison of prefixes above would not
    // notice if it were mixed up.
    EXPECT_EQ(ItemToUpgrade::dict().at(ItemId::riTuna)->upgradeId(), UpgradeId::riGrilledTuna);
}

TEST(ItemToUpgrade, GuestBagsTakeTheHotelsLuggageUpgrade) {
    HotelEntityInfo info;
    EXPECT_FALSE(info.luggageUpgradeId.has_value());
    EXPECT_TRUE(info.conveyorConsumeItems.empty());
    // Bags are not in the dictionary; their upgrade is read from the hotel's info. A hotel without
    // a luggage upgrade therefore fails at the lookup, before any tier is asked for.
    EXPECT_EQ(ErrorOf([&] { ItemToUpgrade::GetOrFail(ItemId::guestBagBaseball, info); }),
              "Nullable object must have a value.");

    info.luggageUpgradeId = UpgradeId::trLuggageRack;
    const auto policy = ItemToUpgrade::GetOrFail(ItemId::guestBagBaseball, info);
    // A plain pointer into the object that `policy` owns, so it is valid for as long as `policy`
    // is.
    const auto* capped = dynamic_cast<const ItemUpgradeCapped*>(policy.get());
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->upgradeId(), UpgradeId::trLuggageRack);
    EXPECT_EQ(capped->cap(), 1);
    EXPECT_NE(ItemToUpgrade::GetOrFail(ItemId::guestBagBaseball, info), policy);  // a new object every time
    // The luggage rack is at tier 3, and the cap of 1 brings it down to 1.
    EXPECT_EQ(ItemToUpgrade::GetOrFail(ItemId::guestBagGeneric, info)->GetTiers(
                  ActiveUpgrades({Row(UpgradeId::trLuggageRack, 3)})),
              (ItemTiers{1, std::nullopt}));
}
