/*
 * Builds the planning entities of a level from the scene's stations and the active upgrades, and
 * describes the same stations to the rest of the game: orders, tiers, upgrade effects and the view
 * behind an entity id. Two of the dishes are made in two steps, where a machine gives the plain
 * item and a separate source turns it into the finished one. Stations are gated one by one,
 * whereas an order is offered only when the whole chain behind it is enabled. Register binds the
 * view references to the scene, and the methods that read positions or set tiers rely on them
 * being filled.
 */
#include "scene/hotels/Hotel_08_Zadivirerevu.h"

#include <memory>

#include "level/planning/entities/SimpleEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::MinMaxSpecialOrders;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// The strings must match the names in the scene files, so they stay as they are even if a member
// is renamed.
void Hotel_08_Zadivirerevu::Register(Platform::ComponentRegistry& registry) {
    using namespace Entities;
    // The camera adds its list of animators to what CommonEntityObj registers, and must be known
    // to the registry as a type of its own for the photoCamera field to be read as one.
    registry.Add<CameraEntityObj>("CameraEntityObj")
        .Extends<CommonEntityObj>()
        .Field("objectAnimators", &CameraEntityObj::objectAnimators);
    registry.Add<Hotel_08_Zadivirerevu>("Hotel_08_Zadivirerevu")
        .Extends<HotelObj>()
        .Field("luggageRack", &Hotel_08_Zadivirerevu::luggageRack)
        .Field("photoCamera", &Hotel_08_Zadivirerevu::photoCamera)
        .Field("laundry", &Hotel_08_Zadivirerevu::laundry)
        .Field("beverageMachine", &Hotel_08_Zadivirerevu::beverageMachine)
        .Field("oven", &Hotel_08_Zadivirerevu::oven)
        .Field("marshmallowSource", &Hotel_08_Zadivirerevu::marshmallowSource)
        .Field("mustardSource", &Hotel_08_Zadivirerevu::mustardSource)
        .Field("blackBurgerUpgradeItem", &Hotel_08_Zadivirerevu::blackBurgerUpgradeItem);
}

// Only the laundry is created without an upgrade. The ids used here are the ones EntityView
// answers to, so a station added here also needs a case there.
std::vector<EntityPtr> Hotel_08_Zadivirerevu::CreateEntities(const ActiveUpgrades& upgrades,
                                                             const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    // A source finishing an item at once, with no upgrade time or booster.
    const auto source = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId gate, ItemId input,
                            ItemId output) {
        // The view is dereferenced by the caller before the gate is tested, so mustardSource and
        // marshmallowSource must be set in the scene even when their upgrades are off. The
        // position calls, by contrast, run only when the gate is enabled.
        upgrades.DoIfEnabled(gate, [&](const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(), PlanEntities::TransformPairs({{input, output}}), 0));
        });
    };

    entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
        EntityId::trCleaner, laundry->standPos(), laundry->GetCheckPosition(), ItemId::trCleaner));
    // The oven is gated by trOven alone; whether guests order the burger also depends on
    // trBlackBurger, which GuestOrderItems tests.
    upgrades.DoIfEnabled(UpgradeId::trOven, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::ManualProviderEntity>(
            EntityId::trOven, oven->standPos(), oven->GetCheckPosition(), ItemId::trBlackBurger, row, boosters));
    });
    // The input is the oven's product, so the burger goes from trOven to this source and leaves it
    // as trMustardBlackBurger. The entity id carries the name of the finished dish, not of the
    // mustard. The gate is trMustard alone, so the source can exist while there is no oven to feed
    // it.
    source(EntityId::trMustardBlackBurger, *mustardSource, UpgradeId::trMustard, ItemId::trBlackBurger,
           ItemId::trMustardBlackBurger);
    // The same step for drinks: trCocktail from the beverage machine comes in and
    // trMarshmallowCocktail goes out.
    source(EntityId::trMarshmallowCocktail, *marshmallowSource, UpgradeId::trMarshmallow, ItemId::trCocktail,
           ItemId::trMarshmallowCocktail);
    upgrades.DoIfEnabled(UpgradeId::trBeverageMachine, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(EntityId::trBeverageMachine,
                                                                         beverageMachine->standPos(),
                                                                         beverageMachine->GetCheckPosition(),
                                                                         ItemId::trCocktail, row, boosters));
    });
    upgrades.DoIfEnabled(UpgradeId::trLuggageRack, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::LuggageRackEntity>(
            EntityId::trLuggageRack, luggageRack->standPos(), luggageRack->GetCheckPosition()));
    });
    // The camera hands out no item, so a plain entity with an id and two positions is enough. Its
    // guests come through the photo orders made in GuestSpecialOrders.
    upgrades.DoIfEnabled(UpgradeId::trCamera, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::SimpleEntity>(EntityId::trCamera, photoCamera->standPos(),
                                                                        photoCamera->GetCheckPosition()));
    });
    return entities;
}

// A finished dish needs its machine, the plain dish and the source. With trOven, trBlackBurger and
// trMustard enabled the result is trBlackBurger and trMustardBlackBurger; without trBlackBurger it
// is empty, although the oven and the mustard source still stand in the plan.
std::vector<ItemId> Hotel_08_Zadivirerevu::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::trOven, UpgradeId::trBlackBurger,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::trBlackBurger); });
    upgrades.DoIfEnabled(UpgradeId::trBeverageMachine, UpgradeId::trCocktail,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::trCocktail); });
    upgrades.DoIfEnabled(UpgradeId::trOven, UpgradeId::trBlackBurger, UpgradeId::trMustard,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::trMustardBlackBurger);
                         });
    upgrades.DoIfEnabled(UpgradeId::trBeverageMachine, UpgradeId::trCocktail, UpgradeId::trMarshmallow,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::trMarshmallowCocktail);
                         });
    return items;
}

// These are the three rooms of CheckinableUpgradeIds, and a room added there needs a colour here.
// An empty roomUpgradeId is left for ThankYouColourOf to handle.
Platform::Color Hotel_08_Zadivirerevu::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::trRoomGrey, ColorUtils::greyColor},
        {UpgradeId::trRoomBlue, ColorUtils::blueColor},
        {UpgradeId::trRoomBlack, ColorUtils::darkColor},
    });
}

// The rack is described by its entity id, but the photo area by its queue order type. Both come
// with the upgrade that unlocks them, because the values are filled in without looking at what is
// active.
Model::Director::HotelEntityInfo Hotel_08_Zadivirerevu::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    info.luggageRackEntityId = EntityId::trLuggageRack;
    info.luggageUpgradeId = UpgradeId::trLuggageRack;
    info.photoAreaQueueOrderType = QueueOrderType::trCamera;
    info.photoAreaUpgradeId = UpgradeId::trCamera;
    return info;
}

// Each enabled station adds a range of its own: luggage is bounded by specialNumber() and photos
// by specialGuests(). With both upgrades one provider receives two ranges, luggage first; with the
// camera alone it receives just the photo range.
Model::Director::SpecialOrderProviderPtr Hotel_08_Zadivirerevu::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    std::vector<MinMaxSpecialOrders::OrderRange> ranges;
    upgrades.DoIfEnabled(UpgradeId::trLuggageRack,
                         [&](const Upgrade&) { ranges.push_back({GuestSpecialOrder::luggage, levelMeta.specialNumber()}); });
    upgrades.DoIfEnabled(UpgradeId::trCamera,
                         [&](const Upgrade&) { ranges.push_back({GuestSpecialOrder::photo, levelMeta.specialGuests()}); });
    // An empty list is answered before the provider is built, so MinMaxSpecialOrders gets at least
    // one range.
    if (ranges.empty()) return std::make_shared<Model::Director::NoSpecialOrders>();
    return std::make_shared<MinMaxSpecialOrders>(std::move(ranges), false);
}

// All seven stations are checked whatever the upgrades, so each reference has to be set. The names
// are labels for the validator and need not equal the member, as "camera" for photoCamera shows.
void Hotel_08_Zadivirerevu::ValidateHotelPaths(const PathValidator& validator) const {
    validator(luggageRack->standPos(), [] { return std::string("luggageRack"); });
    validator(beverageMachine->standPos(), [] { return std::string("beverageMachine"); });
    validator(marshmallowSource->standPos(), [] { return std::string("marshmallowSource"); });
    validator(oven->standPos(), [] { return std::string("oven"); });
    validator(mustardSource->standPos(), [] { return std::string("mustardSource"); });
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(photoCamera->standPos(), [] { return std::string("camera"); });
}


// The two sources are found under the ids of their finished dishes, matching CreateEntities. An id
// from another hotel gives null.
Entities::CommonEntityObj* Hotel_08_Zadivirerevu::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::trCleaner: return laundry.Get();
        case EntityId::trOven: return oven.Get();
        case EntityId::trMustardBlackBurger: return mustardSource.Get();
        case EntityId::trMarshmallowCocktail: return marshmallowSource.Get();
        case EntityId::trBeverageMachine: return beverageMachine.Get();
        case EntityId::trLuggageRack: return luggageRack.Get();
        case EntityId::trCamera: return photoCamera.Get();
        default: return nullptr;
    }
}

// Each view takes the tier of its own upgrade. The sources follow trMustard and trMarshmallow, not
// the machines whose items they finish.
void Hotel_08_Zadivirerevu::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    luggageRack->SetTier(TierOf(upgrades, UpgradeId::trLuggageRack));
    laundry->SetTier(TierOf(upgrades, UpgradeId::trCleaner));
    oven->SetTier(TierOf(upgrades, UpgradeId::trOven));
    beverageMachine->SetTier(TierOf(upgrades, UpgradeId::trBeverageMachine));
    marshmallowSource->SetTier(TierOf(upgrades, UpgradeId::trMarshmallow));
    mustardSource->SetTier(TierOf(upgrades, UpgradeId::trMustard));
    photoCamera->SetTier(TierOf(upgrades, UpgradeId::trCamera));
}

// Mustard and marshmallow are upgrades of a station, so they play on the source's view and not on
// a dish. The cocktail appears on the beverage machine through ItemEffect, while the black burger
// uses the hotel's one table display. Rooms and the reception have no case and give nullopt.
std::optional<Platform::Task<void>> Hotel_08_Zadivirerevu::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::trCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::trLuggageRack: return EntityEffect(factory, *luggageRack, fromTier, toTier);
        case UpgradeId::trBeverageMachine: return EntityEffect(factory, *beverageMachine, fromTier, toTier);
        case UpgradeId::trCocktail:
            return ItemEffect(factory, *beverageMachine, ItemId::trCocktail, fromTier, toTier);
        case UpgradeId::trOven: return EntityEffect(factory, *oven, fromTier, toTier);
        case UpgradeId::trBlackBurger:
            return DisplayEffect(factory, blackBurgerUpgradeItem, ItemId::trBlackBurger, fromTier, toTier);
        case UpgradeId::trCamera: return EntityEffect(factory, *photoCamera, fromTier, toTier);
        case UpgradeId::trMarshmallow: return EntityEffect(factory, *marshmallowSource, fromTier, toTier);
        case UpgradeId::trMustard: return EntityEffect(factory, *mustardSource, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
