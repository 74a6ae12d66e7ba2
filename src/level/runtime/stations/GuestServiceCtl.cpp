#include "level/runtime/stations/GuestServiceCtl.h"

#include "level/runtime/Game.h"
#include "level/runtime/guests/GuestCtl.h"

namespace Model::Game::Entities {

using Model::Director::EntityId;
using Model::Director::QueueOrderType;

namespace {
EntityActor ActorOf(EntityId) { return EntityActor::zidudi; }

std::optional<QueueOrderType> QueueOf(EntityId id) {
    switch (id) {
        case EntityId::riSouvenirRack: return QueueOrderType::riSouvenirRack;
        case EntityId::trCamera: return QueueOrderType::trCamera;
        default: return std::nullopt;
    }
}

std::string WaitingStateOf(EntityId id) {
    switch (id) {
        case EntityId::riSouvenirRack: return "AtSouvenirRackCheckInState";
        case EntityId::trCamera: return "AtPhotoAreaState";
        default: return "WatchingShowState";
    }
}
}  // namespace

GuestServiceCtl::GuestServiceCtl(Game& game, EntityId entityId)
    : HeroEntityCtl(game, entityId, ActorOf(entityId)),
      queueType(QueueOf(entityId)),
      waitingState(WaitingStateOf(entityId)),
      workTime(0) {}

Guest::GuestCtl* GuestServiceCtl::WaitingGuest() const {
    if (!queueType) return nullptr;
    for (const auto& queue : game.guests.queues) {
        if (!queue->HasOrderType(*queueType)) continue;
        return queue->GetFirstGuest([this](const Guest::GuestState& state) { return state.name() == waitingState; });
    }
    return nullptr;
}

EntityPreInteractResult GuestServiceCtl::PreInteract() {
    served = WaitingGuest();
    return served ? EntityPreInteractResult::ok : EntityPreInteractResult::noGuest;
}

void GuestServiceCtl::PostInteract() {
    Guest::GuestCtl* guest = served;
    served = nullptr;
    if (guest && guest->state() && guest->state()->name() == waitingState) guest->CompleteOrder(false, 0);
}

}  // namespace Model::Game::Entities
