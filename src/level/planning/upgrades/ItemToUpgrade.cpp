/*
 * Maps each item to the policy that picks its upgrade tiers. A fixed table, built on first use and
 * then shared, answers for the listed items, while guest bags missing from it get a policy made
 * from the hotel's own luggage upgrade. The factory methods build the four kinds of policy for
 * both paths. No tier is read here: a policy looks up its upgrades when its GetTiers is called
 * with a set of active upgrades.
 */
#include "level/planning/upgrades/ItemToUpgrade.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/HotelEntityInfo.h"

namespace Model::Director::Upgrades {

namespace {

// Builds the whole table by value. Keys must be unique, since a std::map built from a list keeps
// one entry for equal keys and drops the others without an error.
std::map<ItemId, ItemUpgradePolicyPtr> BuildDict() {
    using I = ItemId;
    using U = UpgradeId;
    using T = ItemToUpgrade;
    // Several items can share an upgrade under different policies. With bcRaclette at tier 3, the
    // item bcRaclette gets tier 3, while bcCheese, capped at 1, stays at min(1, 3) = 1. A
    // Composite entry reports the tiers of both its upgrades, main one first. The Capped2 entry
    // leaves trBlackBurger unlimited and holds trMustard at 1, so tiers 3 and 2 give 3 and 1.
    return {
        {I::esCleaner, T::OneToOne(U::esCleaner)},
        {I::esCoffee, T::OneToOne(U::esCoffee)},
        {I::esSandwich, T::OneToOne(U::esSandwich)},

        {I::llCleaner, T::OneToOne(U::llCleaner)},
        {I::llSangria, T::OneToOne(U::llSangria)},
        {I::llPaella, T::OneToOne(U::llPaella)},
        {I::llBathrobe, T::OneToOne(U::llBathrobe)},

        {I::bcCleaner, T::OneToOne(U::bcCleaner)},
        {I::bcMulledWine, T::OneToOne(U::bcMulledWine)},
        {I::bcMulledWineFruits, T::Composite(U::bcMulledWine, U::bcIngredientsWine)},
        {I::bcMulledWineCupcake, T::Composite(U::bcMulledWine, U::bcIngredientsWine)},
        {I::bcMulledWineCake, T::Composite(U::bcMulledWine, U::bcIngredientsWine)},
        {I::bcCheese, T::Capped(U::bcRaclette, 1)},
        {I::bcRaclette, T::OneToOne(U::bcRaclette)},
        {I::bcChicken, T::Capped(U::bcCordonBlue, 1)},
        {I::bcCordonBlue, T::OneToOne(U::bcCordonBlue)},
        {I::bcFirewood, T::Capped(U::bcFireplace, 1)},

        {I::rpCleaner, T::OneToOne(U::rpCleaner)},
        {I::rpChicken, T::OneToOne(U::rpChicken)},
        {I::rpChickenRice, T::Composite(U::rpChicken, U::rpAdditionals)},
        {I::rpChickenSalad, T::Composite(U::rpChicken, U::rpAdditionals)},
        {I::rpMasala, T::Capped(U::rpMasalaTea, 1)},
        {I::rpMasalaTea, T::OneToOne(U::rpMasalaTea)},
        {I::rpGinger, T::Capped(U::rpGingerTea, 1)},
        {I::rpGingerTea, T::OneToOne(U::rpGingerTea)},
        {I::rpParking, T::Capped(U::rpParking, 1)},

        {I::riGarbageBag, T::Capped(U::riGarbageRecycling, 1)},
        {I::riTuna, T::Capped(U::riGrilledTuna, 1)},
        {I::riGrilledTuna, T::OneToOne(U::riGrilledTuna)},
        {I::riSmoothie, T::OneToOne(U::riSmoothie)},
        {I::riCoconutSmoothie, T::Composite(U::riSmoothie, U::riIngredientsDrinks)},
        {I::riWatermelonSmoothie, T::Composite(U::riSmoothie, U::riIngredientsDrinks)},
        {I::riSouvenirs, T::Capped(U::riSouvenirRack, 1)},

        {I::nlCleaner, T::OneToOne(U::nlCleaner)},
        {I::nlCoffee, T::OneToOne(U::nlCoffee)},
        {I::nlCoffeeWaffles, T::Composite(U::nlCoffee, U::nlWaffles)},
        {I::nlCoffeeBuns, T::Composite(U::nlCoffee, U::nlBuns)},
        {I::nlMeatballs, T::Capped(U::nlKitchen, 1)},
        {I::nlTomatoMeatballs, T::OneToOne(U::nlTomatoMeatballs)},
        {I::nlCreamyMeatballs, T::OneToOne(U::nlCreamyMeatballs)},

        {I::mbCleaner, T::OneToOne(U::mbCleaner)},
        {I::mbBatido, T::OneToOne(U::mbBatido)},
        {I::mbRumbaba, T::OneToOne(U::mbRumbaba)},
        {I::mbLobster, T::Capped(U::mbAquarium, 1)},
        {I::mbBakedLobster, T::OneToOne(U::mbBakedLobster)},
        {I::mbArepa, T::OneToOne(U::mbArepa)},

        {I::trCleaner, T::OneToOne(U::trCleaner)},
        {I::trCocktail, T::OneToOne(U::trCocktail)},
        {I::trMarshmallowCocktail, T::Composite(U::trCocktail, U::trMarshmallow)},
        {I::trBlackBurger, T::OneToOne(U::trBlackBurger)},
        {I::trMustardBlackBurger, T::Capped2(U::trBlackBurger, std::nullopt, U::trMustard, 1)},
    };
}

}  // namespace

const std::map<ItemId, ItemUpgradePolicyPtr>& ItemToUpgrade::dict() {
    // A function-local static is initialised once, on the first call, even when threads race for
    // it. The returned reference therefore stays good for later calls without rebuilding the
    // table.
    static const std::map<ItemId, ItemUpgradePolicyPtr> policies = BuildDict();
    return policies;
}

// The table is asked first, so an entry for a guest bag would win over the luggage rule. Table
// policies are shared between callers, but the luggage policy is made anew on each call, so
// policies should not be compared by pointer.
ItemUpgradePolicyPtr ItemToUpgrade::GetOrFail(ItemId itemId, const HotelEntityInfo& entityInfo) {
    const auto& policies = dict();
    if (const auto found = policies.find(itemId); found != policies.end()) return found->second;
    if (ItemIdExtension::IsGuestBag(itemId)) {
        // The luggage upgrade depends on the hotel and so cannot sit in the static table. It has
        // to be checked before it is dereferenced; a hotel without one fails here.
        if (!entityInfo.luggageUpgradeId) {
            throw Core::Utils::InvalidOperationError("Nullable object must have a value.");
        }
        return Capped(*entityInfo.luggageUpgradeId, 1);
    }
    throw Core::Utils::GameError(fmt::format("No association for {0} in ItemToUpgrade", ToString(itemId)));
}

ItemUpgradePolicyPtr ItemToUpgrade::OneToOne(UpgradeId u) { return std::make_shared<ItemUpgradeOneToOne>(u); }

ItemUpgradePolicyPtr ItemToUpgrade::Capped(UpgradeId u, int32_t cap) {
    return std::make_shared<ItemUpgradeCapped>(u, cap);
}

ItemUpgradePolicyPtr ItemToUpgrade::Composite(UpgradeId u, UpgradeId u2) {
    return std::make_shared<ItemUpgradeComposite>(u, u2);
}

// Each cap belongs to the upgrade just before it, and std::nullopt leaves that upgrade's tier
// unlimited.
ItemUpgradePolicyPtr ItemToUpgrade::Capped2(UpgradeId u, std::optional<int32_t> cap1, UpgradeId u2,
                                            std::optional<int32_t> cap2) {
    return std::make_shared<ItemUpgradeCompositeCapped>(u, cap1, u2, cap2);
}

}  // namespace Model::Director::Upgrades
