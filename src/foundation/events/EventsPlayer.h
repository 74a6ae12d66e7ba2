#pragma once
// Events of the player record: counts of items and lives, the avatar, the segment.

#include <cstdint>

#include "common/PlayerItemId.h"
#include "foundation/events/GameEvent.h"

namespace Model::GameEvents::Events {

// Every setting of an item's count, also when the count stays the same.
class ItemChangedEvent : public GameEvent {
public:
    ItemChangedEvent(Model::Players::PlayerItemId itemId, int32_t oldAmount, int32_t amount)
        : itemId(itemId), oldAmount(oldAmount), amount(amount) {}

    Model::Players::PlayerItemId itemId;
    int32_t oldAmount;
    int32_t amount;
};

// Lives were added or one was used.
class LivesCountChangedEvent : public GameEvent {
public:
    explicit LivesCountChangedEvent(int32_t delta) : delta(delta) {}

    int32_t delta;
};

class PlayerAvatarChangedEvent : public GameEvent {};

class UserSegmentChangedEvent : public GameEvent {};

// The tutorial granted a booster.
class TutorialItemAddedEvent : public GameEvent {
public:
    explicit TutorialItemAddedEvent(Model::Players::PlayerItemId itemId) : itemId(itemId) {}

    Model::Players::PlayerItemId itemId;
};

}  // namespace Model::GameEvents::Events
