#include "level/runtime/stations/LevelStations.h"

#include <fmt/format.h>

#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/SimpleEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/stations/ConveyorCtl.h"
#include "level/runtime/stations/FactoryCtl.h"
#include "level/runtime/stations/FireplaceCtl.h"
#include "level/runtime/stations/TaxiStandCtl.h"
#include "level/runtime/stations/ItemSourceCtls.h"
#include "level/runtime/stations/ItemUseCtls.h"
#include "level/runtime/stations/LuggageRackCtl.h"
#include "level/runtime/stations/PhotoAreaCtl.h"
#include "level/runtime/stations/ShowCtl.h"
#include "level/runtime/stations/SleepCapsuleButtonCtl.h"
#include "level/runtime/stations/SouvenirRackCheckInCtl.h"
#include "level/runtime/stations/StationView.h"
#include "level/runtime/stations/StorageCtl.h"
#include "level/runtime/stations/ValetParkingCtl.h"
#include "platform/scene/GameObject.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Entities {

namespace Plan = Model::Director::Entities;
using Model::GameEvents::Events::EntityClickedEvent;

namespace {
template <class Kind>
bool IsKind(const Plan::Entity& entity) {
    return dynamic_cast<const Kind*>(&entity) != nullptr;
}

// A controller made before, of the kind; fails with "Station {0} must come before {1}".
template <class Kind>
Kind& Made(const std::vector<EntityCtlPtr>& madeBefore, Model::Director::EntityId id, Model::Director::EntityId by) {
    for (const auto& ctl : madeBefore) {
        if (ctl->entityId() != id) continue;
        if (auto* kind = dynamic_cast<Kind*>(ctl.get())) return *kind;
    }
    throw Core::Utils::InvalidOperationError(fmt::format("Station {0} must come before {1}",
                                                         Core::Utils::EnumToString(id), Core::Utils::EnumToString(by)));
}

// The station's view, and its taps: each fires EntityClickedEvent with the controller.
void AttachView(Game& game, HeroEntityCtl& ctl) {
    if (!game.hotel) return;
    ctl.view = game.hotel->EntityView(ctl.entityId());
    World::Hotel::Entities::CommonEntityObj* view = ctl.view.Get();
    if (!view || !view->clickableBox) return;
    game.AddHandler(*view->clickableBox, [entity = Platform::Ref<EntityCtl>(&ctl)] {
        if (entity) Model::GameEvents::GameEvents<EntityClickedEvent>::Fire(EntityClickedEvent(entity));
    });
}
}  // namespace

EntityCtlPtr CreateEntityController(Game& game, const Plan::Entity& entity, const std::vector<EntityCtlPtr>& madeBefore) {
    const Model::Director::EntityId id = entity.id();
    if (IsKind<Plan::FactoryEntity>(entity)) return std::make_unique<FactoryCtl>(game, id);
    if (IsKind<Plan::UnlimitedProviderEntity>(entity)) return std::make_unique<UnlimitedProviderCtl>(game, id);
    if (IsKind<Plan::ManualProviderEntity>(entity)) return std::make_unique<ManualProviderCtl>(game, id);
    if (IsKind<Plan::TransformEntity>(entity)) return std::make_unique<TransformCtl>(game, id);
    if (IsKind<Plan::ConsumerEntity>(entity)) return std::make_unique<ConsumerCtl>(game, id);
    if (IsKind<Plan::StockpileEntity>(entity)) return std::make_unique<StockpileCtl>(game, id);
    if (IsKind<Plan::StorageEntity>(entity)) return std::make_unique<StorageCtl>(game, id);
    if (const auto* table = dynamic_cast<const Plan::CookingTableEntity*>(&entity)) {
        return std::make_unique<CookingTableCtl>(game, id, Made<StorageCtl>(madeBefore, table->storageEntityId(), id));
    }
    if (IsKind<Plan::ConveyorEntity>(entity)) return std::make_unique<ConveyorCtl>(game, id);
    if (const auto* output = dynamic_cast<const Plan::ConveyorOutputEntity*>(&entity)) {
        return std::make_unique<ConveyorOutputCtl>(game, id,
                                                   Made<ConveyorCtl>(madeBefore, output->conveyorEntityId(), id));
    }
    using namespace World::Hotel::Entities;
    if (const auto* fireplace = dynamic_cast<const Plan::FireplaceEntity*>(&entity)) {
        return std::make_unique<FireplaceCtl>(game, id, Made<StockpileCtl>(madeBefore, fireplace->stockpileEntityId(), id),
                                              FindStationView<FireplaceObj>(game, id));
    }
    if (IsKind<Plan::SleepCapsuleButtonEntity>(entity)) {
        return std::make_unique<SleepCapsuleButtonCtl>(game, id, FindStationView<SleepCapsuleButtonObj>(game, id));
    }
    if (IsKind<Plan::LuggageRackEntity>(entity)) {
        return std::make_unique<LuggageRackCtl>(game, id, FindStationView<LuggageRackObj>(game, id));
    }
    if (IsKind<Plan::SimpleEntity>(entity)) {
        switch (id) {
            case Model::Director::EntityId::rpShow:
                return std::make_unique<ShowCtl>(game, id, FindStationView<ShowObj>(game, id));
            case Model::Director::EntityId::trCamera:
                return std::make_unique<PhotoAreaCtl>(game, id, FindStationView<CameraEntityObj>(game, id));
            case Model::Director::EntityId::riSouvenirRack: return std::make_unique<SouvenirRackCheckInCtl>(game, id);
            case Model::Director::EntityId::llTaxiStand: return std::make_unique<TaxiStandCtl>(game, id);
            case Model::Director::EntityId::rpParking:
                return std::make_unique<ValetParkingCtl>(game, id, FindStationView<ValetParkingObj>(game, id));
            default: break;
        }
    }
    return nullptr;
}

LevelStations& LevelStations::Install(Game& game) {
    LevelStations* stations = game.gameObject().GetComponent<LevelStations>();
    if (!stations) stations = game.gameObject().AddComponent<LevelStations>();
    game.entities.clear();
    stations->controllers.clear();
    // The stations that serve another one come after it.
    const auto dependent = [](const Plan::Entity& entity) {
        return IsKind<Plan::CookingTableEntity>(entity) || IsKind<Plan::ConveyorOutputEntity>(entity) ||
               IsKind<Plan::FireplaceEntity>(entity);
    };
    for (const bool second : {false, true}) {
        for (const Model::Director::EntityPtr& entity : game.cs->entities()) {
            if (dependent(*entity) != second) continue;
            EntityCtlPtr ctl = CreateEntityController(game, *entity, stations->controllers);
            if (!ctl) {
                throw Core::Utils::InvalidOperationError(
                    fmt::format("No station controller for {0}", Core::Utils::EnumToString(entity->id())));
            }
            game.entities[ctl->entityId()] = ctl.get();
            AttachView(game, *ctl);
            stations->controllers.push_back(std::move(ctl));
        }
    }
    return *stations;
}

}  // namespace Model::Game::Entities
