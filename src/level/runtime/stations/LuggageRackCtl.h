#pragma once
// The luggage rack: guests drop their bags on it at check-in; Zev takes them, the
// first dropped first, to the guests' rooms.

#include <vector>

#include "common/ItemId.h"
#include "level/runtime/stations/HeroEntityCtl.h"
#include "scene/entities/LuggageRackObj.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class LuggageRackCtl final : public ZevEntityCtl {
public:
    struct Bag {
        Model::Director::ItemId itemId;
        Guest::GuestCtl* guest;
    };

    // The view may be missing (a level without the rack's view shows nothing).
    LuggageRackCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::LuggageRackObj* view);

    Platform::Ref<World::Hotel::Entities::LuggageRackObj> obj;
    std::vector<Bag> bags;

    void AddBag(Guest::GuestCtl* guest, Model::Director::ItemId itemId);
    // The view is reset and shows again the bags still on the rack: a reset keeps
    // the bags, so taking one later must find it on the view.
    void Reset() override;
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

}  // namespace Model::Game::Entities
