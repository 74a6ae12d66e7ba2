/*
 * Runs the check-in mode and shows the player which stations lead to a missing item. Selecting a
 * guest updates every check-in place and Zidudi's registration pose together. The item search
 * walks the recipes backwards, from the wanted item to its source, and stops early at an item Zev
 * already holds.
 */
#include "level/runtime/flow/Interact.h"

#include <optional>
#include <vector>

#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/model/Entity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/stations/EntityCtl.h"
#include "platform/async/Waits.h"

namespace Model::Game {

void GameInteract::EndRegistration() { game.zidudi->obj->SetRegistration(false); }

void GameInteract::SetCheckInModeGuestCtl(Guest::GuestCtl* value) {
    if (value == checkInModeGuestCtl) return;
    checkInModeGuestCtl = value;
    // A null value makes the argument false for each place, so clearing the selection also clears
    // the highlights.
    for (const auto& [id, place] : game.checkinables) place->CheckInMode(value && place->CanCheckinGuest(*value));
    if (game.zidudi) game.zidudi->PlayRegistrationAnim(value != nullptr);
    if (value) value->SetSpeaksAnim();
}

bool GameInteract::CanBeMade(Model::Director::ItemId itemId) const {
    const Model::Director::ContextStatic& cs = *game.cs;
    std::optional<Model::Director::ItemId> current = itemId;
    // If C needs B and B needs A, the walk goes C, B, A and ends when A needs nothing. If Zev
    // holds B, it ends there and A is never looked at. An item no station produces gives false.
    while (current && !(game.zev && game.zev->Has(*current))) {
        if (!cs.IsItemProduced(*current)) return false;
        current = cs.GetEntityByItemProduced(*current)->SourceItemFor(*current).requiredItemId;
    }
    return true;
}

Platform::Task<void> GameInteract::PlayEntitiesAttentionCirclesForItemProduced(Model::Director::ItemId itemId) {
    const Model::Director::ContextStatic& cs = *game.cs;
    if (itemId == cs.cleanerItemId() && cs.cleanStrategy() == Model::Director::CleanStrategy::garbageRecycling) co_return;
    // The walk below looks up producers without testing that they exist, so it relies on this
    // check.
    if (!CanBeMade(itemId)) co_return;
    std::vector<Entities::EntityCtl*> chain;
    std::optional<Model::Director::ItemId> current = itemId;
    while (current && !(game.zev && game.zev->Has(*current))) {
        const Model::Director::EntityPtr& entity = cs.GetEntityByItemProduced(*current);
        // Inserting at the front turns the backward walk round: C from B from A lights A first,
        // then B, then C about 0.3 seconds after A.
        if (Entities::EntityCtl* station = game.FindEntity(entity->id())) chain.insert(chain.begin(), station);
        current = entity->SourceItemFor(*current).requiredItemId;
    }
    const Platform::CancellationToken token = game.RoutineToken();
    for (Entities::EntityCtl* station : chain) {
        station->PlayAttentionCircleAnim();
        co_await Platform::Delay(0.15f, token);
    }
}

}  // namespace Model::Game
