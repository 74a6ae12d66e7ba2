#pragma once
// The live controller of a station as the heroes' steps use it: which hero serves
// it, whether a use can start now (booked at once on ok), how long the hero works,
// and the completion of the use; and as the level's boosters and second chance
// reach every station.

#include <cstdint>

#include "foundation/core/EnumNames.h"
#include "common/EntityId.h"
#include "platform/async/Task.h"
#include "platform/scene/Object.h"

namespace Model::Game::Entities {

enum class EntityActor : int32_t { zev = 0, zidudi = 1 };

enum class EntityPreInteractResult : int32_t {
    ok = 0,
    custom = 1,
    busyHands = 2,
    notProducedYet = 3,
    noGuest = 4,
    itemRequired = 5,
    noRoomForItem = 6,
    noFirewoodForFireplace = 7,
    empty = 8
};

inline constexpr auto entityPreInteractResultNames = Core::Utils::MakeEnumNames<EntityPreInteractResult>({
    {EntityPreInteractResult::ok, "ok"},
    {EntityPreInteractResult::custom, "custom"},
    {EntityPreInteractResult::busyHands, "busyHands"},
    {EntityPreInteractResult::notProducedYet, "notProducedYet"},
    {EntityPreInteractResult::noGuest, "noGuest"},
    {EntityPreInteractResult::itemRequired, "itemRequired"},
    {EntityPreInteractResult::noRoomForItem, "noRoomForItem"},
    {EntityPreInteractResult::noFirewoodForFireplace, "noFirewoodForFireplace"},
    {EntityPreInteractResult::empty, "empty"},
});

constexpr const auto& EnumNamesOf(EntityPreInteractResult) { return entityPreInteractResultNames; }

class EntityCtl : public Platform::Object {
public:
    virtual Model::Director::EntityId entityId() const = 0;
    virtual EntityActor actor() const = 0;
    virtual void Reset() = 0;
    virtual void Start() = 0;
    // Seconds the hero works on an ok; 0 for no work animation.
    virtual float interactTime() const = 0;
    virtual EntityPreInteractResult PreInteract() = 0;
    virtual Platform::Task<void> CustomInteract() = 0;
    virtual void PostInteract() = 0;
    virtual bool CanInteractAgain() const = 0;
    virtual float waitForItemGenerated() const = 0;
    virtual void PlayAttentionCircleAnim() = 0;
    virtual void PlayAttentionCircleOnTimerAnim() = 0;
    // The super-bloom booster fills the station; true when something changed.
    virtual bool SuperBloomFill() = 0;
    // The confetti booster's effect on the station.
    virtual void ConfettiAction() = 0;
    // The station's part of a second chance.
    virtual void ApplySecondChance() = 0;
    // The admin's item test: the view's item pictures drawn again for the level's
    // upgrades (most stations show none of their own).
    virtual void AdmResetItemSprites() {}
};

}  // namespace Model::Game::Entities
