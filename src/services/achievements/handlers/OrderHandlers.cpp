/*
 * Records progress for orders, check-outs, parked cars and final shows that match what a handler
 * was built with. Each handler checks the trigger first, then compares the context with its own
 * item set, special order, upgrade or hotel, and adds 1 or the count reported. The bindings never
 * change after construction, so the result depends on the trigger, its facts and, for hotels,
 * where the player is now.
 */
#include "services/achievements/handlers/OrderHandlers.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {
namespace {

using Trigger = AchievementTriggerId;

bool IsSpecialOrder(const AchievementTriggerContext& context, GuestSpecialOrder specialOrder) {
    // The context holds the special order as a number, so the enum is cast before comparing.
    return context.guestSpecialOrder == static_cast<int32_t>(specialOrder);
}

}  // namespace

void AchievementHandler_CompleteOrder::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                 const AchievementTriggerContext& context) {
    if (IsOrderOfItems(triggerId, context)) AddProgress(1, app, pa);
}

void AchievementHandler_EarnCoinsByOrder::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                    AchievementTriggerId triggerId,
                                                    const AchievementTriggerContext& context) {
    // Adds the coins reported with this one order; an order without that fact adds 0.
    if (IsOrderOfItems(triggerId, context)) AddProgress(Count(context.earnedCoins), app, pa);
}

void AchievementHandler_EarnLikesByOrder::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                    AchievementTriggerId triggerId,
                                                    const AchievementTriggerContext& context) {
    if (IsOrderOfItems(triggerId, context)) AddProgress(Count(context.likesCount), app, pa);
}

void AchievementHandler_DropItem::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                            const AchievementTriggerContext& context) {
    // Uses Holds alone, because IsOrderOfItems would also demand the guestReceivedOrder trigger
    // and never match here.
    if (triggerId == Trigger::dropItem && Holds(context)) AddProgress(1, app, pa);
}

void AchievementHandler_LikesOrderBySpecialGuest::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                            AchievementTriggerId triggerId,
                                                            const AchievementTriggerContext& context) {
    // A photo area order counts without an item, while a received order must name one. Which item
    // it is does not matter.
    const bool served = triggerId == Trigger::photoAreaOrdered ||
                        (triggerId == Trigger::guestReceivedOrder && context.itemId.has_value());
    // A reported 0 stops here and sends no command. An absent count passes NotZero and is then
    // added as 0.
    if (served && NotZero(context.likesCount) && IsSpecialOrder(context, specialOrder)) {
        AddProgress(Count(context.likesCount), app, pa);
    }
}

void AchievementHandler_SmilesCheckoutBySpecialGuest::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                                AchievementTriggerId triggerId,
                                                                const AchievementTriggerContext& context) {
    // The smile count is added whole: a matching check-out with 3 smiles adds 3, not 1.
    if (triggerId == Trigger::guestCheckedOut && NotZero(context.smilesCount) && IsSpecialOrder(context, specialOrder)) {
        AddProgress(Count(context.smilesCount), app, pa);
    }
}

void AchievementHandler_SmilesCheckoutByUpgrade::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                           AchievementTriggerId triggerId,
                                                           const AchievementTriggerContext& context) {
    // Here context.upgradeId is the one reported with the check-out, and the bare upgradeId is the
    // handler's own.
    if (triggerId == Trigger::guestCheckedOut && NotZero(context.smilesCount) && context.upgradeId == upgradeId) {
        AddProgress(Count(context.smilesCount), app, pa);
    }
}

void AchievementHandler_EarnCoinsOnParking::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                      AchievementTriggerId triggerId,
                                                      const AchievementTriggerContext& context) {
    if (triggerId != Trigger::valetParkingCarAccepted) return;
    // Tests whether a hotel was given, not whether its id is nonzero. The hotel comes from the
    // player's current position, not from the context.
    if (hotelId && *hotelId != CurrentHotelId(app)) return;
    AddProgress(Count(context.earnedCoins), app, pa);
}

void AchievementHandler_FinalShow::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                             const AchievementTriggerContext&) {
    if (triggerId != Trigger::finalShow) return;
    // Without a bound hotel, a final show in any hotel counts.
    if (hotelId && *hotelId != CurrentHotelId(app)) return;
    AddProgress(1, app, pa);
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
