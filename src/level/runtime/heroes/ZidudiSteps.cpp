/*
 * Carries out Zidudi's steps: starting a check-in, checking a guest out and serving a station.
 * Execute walks her to the target, takes the step off the queue, stops if the level no longer
 * plays, and only then picks the guest or asks the station. Check-in hands the guest over to the
 * level's check-in mode, check-out settles price, like and smile, and a station step may queue
 * itself again.
 */
#include "level/runtime/heroes/ZidudiSteps.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/Entity.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/stations/EntityCtl.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Queue {

using Entities::EntityPreInteractResult;
using Model::Director::GuestTimerState;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;

namespace {
const World::Hotel::ReceptionDeskObj& Desk(Game& game) { return *game.hotel->receptionDesk; }
}  // namespace

Platform::Vector3 ZidudiCheckInStep::TargetPos(Game& game) const { return Desk(game).zidudiCheckInPoint->position(); }

Platform::Task<void> ZidudiCheckInStep::Execute(Game& game, CharQueueStepContext context) {
    ZidudiCtl& zidudi = *game.zidudi;
    co_await GameExtensions::WaitForSecondsTask(game, zidudi.SetPath(PathTo(TargetPos(game)), Desk(game).zidudiCheckInDir),
                                                context.token);
    context.removeThisStep();
    if (!game.isPlaying()) co_return;
    // The test passes only guests in the reception check-in state, so the step ends quietly when
    // no such guest is found.
    Guest::GuestCtl* guest = game.guests.GetGuestQueue(QueueOrderType::checkIn).GetFirstGuest(
        [](const Guest::GuestState& state) { return Guest::Is<Guest::ReceptionCheckInState>(&state); });
    if (!guest) co_return;
    // With a clean room the step just turns on check-in mode for this guest; it assigns no room
    // itself.
    if (game.HasCleanRoomFor(*guest)) {
        game.interact.SetCheckInModeGuestCtl(guest);
        co_return;
    }
    // CanCheckinGuest looks at the kind of place and not at its state, so the state is tested
    // here. Places that would suit the guest once cleaned get a circle; suitable but occupied ones
    // do not.
    for (const auto& [id, place] : game.checkinables) {
        if (place->CanCheckinGuest(*guest) && (place->isDirty() || place->isCleaning())) place->PlayAttentionCircleAnim();
    }
    // A cloud already showing is left alone, while the sound plays either way.
    if (!zidudi.HasAnyCloud()) zidudi.PlayNoRoomCloudAnim();
    Core::Managers::Audio::Sounds::PlayCantDoIt();
}

Platform::Vector3 ZidudiCheckOutStep::TargetPos(Game& game) const {
    const auto& desk = Desk(game);
    // A desk without its own check-out point uses the check-in point. She faces the check-in
    // direction in both cases.
    return (desk.zidudiCheckOutPoint ? desk.zidudiCheckOutPoint : desk.zidudiCheckInPoint)->position();
}

Platform::Task<void> ZidudiCheckOutStep::Execute(Game& game, CharQueueStepContext context) {
    ZidudiCtl& zidudi = *game.zidudi;
    co_await GameExtensions::WaitForSecondsTask(game, zidudi.SetPath(PathTo(TargetPos(game)), Desk(game).zidudiCheckInDir),
                                                context.token);
    context.removeThisStep();
    if (!game.isPlaying()) co_return;
    // The autoplay guest goes before the queue and is not tested for its state. The pointer is
    // used only after the walk, so the guest must still exist by then.
    Guest::GuestCtl* guest = overrideAutoPlayGuest;
    if (!guest) {
        guest = game.guests.GetGuestQueue(QueueOrderType::checkOut).GetFirstGuest(
            [](const Guest::GuestState& state) { return Guest::Is<Guest::ReceptionCheckOutState>(&state); });
    }
    // The price depends on the timer's state, so a guest without a timer is not checked out.
    if (!guest || !guest->timer()) co_return;
    // Must come before the giveSmile reads below, which use the result.
    guest->UpdateGiveSmile();
    const GuestTimerState s = guest->timer()->GetState(game.ticks()).value_or(GuestTimerState::red);
    const bool like = game.levelMeta->likesEnabled() && s == GuestTimerState::green;
    // The level's setting decides whether a smile is counted in the values and achievement facts;
    // CheckOut gets the guest's own giveSmile regardless.
    const bool smile = game.levelMeta->smilesEnabled() && guest->giveSmile();
    const int32_t place = guest->placeId().value_or(0);
    const int32_t coins = guest->IsSleepCapsuleGuest() ? game.cs->GetSleepCapsulePrice(place, s)
                                                       : game.cs->GetRoomPrice(place, s, false);
    guest->CheckOut(like, coins, guest->giveSmile());
    // With likes and smiles enabled, a smiling guest in green who pays 50 adds 50 coins, 1 like
    // and 1 smile. In red the like is 0, but the smile still counts.
    game.values.Add(0, 0, coins, like ? 1 : 0, smile ? 1 : 0, 0, 0);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.earnedCoins = coins;
    facts.likesCount = like ? 1 : 0;
    facts.smilesCount = smile ? 1 : 0;
    facts.hasHat = guest->obj && guest->obj->hasHat;
    // A capsule guest leaves the upgrade unset, as only a room is mapped to one.
    if (!guest->IsSleepCapsuleGuest()) facts.upgradeId = game.hotel->RoomToUpgrade(place);
    guest->FireAchievementTrigger(LevelTriggerIds::guestCheckedOut, facts);
}

Platform::Vector3 ZidudiEntityStep::TargetPos(Game& game) const { return game.cs->GetEntity(entityId)->pos(); }

std::optional<Platform::Vector3> ZidudiEntityStep::CheckPos(Game& game) const {
    return game.cs->GetEntity(entityId)->checkPos();
}

Platform::Task<void> ZidudiEntityStep::Execute(Game& game, CharQueueStepContext context) {
    ZidudiCtl& zidudi = *game.zidudi;
    co_await GameExtensions::WaitForSecondsTask(game, zidudi.SetPath(PathTo(TargetPos(game))), context.token);
    context.removeThisStep();
    if (!game.isPlaying()) co_return;
    Entities::EntityCtl& entity = game.GetEntity(entityId);
    const EntityPreInteractResult r = entity.PreInteract();
    // Unlike Zev's step this one never waits for the station. It also knows fewer answers:
    // busyHands, itemRequired or empty, for instance, would throw here.
    switch (r) {
        case EntityPreInteractResult::ok: {
            const float t = entity.interactTime();
            if (t > 0) {
                zidudi.SetSomethingMakingAnim(t);
                co_await GameExtensions::WaitForSecondsTask(game, t, context.token);
                zidudi.SetSomethingMakingAnim(std::nullopt);
            }
            break;
        }
        case EntityPreInteractResult::custom:
            co_await entity.CustomInteract();
            break;
        case EntityPreInteractResult::notProducedYet:
        case EntityPreInteractResult::noGuest:
            co_await PlayCantDo(game, context.token);
            co_return;
        case EntityPreInteractResult::noFirewoodForFireplace:
            zidudi.PlayNeedItemCloudAnim(Model::Director::ItemId::bcFirewood);
            // Points to the firebox if the level has one; the cloud shows in any case.
            if (Entities::EntityCtl* firebox = game.FindEntity(Model::Director::EntityId::bcFirebox)) {
                firebox->PlayAttentionCircleAnim();
            }
            co_await PlayCantDo(game, context.token);
            co_return;
        default:
            throw Core::Utils::ArgumentOutOfRangeError(
                fmt::format("Unknown preInteractResult: {0}", Core::Utils::EnumToString(r)));
    }
    // The level may have ended during the interaction; then the station is not changed and nothing
    // is queued.
    if (!game.isPlaying()) co_return;
    entity.PostInteract();
    // This step left the queue on arrival, so an empty queue means nothing else is waiting. Only
    // then does she repeat the station with a new step; any other queued step goes first and the
    // repeat is dropped.
    if (entity.CanInteractAgain() && game.zidudiQueue->IsEmpty()) {
        game.zidudiQueue->Enqueue(std::make_shared<ZidudiEntityStep>(entityId));
    }
}

}  // namespace Model::Game::Queue
