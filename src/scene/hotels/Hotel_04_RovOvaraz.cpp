/*
 * Derives one hotel's planning entities, guest orders, view tiers and upgrade effects from the
 * active upgrades, and also runs a parking garage controller and supplies the positions for valet
 * parking. Register binds the scene's views to the fields, and the other methods read positions
 * from those views. CreateEntities and EntityView must agree on which EntityId belongs to which
 * view, and CreateEntities, GuestOrderItems and SetEntitiesTier must agree on the upgrade
 * conditions. The garage controller is the one piece of state created here, made by
 * InitHotelControllers and released by DestroyHotelControllers.
 */
#include "scene/hotels/Hotel_04_RovOvaraz.h"

#include <memory>
#include <utility>

#include "level/planning/entities/SimpleEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "level/runtime/transport/ParkingGarageCtl.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
using Platform::Vector3;
namespace PlanEntities = Model::Director::Entities;

namespace {

// Copies the current positions in path order, so the result does not follow the points if they
// move later. An empty list gives an empty path, but every reference in the list must be set,
// since each one is dereferenced.
std::vector<Vector3> PositionsOf(const std::vector<Platform::Ref<Platform::Transform>>& points) {
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    for (auto& point : points) positions.push_back(point->position());
    return positions;
}

}  // namespace

// The strings are the names the scene data uses and must not change along with a C++ member.
// WalkPoint takes single points such as guestAwaitPoint as well as whole lists such as
// carSpawnPath, while the other members go through Field.
void Hotel_04_RovOvaraz::Register(Platform::ComponentRegistry& registry) {
    using namespace Entities;
    registry.Add<ValetParkingObj>("ValetParkingObj")
        .Extends<CommonEntityObj>()
        .WalkPoint("guestAwaitPoint", &ValetParkingObj::guestAwaitPoint)
        .WalkPoint("zevExitParkingPoint", &ValetParkingObj::zevExitParkingPoint)
        .WalkPoint("guestLeaveParkingPoint", &ValetParkingObj::guestLeaveParkingPoint)
        .WalkPoint("carSpawnPath", &ValetParkingObj::carSpawnPath)
        .WalkPoint("carDriveInPath", &ValetParkingObj::carDriveInPath)
        .WalkPoint("carDriveOutPath", &ValetParkingObj::carDriveOutPath)
        .WalkPoint("carLeaveValetPointPath", &ValetParkingObj::carLeaveValetPointPath)
        .Field("barrierAnim", &ValetParkingObj::barrierAnim);
    registry.Add<ShowObj>("ShowObj")
        .Extends<CommonEntityObj>()
        .WalkPoint("stepOutPoint", &ShowObj::stepOutPoint)
        .Field("orderPoint", &ShowObj::orderPoint)
        .Field("maxShowNum", &ShowObj::maxShowNum)
        .Field("finalShowNum", &ShowObj::finalShowNum)
        .Field("audienceContainer", &ShowObj::audienceContainer)
        .Field("audienceAnimators", &ShowObj::audienceAnimators)
        .Field("audienceMasks", &ShowObj::audienceMasks)
        .Field("loseReasonHighlightElementId", &ShowObj::loseReasonHighlightElementId);
    registry.Add<Hotel_04_RovOvaraz>("Hotel_04_RovOvaraz")
        .Extends<HotelObj>()
        .Field("laundry", &Hotel_04_RovOvaraz::laundry)
        .Field("tandoor", &Hotel_04_RovOvaraz::tandoor)
        .Field("chickenRice", &Hotel_04_RovOvaraz::chickenRice)
        .Field("chickenSalad", &Hotel_04_RovOvaraz::chickenSalad)
        .Field("masalaSource", &Hotel_04_RovOvaraz::masalaSource)
        .Field("gingerSource", &Hotel_04_RovOvaraz::gingerSource)
        .Field("teaMaker", &Hotel_04_RovOvaraz::teaMaker)
        .Field("parking", &Hotel_04_RovOvaraz::parking)
        .Field("show", &Hotel_04_RovOvaraz::show)
        .Field("masalaTeaUpgradeItem", &Hotel_04_RovOvaraz::masalaTeaUpgradeItem)
        .Field("gingerTeaUpgradeItem", &Hotel_04_RovOvaraz::gingerTeaUpgradeItem);
}

// Can be called repeatedly: an existing controller is kept, and nothing is created when the scene
// has no parking view. The upgrades are not consulted, so the controller exists even while
// rpParking is off. It is built from references to this hotel and its parking view, so
// DestroyHotelControllers should run while both are still alive.
void Hotel_04_RovOvaraz::InitHotelControllers() {
    if (!parkingGarage && parking) parkingGarage = std::make_shared<Model::Game::Transport::ParkingGarageCtl>(*this, *parking);
}

void Hotel_04_RovOvaraz::DestroyHotelControllers() {
    // Destroy is called explicitly because the controller is a shared pointer: reset gives up this
    // hotel's share, and the object would live on if someone else still held one. After the reset,
    // InitHotelControllers can build a new controller, and a second call to this method does
    // nothing.
    if (parkingGarage) parkingGarage->Destroy();
    parkingGarage.reset();
}

// Adds entities just for the stations whose upgrades are on. The lambdas write to the local vector
// by reference and all run before it is returned. Positions are taken from the views at this
// moment, so the scene must be set up first.
std::vector<EntityPtr> Hotel_04_RovOvaraz::CreateEntities(const ActiveUpgrades& upgrades,
                                                          const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    const auto provider = [&](EntityId id, const Entities::CommonEntityObj& view, ItemId item) {
        entities.push_back(
            std::make_shared<PlanEntities::UnlimitedProviderEntity>(id, view.standPos(), view.GetCheckPosition(), item));
    };
    // A side station serving the chicken with something; it cooks for a fixed
    // time, which only the timer booster shortens.
    const auto chickenSide = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId gate, ItemId output) {
        // Neither row is read: the two upgrades decide whether the station exists, and the
        // rpAdditionals tier changes its look in SetEntitiesTier but not its speed. The booster is
        // applied to the cook time once, when the entity is built, whereas the tandoor and the tea
        // maker are handed the boosters themselves.
        upgrades.DoIfEnabled(UpgradeId::rpAdditionals, gate, [&](const Upgrade&, const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(), PlanEntities::TransformPairs({{ItemId::rpChicken, output}}),
                boosters.ApplyTimeBooster(additionalsCookTime)));
        });
    };
    // For stations that need no more than an id and two positions in the plan; no item, upgrade
    // row or booster is passed on.
    const auto simple = [&](EntityId id, const Entities::CommonEntityObj& view) {
        entities.push_back(std::make_shared<PlanEntities::SimpleEntity>(id, view.standPos(), view.GetCheckPosition()));
    };

    // Added without a condition, so the cleaner's source is there from the start, whatever tier
    // rpCleaner has.
    provider(EntityId::rpCleaner, *laundry, ItemId::rpCleaner);
    upgrades.DoIfEnabled(UpgradeId::rpTandoor, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(
            EntityId::rpTandoor, tandoor->standPos(), tandoor->GetCheckPosition(), ItemId::rpChicken, row, boosters));
    });
    // The side views are dereferenced before the upgrades are tested, so both must be set even
    // when their stations are off.
    chickenSide(EntityId::rpChickenRice, *chickenRice, UpgradeId::rpRice, ItemId::rpChickenRice);
    chickenSide(EntityId::rpChickenSalad, *chickenSalad, UpgradeId::rpSalad, ItemId::rpChickenSalad);

    upgrades.DoIfEnabled(UpgradeId::rpTeaMaker, [&](const Upgrade& teaRow) {
        // Gathers the recipes of the enabled teas for one shared tea maker. With just rpGingerTea
        // on, the list holds the single pair of rpGinger to rpGingerTea and no masala source is
        // created; with neither tea on, the tea maker is still added, with an empty list.
        std::vector<std::pair<ItemId, ItemId>> pairs;
        upgrades.DoIfEnabled(UpgradeId::rpMasalaTea, [&](const Upgrade&) {
            provider(EntityId::rpMasalaSource, *masalaSource, ItemId::rpMasala);
            pairs.emplace_back(ItemId::rpMasala, ItemId::rpMasalaTea);
        });
        upgrades.DoIfEnabled(UpgradeId::rpGingerTea, [&](const Upgrade&) {
            provider(EntityId::rpGingerSource, *gingerSource, ItemId::rpGinger);
            pairs.emplace_back(ItemId::rpGinger, ItemId::rpGingerTea);
        });
        // Must follow both tea callbacks, because the list is moved away here. The tea maker's own
        // row governs the work for both teas; the rows of the teas are not used.
        entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
            EntityId::rpTeaMaker, teaMaker->standPos(), teaMaker->GetCheckPosition(),
            PlanEntities::TransformPairs(std::move(pairs)), teaRow, boosters));
    });

    // The parking entity carries just its stand and check positions. The waiting, leaving and
    // driving points reach the plan separately, through GetEntityInfo.
    upgrades.DoIfEnabled(UpgradeId::rpParking, [&](const Upgrade&) { simple(EntityId::rpParking, *parking); });
    upgrades.DoIfEnabled(UpgradeId::rpShow, [&](const Upgrade&) { simple(EntityId::rpShow, *show); });
    return entities;
}

// An item is listed when every upgrade in its production chain is on, so guests do not ask for
// what cannot be made. With rpTandoor, rpAdditionals and rpSalad on and the rest off, the result
// is rpChicken and rpChickenSalad.
std::vector<ItemId> Hotel_04_RovOvaraz::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::rpTandoor, [&](const Upgrade&) { items.push_back(ItemId::rpChicken); });
    // Needs the tandoor too, although chickenSide does not check it, because the side station
    // takes a finished rpChicken as its input.
    upgrades.DoIfEnabled(UpgradeId::rpTandoor, UpgradeId::rpAdditionals, UpgradeId::rpRice,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) { items.push_back(ItemId::rpChickenRice); });
    upgrades.DoIfEnabled(UpgradeId::rpTandoor, UpgradeId::rpAdditionals, UpgradeId::rpSalad,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) { items.push_back(ItemId::rpChickenSalad); });
    // The tea upgrade counts just together with rpTeaMaker, matching the nesting in
    // CreateEntities.
    upgrades.DoIfEnabled(UpgradeId::rpTeaMaker, UpgradeId::rpMasalaTea,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::rpMasalaTea); });
    upgrades.DoIfEnabled(UpgradeId::rpTeaMaker, UpgradeId::rpGingerTea,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::rpGingerTea); });
    return items;
}

// Pairs each room upgrade with its colour. A room without an entry here, or an empty
// roomUpgradeId, is left to ThankYouColourOf.
Platform::Color Hotel_04_RovOvaraz::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::rpRoomTurquoise, ColorUtils::turquoiseColor},
        {UpgradeId::rpRoomOrange, ColorUtils::orangeColor},
        {UpgradeId::rpRoomYellow, ColorUtils::yellowColor},
    });
}

// Fills in the valet positions whether or not rpParking is on, so the parking view, its three
// single points and all points of its four paths must be set in the scene.
Model::Director::HotelEntityInfo Hotel_04_RovOvaraz::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    const Entities::ValetParkingObj& p = *parking;
    // The arguments are positional and many share a type, so swapping two of them would still
    // compile. The order is guest waiting point, stand position, exit point, guest leaving point,
    // then the spawn, drive in, drive out and leave paths.
    info.valetParkingPositions = Model::Director::ValetParkingPositions(
        p.guestAwaitPoint->position(), p.standPos(), p.zevExitParkingPoint->position(),
        p.guestLeaveParkingPoint->position(), PositionsOf(p.carSpawnPath), PositionsOf(p.carDriveInPath),
        PositionsOf(p.carDriveOutPath), PositionsOf(p.carLeaveValetPointPath));
    return info;
}

// Valet parking requests come up just when rpParking is on, with their number taken from the
// level's specialGuests. The callback fills the local pointer before DoIfEnabled returns, which
// the check below relies on.
Model::Director::SpecialOrderProviderPtr Hotel_04_RovOvaraz::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    Model::Director::SpecialOrderProviderPtr provider;
    upgrades.DoIfEnabled(UpgradeId::rpParking, [&](const Upgrade&) {
        provider = std::make_shared<Model::Director::MinMaxSpecialOrders>(GuestSpecialOrder::valetParking,
                                                                          levelMeta.specialGuests(), false);
    });
    // Keeps the result from being null when parking is off, so callers can use it without a check.
    if (!provider) provider = std::make_shared<Model::Director::NoSpecialOrders>();
    return provider;
}

// Checks every station and also the extra points of the show and the parking, regardless of
// upgrades. Labels are produced through lambdas, so no string is built unless the validator asks
// for one.
void Hotel_04_RovOvaraz::ValidateHotelPaths(const PathValidator& validator) const {
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(tandoor->standPos(), [] { return std::string("tandoor"); });
    validator(chickenRice->standPos(), [] { return std::string("chickenRice"); });
    validator(chickenSalad->standPos(), [] { return std::string("chickenSalad"); });
    validator(masalaSource->standPos(), [] { return std::string("masalaSource"); });
    validator(gingerSource->standPos(), [] { return std::string("gingerSource"); });
    validator(teaMaker->standPos(), [] { return std::string("teaMaker"); });
    validator(show->standPos(), [] { return std::string("show.standPoint"); });
    validator(show->stepOutPoint->position(), [] { return std::string("show.stepOutPoint"); });
    const Entities::ValetParkingObj& p = *parking;
    validator(p.standPos(), [] { return std::string("parking.standPoint"); });
    validator(p.guestAwaitPoint->position(), [] { return std::string("parking.guestAwaitPoint"); });
    validator(p.zevExitParkingPoint->position(), [] { return std::string("parking.zevExitParkingPoint"); });
    validator(p.guestLeaveParkingPoint->position(), [] { return std::string("parking.guestLeaveParkingPoint"); });
    // Holds pointers to the lists, so no path is copied. The literals differ in length, but
    // std::pair deduces const char* for each, which gives all four entries the one type that the
    // braced list needs.
    const auto paths = {std::pair{&p.carSpawnPath, "parking.carSpawnPath"},
                        std::pair{&p.carDriveInPath, "parking.carDriveInPath"},
                        std::pair{&p.carDriveOutPath, "parking.carDriveOutPath"},
                        std::pair{&p.carLeaveValetPointPath, "parking.carLeaveValetPointPath"}};
    for (const auto& [path, name] : paths)
        for (auto& point : *path) validator(point->position(), [label = name] { return std::string(label); });
}


// Must mirror the pairing of ids and views in CreateEntities. Upgrades play no part, so the view
// of a station that is switched off is returned as well; an id from outside this hotel gives
// nullptr.
Entities::CommonEntityObj* Hotel_04_RovOvaraz::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::rpCleaner: return laundry.Get();
        case EntityId::rpTandoor: return tandoor.Get();
        case EntityId::rpChickenRice: return chickenRice.Get();
        case EntityId::rpChickenSalad: return chickenSalad.Get();
        case EntityId::rpMasalaSource: return masalaSource.Get();
        case EntityId::rpGingerSource: return gingerSource.Get();
        case EntityId::rpTeaMaker: return teaMaker.Get();
        case EntityId::rpParking: return parking.Get();
        case EntityId::rpShow: return show.Get();
        default: return nullptr;
    }
}

// Writes a tier to all nine station views on each call, with 0 for those that are off, so the
// result depends on the given upgrades alone and not on earlier calls.
void Hotel_04_RovOvaraz::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    const int additionals = TierOf(upgrades, UpgradeId::rpAdditionals);
    const int teaMakerTier = TierOf(upgrades, UpgradeId::rpTeaMaker);
    laundry->SetTier(TierOf(upgrades, UpgradeId::rpCleaner));
    tandoor->SetTier(TierOf(upgrades, UpgradeId::rpTandoor));
    // rpRice just switches the station on, and rpAdditionals gives the tier. With rpAdditionals at
    // 3 and rpRice at 1 the view gets 3; with rpRice at 0 it gets 0, whatever rpAdditionals is.
    chickenRice->SetTier(TierOf(upgrades, UpgradeId::rpRice) != 0 ? additionals : 0);
    chickenSalad->SetTier(TierOf(upgrades, UpgradeId::rpSalad) != 0 ? additionals : 0);
    // The source is either there or not, so any tea tier above 0 becomes 1. With the tea maker at
    // 2 and rpMasalaTea at 3 the result is 1; with the tea maker at 0 it is 0, as CreateEntities
    // adds no source then.
    masalaSource->SetTier(teaMakerTier != 0 && TierOf(upgrades, UpgradeId::rpMasalaTea) != 0 ? 1 : 0);
    gingerSource->SetTier(teaMakerTier != 0 && TierOf(upgrades, UpgradeId::rpGingerTea) != 0 ? 1 : 0);
    teaMaker->SetTier(teaMakerTier);
    parking->SetTier(TierOf(upgrades, UpgradeId::rpParking));
    show->SetTier(TierOf(upgrades, UpgradeId::rpShow));
}

// Picks the effect for a single upgrade by id, and returns nullopt for an upgrade that has none
// here. The tiers are passed on as given, apart from the first tier of the teas and the show,
// which are handled on their own.
std::optional<Platform::Task<void>> Hotel_04_RovOvaraz::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::rpCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::rpTandoor: return EntityEffect(factory, *tandoor, fromTier, toTier);
        // Upgrading the chicken plays an item effect at the tandoor that makes it, separate from
        // the effect of upgrading the tandoor itself.
        case UpgradeId::rpChicken: return ItemEffect(factory, *tandoor, ItemId::rpChicken, fromTier, toTier);
        // Both side stations take their tier from this one upgrade, so their effects are joined
        // with Together.
        case UpgradeId::rpAdditionals:
            return Together({EntityEffect(factory, *chickenRice, fromTier, toTier),
                             EntityEffect(factory, *chickenSalad, fromTier, toTier)});
        case UpgradeId::rpRice: return EntityEffect(factory, *chickenRice, fromTier, toTier);
        case UpgradeId::rpSalad: return EntityEffect(factory, *chickenSalad, fromTier, toTier);
        case UpgradeId::rpTeaMaker: return EntityEffect(factory, *teaMaker, fromTier, toTier);
        // The source changes just once, from absent to present, so its 0 to 1 effect belongs to
        // the first tier alone. Going from 1 to 2 plays the display effect of the tea and leaves
        // the source as it is.
        case UpgradeId::rpMasalaTea:
            // Its first tier shows the dish as it comes, beside its newly stocked source.
            if (toTier == 1)
                return Together({DisplayEffect(factory, masalaTeaUpgradeItem, ItemId::rpMasalaTea, 1, 1),
                                 EntityEffect(factory, *masalaSource, 0, 1)});
            return DisplayEffect(factory, masalaTeaUpgradeItem, ItemId::rpMasalaTea, fromTier, toTier);
        case UpgradeId::rpGingerTea:
            // Its first tier shows the dish as it comes, beside its newly stocked source.
            if (toTier == 1)
                return Together({DisplayEffect(factory, gingerTeaUpgradeItem, ItemId::rpGingerTea, 1, 1),
                                 EntityEffect(factory, *gingerSource, 0, 1)});
            return DisplayEffect(factory, gingerTeaUpgradeItem, ItemId::rpGingerTea, fromTier, toTier);
        case UpgradeId::rpParking: return EntityEffect(factory, *parking, fromTier, toTier);
        // The audience effect belongs to the step to tier 1 alone and is joined with the effect of
        // the show's own view; a step from 1 to 2 plays just the latter.
        case UpgradeId::rpShow:
            if (toTier == 1)
                return Together({show->RunUpgradeAudienceEffect(factory), EntityEffect(factory, *show, fromTier, 1)});
            return EntityEffect(factory, *show, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
