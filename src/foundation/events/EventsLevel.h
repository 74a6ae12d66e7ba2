#pragma once
// Events of the running level: taps on its places and stations, guests' states,
// the level's clock and counters, Zev's hands. The events with handler are handled
// by the running level itself.

#include <optional>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "foundation/events/EventRecordTypes.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/HandledGameEvent.h"
#include "platform/scene/Ref.h"

namespace Model::GameEvents::Events {

// A tap on a room or a sleep capsule.
class CheckinableClickedEvent : public HandledGameEvent<CheckinableClickedEvent> {
public:
    explicit CheckinableClickedEvent(Platform::Ref<Model::Game::Rooms::CheckinableCtl> ch) : ch(ch) {}

    Platform::Ref<Model::Game::Rooms::CheckinableCtl> ch;
};

// The moving shades stop when a level ends.
class DisableShades : public GameEvent {};

class EntityClickedEvent : public HandledGameEvent<EntityClickedEvent> {
public:
    explicit EntityClickedEvent(Platform::Ref<Model::Game::Entities::EntityCtl> entity) : entity(entity) {}

    Platform::Ref<Model::Game::Entities::EntityCtl> entity;
};

class EntityOrderFailedEvent : public HandledGameEvent<EntityOrderFailedEvent> {
public:
    explicit EntityOrderFailedEvent(Model::Director::EntityId entityId) : entityId(entityId) {}

    Model::Director::EntityId entityId;
};

class GameStateChangedEvent : public GameEvent {};

// One step of the level timer.
class GameTickEvent : public GameEvent {};

class GameValuesChangedEvent : public GameEvent {
public:
    explicit GameValuesChangedEvent(const Model::Game::GameValues& gameValues) : gameValues(&gameValues) {}

    // The level's counters, owned by the level.
    const Model::Game::GameValues* gameValues;
};

class GuestCheckedInEvent : public GameEvent {};

class GuestFailedToCheckInEvent : public HandledGameEvent<GuestFailedToCheckInEvent> {
public:
    explicit GuestFailedToCheckInEvent(Platform::Ref<Model::Game::Guest::GuestCtl> guest) : guest(guest) {}

    Platform::Ref<Model::Game::Guest::GuestCtl> guest;
};

class GuestFailedToOrderingEvent : public HandledGameEvent<GuestFailedToOrderingEvent> {
public:
    GuestFailedToOrderingEvent(Model::Game::Guest::GuestOrderFailContext failContext,
                               Platform::Ref<Model::Game::Guest::GuestCtl> guest)
        : failContext(failContext), guest(guest) {}

    Model::Game::Guest::GuestOrderFailContext failContext;
    Platform::Ref<Model::Game::Guest::GuestCtl> guest;
};

class GuestLeaveEvent : public HandledGameEvent<GuestLeaveEvent> {};

// A tap on a guest's order bubble.
class GuestOrderClickedEvent : public HandledGameEvent<GuestOrderClickedEvent> {
public:
    explicit GuestOrderClickedEvent(Platform::Ref<Model::Game::Guest::GuestCtl> guestCtl) : guestCtl(guestCtl) {}

    Platform::Ref<Model::Game::Guest::GuestCtl> guestCtl;
};

// A guest joined a queue or left its places.
class GuestQueueTailUpdateEvent : public GameEvent {
public:
    explicit GuestQueueTailUpdateEvent(Model::Game::GuestQueue& queue) : queue(&queue) {}

    // Owned by the level.
    Model::Game::GuestQueue* queue;
};

class GuestReadyToLeaveOnTransportEvent : public GameEvent {
public:
    explicit GuestReadyToLeaveOnTransportEvent(Platform::Ref<Model::Game::WanderingGuestCtl> guest) : guest(guest) {}

    Platform::Ref<Model::Game::WanderingGuestCtl> guest;
};

class GuestSpawnedEvent : public GameEvent {};

class GuestToWandererEvent : public GameEvent {
public:
    GuestToWandererEvent(Platform::Ref<Model::Game::Guest::GuestCtl> guest,
                         Platform::Ref<Model::Game::WanderingGuestCtl> wanderingGuest)
        : guest(guest), wanderingGuest(wanderingGuest) {}

    Platform::Ref<Model::Game::Guest::GuestCtl> guest;
    Platform::Ref<Model::Game::WanderingGuestCtl> wanderingGuest;
};

class GuestValetFailedEvent : public HandledGameEvent<GuestValetFailedEvent> {};

class GuestWaitForCheckInEvent : public HandledGameEvent<GuestWaitForCheckInEvent> {};

// What Zev carries changed.
class HandsUpdateEvent : public GameEvent {
public:
    HandsUpdateEvent(std::optional<Model::Director::ItemId> leftHandItem,
                     std::optional<Model::Director::ItemId> rightHandItem)
        : leftHandItem(leftHandItem), rightHandItem(rightHandItem) {}

    std::optional<Model::Director::ItemId> leftHandItem;
    std::optional<Model::Director::ItemId> rightHandItem;
};

class ItemDropToTrashEvent : public HandledGameEvent<ItemDropToTrashEvent> {};

class OrderPlaceClickedEvent : public HandledGameEvent<OrderPlaceClickedEvent> {
public:
    explicit OrderPlaceClickedEvent(Platform::Ref<Model::Game::OrderPlaceCtl> place) : place(place) {}

    Platform::Ref<Model::Game::OrderPlaceCtl> place;
};

// The level pauses or resumes.
class PauseGameEvent : public GameEvent {
public:
    explicit PauseGameEvent(bool pause) : pause(pause) {}

    bool pause;
};

class SideGuestNoMoreOrdersEvent : public HandledGameEvent<SideGuestNoMoreOrdersEvent> {};

}  // namespace Model::GameEvents::Events
