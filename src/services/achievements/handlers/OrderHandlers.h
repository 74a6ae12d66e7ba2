/*
 * Declares handlers that are given their target when built, so one class can serve several
 * achievements with different items, guests, upgrades or hotels. Item-bound classes share the
 * matching in ItemsHandler and are stamped out by a macro; the others each store a single binding.
 * All bindings are const members, so a handler carries nothing from one trigger to the next.
 */
#pragma once
// Handlers of the achievements bound to items, special guests, rooms or a hotel:
// orders served, coins and likes earned with them, items thrown away, parked cars
// and final shows.

#include <optional>
#include <set>

#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {

using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::UpgradeId;

// The handlers that count orders of some items.
class ItemsHandler : public AchievementTypeHandler {
public:
    // Takes the set by value and moves it into the member, so a temporary set is not copied.
    // Inside the parentheses, items means the parameter.
    explicit ItemsHandler(std::set<ItemId> items) : items(std::move(items)) {}
    // An empty set matches no item, so such a handler would never add progress.
    const std::set<ItemId> items;

protected:
    // True only for an order a guest received; other triggers that carry an item must call Holds
    // themselves.
    bool IsOrderOfItems(AchievementTriggerId triggerId, const AchievementTriggerContext& context) const {
        return triggerId == AchievementTriggerId::guestReceivedOrder && Holds(context);
    }
    bool Holds(const AchievementTriggerContext& context) const {
        // The presence test comes first, so the optional is read only when it has a value. A
        // context without an item never matches.
        return context.itemId && items.contains(*context.itemId);
    }
};

// Inherits the constructor that takes the item set. Each use declares OnTrigger only, so a new
// handler also needs its definition in the .cpp. The semicolon comes from the place of use.
#define HOTEL_ACHIEVEMENT_ITEMS_HANDLER(Name)                                                                   \
    class Name final : public ItemsHandler {                                                                    \
    public:                                                                                                     \
        using ItemsHandler::ItemsHandler;                                                                       \
                                                                                                                \
    protected:                                                                                                  \
        void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId, \
                       const AchievementTriggerContext& context) override;                                    \
    }

// Adds 1 for each matching order, whatever it earned.
HOTEL_ACHIEVEMENT_ITEMS_HANDLER(AchievementHandler_CompleteOrder);
// Adds the order's coins instead of counting the order.
HOTEL_ACHIEVEMENT_ITEMS_HANDLER(AchievementHandler_EarnCoinsByOrder);
// A served order without a like adds 0.
HOTEL_ACHIEVEMENT_ITEMS_HANDLER(AchievementHandler_EarnLikesByOrder);
// Reacts to the dropItem trigger, not to served orders, though it shares the item set.
HOTEL_ACHIEVEMENT_ITEMS_HANDLER(AchievementHandler_DropItem);

// Adds the likes of orders served to guests with one special order, photo area orders included.
class AchievementHandler_LikesOrderBySpecialGuest final : public AchievementTypeHandler {
public:
    explicit AchievementHandler_LikesOrderBySpecialGuest(GuestSpecialOrder specialOrder) : specialOrder(specialOrder) {}
    const GuestSpecialOrder specialOrder;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// A check-out without a smile counts nothing.
class AchievementHandler_SmilesCheckoutBySpecialGuest final : public AchievementTypeHandler {
public:
    explicit AchievementHandler_SmilesCheckoutBySpecialGuest(GuestSpecialOrder specialOrder)
        : specialOrder(specialOrder) {}
    // Compared by its numeric value with the special order in the trigger's facts.
    const GuestSpecialOrder specialOrder;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// Adds the smiles of check-outs whose facts name one upgrade. The upgrade's tier plays no part.
class AchievementHandler_SmilesCheckoutByUpgrade final : public AchievementTypeHandler {
public:
    explicit AchievementHandler_SmilesCheckoutByUpgrade(UpgradeId upgradeId) : upgradeId(upgradeId) {}
    const UpgradeId upgradeId;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// With a hotel, only while the player is in it.
class AchievementHandler_EarnCoinsOnParking final : public AchievementTypeHandler {
public:
    // The default makes this the default constructor too: built without an argument, the handler
    // counts in every hotel.
    explicit AchievementHandler_EarnCoinsOnParking(std::optional<int32_t> hotelId = std::nullopt) : hotelId(hotelId) {}
    // Empty means no hotel filter. An id of 0 would still filter, as only presence is tested.
    const std::optional<int32_t> hotelId;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

// Adds 1 for each final show, under the same optional hotel filter as the parking handler.
class AchievementHandler_FinalShow final : public AchievementTypeHandler {
public:
    explicit AchievementHandler_FinalShow(std::optional<int32_t> hotelId = std::nullopt) : hotelId(hotelId) {}
    const std::optional<int32_t> hotelId;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
