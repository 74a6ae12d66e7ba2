#pragma once
// The check-in mode as every room reaches it: the guest Zidudi selected at the
// reception, and the stations that light up to show where a missing item comes from.
// The rules carry it out (`GameInteract`, flow/Interact.h).

#include "common/ItemId.h"
#include "platform/async/Task.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class LevelCheckInMode {
public:
    Guest::GuestCtl* checkInModeGuestCtl = nullptr;

    virtual void SetCheckInModeGuestCtl(Guest::GuestCtl* value) = 0;
    void StopCheckInMode() { SetCheckInModeGuestCtl(nullptr); }
    // Zidudi's registration at the desk ends (a guest is checked in).
    virtual void EndRegistration() = 0;
    // Not awaited by its callers.
    virtual Platform::Task<void> PlayEntitiesAttentionCirclesForItemProduced(Model::Director::ItemId itemId) = 0;
    // Zev holds the item, or the hotel's stations make it from what he holds or what
    // they make themselves.
    virtual bool CanBeMade(Model::Director::ItemId itemId) const = 0;

protected:
    ~LevelCheckInMode() = default;
};

}  // namespace Model::Game
