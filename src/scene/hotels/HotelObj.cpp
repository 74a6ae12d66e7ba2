/*
 * Prepares a hotel scene and serves as the link between its views and the level model. InitHotel
 * numbers the places first, because the position maps and the lookup by place id are keyed by
 * those numbers. SetTiers then pushes one set of upgrades into the views, and SpawnMainChars adds
 * the two heroes. A delivery plays its effects side by side and ends in SetTiers, so the views
 * finish in the state of the set it was given. What differs between hotels, such as stations,
 * named points and car templates, comes from virtual methods.
 */
#include "scene/hotels/HotelObj.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/App.h"
#include "common/UpgradeLists.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/engine/PauseUtils.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/async/WhenAll.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UITemplates.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/HeroObj.h"
#include "scene/transport/CarWithDriverObj.h"
#include "scene/transport/TransportComponents.h"
#include "scene/views/TemplateUpgradeEffect.h"

namespace World::Hotel::Hotels {

using Platform::Vector3;

const std::shared_ptr<::Core::Utils::Log> HotelObj::log = ::Core::Utils::Log::create("HotelObj");
const int32_t HotelObj::actionName = Platform::Animator::StringToHash("action");

namespace {
constexpr std::string_view cloneSuffix = "(Clone)";
}  // namespace

HotelObj& HotelObj::GetHotel() {
    return *::Core::Utils::Requirements::RequireNotNull(Platform::SceneManager::FindObjectOfType<HotelObj>(),
                                                         "No HotelObj present");
}

// The counter runs on across the three lists, so an id is unique in the hotel. With 3 rooms, 2
// order places and 2 capsules, the rooms get 0 to 2, the order places 3 and 4, and the capsules 5
// and 6. Changing the order of the loops or lists changes the ids.
void HotelObj::NumberPlaces() {
    int32_t next = 0;
    for (auto& room : rooms) room->SetId(next++);
    for (auto& place : orderPlaces) place->SetId(next++);
    for (auto& capsule : sleepCapsules) capsule->SetId(next++);
}

void HotelObj::InitHotel() {
    NumberPlaces();
    InitHotelControllers();
    for (const auto& display : GetTableUpgradeItems())
        if (display) display->gameObject().SetActive(false);
    // The steps above run on every call. The guard covers only the subscription, which a second
    // call would otherwise add again, so that each pause would be handled twice.
    if (initialised) return;
    initialised = true;
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) {
            ::Core::Utils::PauseUtils::PauseAll(ev.pause, gameObject());
        });
}

Platform::Color HotelObj::ThankYouColourOf(std::optional<UpgradeId> roomUpgradeId,
                                           std::initializer_list<RoomColour> table) {
    // The table is searched in order, so the first of two entries for the same room kind wins.
    if (roomUpgradeId)
        for (const RoomColour& entry : table)
            if (entry.room == *roomUpgradeId) return entry.colour;
    return Platform::Color::white();
}

void HotelObj::PlayConfettiAnim() {
    if (confettiAnimator) confettiAnimator->SetTrigger(actionName);
}

Characters::ZevObj* HotelObj::zev() const { return zev_.Get(); }

Characters::ZidudiObj* HotelObj::zidudi() const { return zidudi_.Get(); }

Platform::GameObject& HotelObj::SpawnCharacter(std::string_view templatePath, Vector3 position,
                                               Platform::Transform* container) {
    Platform::GameObject& object =
        Characters::CharacterTemplates::Instantiate(templatePath, container ? container : &transform());
    // The position is a world point, so it is set once the object has its parent. The rotation is
    // local: the character takes on whatever turn the container has.
    object.transform().SetPosition(position);
    object.transform().SetLocalRotation(Platform::Quaternion::identity());
    std::string name = object.name();
    // Instantiated objects can carry this ending in their names: "Zev(Clone)" has 10 characters, 7
    // of them the suffix, and becomes "Zev". A name without the ending stays as it is.
    if (name.ends_with(cloneSuffix)) name.resize(name.size() - cloneSuffix.size());
    object.SetName(name);
    return object;
}

namespace {

template <class View>
View& HeroView(Platform::GameObject& object, std::string_view templatePath) {
    // The view is looked up on the spawned object itself, so a hero template must carry it on its
    // root.
    auto* view = object.GetComponent<View>();
    if (!view) throw ::Core::Utils::InvalidOperationError("The template " + std::string(templatePath) + " has no hero view");
    return *view;
}

}  // namespace

void HotelObj::SpawnMainChars(const ::Core::App& app) {
    // One hero present is enough to refuse, so a call that failed after making Zev cannot simply
    // be repeated.
    if (zev_ || zidudi_) throw ::Core::Utils::InvalidOperationError("Zev and Zidudi are in the hotel already");
    Platform::Transform* container = charContainer.Get();
    constexpr std::string_view zevPath = "Characters/Zev", zidudiPath = "Characters/Zidudi";
    auto& zev = HeroView<Characters::ZevObj>(SpawnCharacter(zevPath, zevStandPoint->position(), container), zevPath);
    zev_ = &zev;
    zev.Init(app);
    // Without a desk, or with a desk that has no check-in point, Zidudi starts at Zev's stand
    // point and keeps the direction her template gives her.
    const bool desk = receptionDesk && receptionDesk->zidudiCheckInPoint;
    const Vector3 checkIn = desk ? receptionDesk->zidudiCheckInPoint->position() : zevStandPoint->position();
    auto& zidudi = HeroView<Characters::ZidudiObj>(SpawnCharacter(zidudiPath, checkIn, container), zidudiPath);
    zidudi_ = &zidudi;
    zidudi.Init(app);
    if (desk) zidudi.SetDir(receptionDesk->zidudiCheckInDir);
    // Set last, so player() still returns null while the two Init calls above run on the first
    // spawn.
    playerProxy = app.playerProxy;
}

const Model::Players::Player* HotelObj::player() const { return playerProxy ? playerProxy->player.get() : nullptr; }

Vector3 HotelObj::GetRandomGuestLeavePoint() const {
    ::Core::Utils::Requirements::TrueOrFail(!guestLeavePoints.empty(), "The hotel has no guest leave points");
    // The index is used without a further check, so the range must leave out its upper bound: 3
    // points give 0, 1 or 2. An empty list has already failed above.
    const int index = Platform::GlobalRandom::Range(0, int(guestLeavePoints.size()));
    return guestLeavePoints[size_t(index)]->position();
}

void HotelObj::SetTiers(const ActiveUpgrades& upgrades) {
    // Stored before the views change, so an override of SetEntitiesTier that reads
    // currentUpgrades() already finds the new set.
    currentUpgrades_ = upgrades;
    if (receptionDesk) receptionDesk->SetTier(TierOf(upgrades, ReceptionUpgradeId()));
    for (auto& room : rooms) room->SetTier(TierOf(upgrades, room->upgradeId));
    for (auto& capsule : sleepCapsules) capsule->SetTier(TierOf(upgrades, capsule->upgradeId));
    SetEntitiesTier(upgrades);
}

UpgradeEffect& HotelObj::NewEffect() {
    // A factory set from outside takes the place of the template for every effect of a delivery.
    if (upgradeEffectFactory) return upgradeEffectFactory();
    return TemplateUpgradeEffect::Create(&transform());
}

// Both arguments are taken by value because this is a coroutine: the set is read again after the
// effects have ended, when the caller's own objects may be gone.
Platform::Task<void> HotelObj::AnimateUpgradesDelivery(ActiveUpgrades activeUpgrades,
                                                       std::vector<UpgradeId> upgradeIds) {
    const UpgradeEffectFactory factory = [this]() -> UpgradeEffect& { return NewEffect(); };
    std::vector<Platform::Task<void>> effects;
    const UpgradeId reception = ReceptionUpgradeId();
    const std::vector<UpgradeId> checkinables = CheckinableUpgradeIds();
    for (UpgradeId upgradeId : upgradeIds) {
        // The set already holds the delivered tiers, so the tier to change from is one below: tier
        // 3 plays 2 to 3, and a first purchase plays 0 to 1.
        const int toTier = TierOf(activeUpgrades, upgradeId);
        const int fromTier = toTier - 1;
        if (toTier < 1) continue;
        if (upgradeId == reception) {
            if (receptionDesk) effects.push_back(receptionDesk->RunUpgradeEffect(factory(), fromTier, toTier));
        } else if (std::find(checkinables.begin(), checkinables.end(), upgradeId) != checkinables.end()) {
            // Several rooms and capsules can carry the same upgrade. Each of them gets an effect
            // of its own from the factory, so an upgrade shared by two rooms adds two tasks.
            for (auto& room : rooms)
                if (room->upgradeId == upgradeId) effects.push_back(room->RunUpgradeEffect(factory(), fromTier, toTier));
            for (auto& capsule : sleepCapsules)
                if (capsule->upgradeId == upgradeId)
                    effects.push_back(capsule->RunUpgradeEffect(factory(), fromTier, toTier));
        } else if (auto effect = RunEntityOrItemUpgradeEffect(factory, upgradeId, fromTier, toTier)) {
            effects.push_back(std::move(*effect));
        } else {
            // Logged and passed over, so one upgrade without a view does not keep the others from
            // playing.
            log->error(fmt::format("No upgrade effect played for upgradeId: {0}, tier: {1}",
                                   ::Core::Utils::EnumToString(upgradeId), toTier));
        }
    }
    // The hotel may be destroyed while the effects play; the reference tells whether the tiers can
    // still be set afterwards.
    const Platform::Ref<HotelObj> self(this);
    co_await Platform::WhenAll(std::move(effects));
    if (self) SetTiers(activeUpgrades);
}

Platform::Task<void> HotelObj::EntityEffect(const UpgradeEffectFactory& factory, Entities::CommonEntityObj& view,
                                            int fromTier, int toTier) {
    // A plain function, not a coroutine: the factory is called before it returns, so the reference
    // to it need not outlive the call.
    return view.RunUpgradeEffect(factory(), fromTier, toTier);
}

Platform::Task<void> HotelObj::ItemEffect(const UpgradeEffectFactory& factory, Entities::FactoryObj& view,
                                          ItemId itemId, int fromTier, int toTier) {
    return view.RunItemUpgradeEffect(factory(), itemId, fromTier, toTier);
}

Platform::Task<void> HotelObj::DisplayEffect(const UpgradeEffectFactory& factory,
                                             const Platform::Ref<View::Components::HotelItemSprites>& display,
                                             ItemId itemId, int fromTier, int toTier) {
    ::Core::Utils::Requirements::TrueOrFail(bool(display), "The hotel has no display of " +
                                                               Model::Director::ToString(itemId));
    // The effect is made only after the display was checked, so a missing display leaves no unused
    // effect object in the scene.
    return display->ActivateAndRunUpgradeEffect(factory(), itemId, fromTier, toTier);
}

Platform::Task<void> HotelObj::Together(std::vector<Platform::Task<void>> tasks) {
    return Platform::WhenAll(std::move(tasks));
}

// The ids are those NumberPlaces gave, so it must have run before; the same holds for the position
// maps below.
std::vector<int32_t> HotelObj::checkinablePlaceOnlyIds() const {
    std::vector<int32_t> ids;
    ids.reserve(sleepCapsules.size());
    for (auto& capsule : sleepCapsules) ids.push_back(capsule->id());
    return ids;
}

std::map<int32_t, Vector3> HotelObj::GetPlaceGuestPositions() const {
    std::map<int32_t, Vector3> positions;
    for (auto& room : rooms) positions[room->id()] = room->guestPos();
    for (auto& place : orderPlaces) positions[place->id()] = place->guestPos();
    for (auto& capsule : sleepCapsules) positions[capsule->id()] = capsule->guestPos();
    return positions;
}

std::map<int32_t, std::pair<Vector3, Vector3>> HotelObj::GetPlaceDeliveryPositions() const {
    std::map<int32_t, std::pair<Vector3, Vector3>> positions;
    // In each pair the left delivery point comes first and the right one second.
    for (auto& room : rooms) positions[room->id()] = {room->leftDeliveryPos(), room->rightDeliveryPos()};
    for (auto& place : orderPlaces) positions[place->id()] = {place->leftDeliveryPos(), place->rightDeliveryPos()};
    return positions;
}

const Queue::GuestQueueInfo* HotelObj::GetQueueInfo(Model::Director::QueueOrderType orderType) const {
    for (auto& info : guestQueueInfos)
        if (info->HasOrderType(orderType)) return info.Get();
    return nullptr;
}

std::map<Model::Director::QueueOrderType, Vector3> HotelObj::GetQueuePositions() const {
    std::map<Model::Director::QueueOrderType, Vector3> positions;
    // Later layouts overwrite earlier ones here, while GetQueueInfo stops at the first match. The
    // two agree as long as no queue kind is served by two layouts.
    for (auto& info : guestQueueInfos)
        for (auto orderType : info->GetOrderTypes()) positions[orderType] = info->GetHeadPos();
    return positions;
}

std::optional<UpgradeId> HotelObj::RoomToUpgrade(int32_t placeId) const {
    // Only rooms are searched, so the id of an order place or a sleep capsule gives no upgrade,
    // just as an unknown id does.
    for (auto& room : rooms)
        if (room->id() == placeId) return room->upgradeId;
    return std::nullopt;
}

std::vector<UpgradeId> HotelObj::UpgradeIdsForItemPrice() const {
    std::vector<UpgradeId> ids;
    for (UpgradeId upgradeId : Model::Director::Upgrades::UpgradeLists::HotelUpgradeIds(id())) {
        // Only the last tier is looked at: an upgrade priced at a lower tier but with 0 at its
        // last is left out.
        if (Model::GameData::Upgrades::Get(upgradeId).GetLast().itemPrice != 0) ids.push_back(upgradeId);
    }
    return ids;
}

// Needs the stand point, the spawn point and a reception desk with both its points set, as these
// are read without a check.
void HotelObj::ValidateAllPaths(const Model::Director::DistanceCalculator& calculator) const {
    const Vector3 origin = zevStandPoint->position();
    // The distance itself is dropped; only whether Calc throws matters. The exception is caught
    // here, so one bad point is logged and the rest are still measured. The name comes as a
    // function and is built only for a point that fails.
    const PathValidator validator = [&](Vector3 position, const PointName& name) {
        try {
            calculator.Calc(origin, position);
        } catch (const std::exception& e) {
            log->error("Invalid path position for " + name(), e);
        }
    };
    // Measures the origin against itself. If this is logged, look at the stand point first, since
    // every other check starts from it.
    validator(origin, [] { return std::string("zevStandPoint"); });
    validator(guestSpawnPoint->position(), [] { return std::string("guestSpawnPoint"); });
    for (size_t i = 0; i < guestLeavePoints.size(); ++i)
        validator(guestLeavePoints[i]->position(), [i] { return fmt::format("guestLeavePoints[{0}]", i); });
    validator(receptionDesk->zidudiCheckInPoint->position(),
              [] { return std::string("receptionDesk.zidudiCheckInPoint"); });
    validator(receptionDesk->zidudiCheckOutPoint->position(),
              [] { return std::string("receptionDesk.zidudiCheckOutPoint"); });
    for (size_t i = 0; i < rooms.size(); ++i) {
        const Rooms::RoomObj& room = *rooms[i];
        validator(room.guestPos(), [i] { return fmt::format("rooms[{0}].guestPos", i); });
        validator(room.cleaningPos(), [i] { return fmt::format("rooms[{0}].cleaningPos", i); });
        validator(room.leftDeliveryPos(), [i] { return fmt::format("rooms[{0}].leftDeliveryPos", i); });
        validator(room.rightDeliveryPos(), [i] { return fmt::format("rooms[{0}].rightDeliveryPos", i); });
    }
    for (size_t i = 0; i < orderPlaces.size(); ++i) {
        const OrderPlaceObj& place = *orderPlaces[i];
        validator(place.guestPos(), [i] { return fmt::format("orderPlaces[{0}].guestPos", i); });
        validator(place.leftDeliveryPos(), [i] { return fmt::format("orderPlaces[{0}].leftDeliveryPos", i); });
        validator(place.rightDeliveryPos(), [i] { return fmt::format("orderPlaces[{0}].rightDeliveryPos", i); });
    }
    for (size_t i = 0; i < sleepCapsules.size(); ++i) {
        const Rooms::SleepCapsuleObj& capsule = *sleepCapsules[i];
        validator(capsule.guestPos(), [i] { return fmt::format("sleepCapsules[{0}].guestPos", i); });
        validator(capsule.cleaningPos(), [i] { return fmt::format("sleepCapsules[{0}].cleaningPos", i); });
    }
    // The index in the prefix lets the log tell which layout a bad point belongs to.
    for (size_t i = 0; i < guestQueueInfos.size(); ++i)
        guestQueueInfos[i]->ValidateHotelPaths(fmt::format("guestQueueInfos[{0}]", i), validator);
    // Runs last and hands over the same validator, so the subclass's points are measured from the
    // same origin and logged in the same way.
    ValidateHotelPaths(validator);
}

Transport::CarWithDriverObj& HotelObj::SpawnCarWithDriver(Vector3 position, const std::string& nameEnding) {
    const auto templates = CarTemplates();
    if (templates.empty())
        throw ::Core::Utils::InvalidOperationError(fmt::format("No car templates in hotel {}", id()));
    const std::string& path = ::Core::Utils::EnumeratorExtensions::RandomElement(templates);
    const auto file = Platform::UITemplates::Load(path);
    Transport::CarTemplateRegistry();
    Platform::Transform& parent = charContainer ? *charContainer : transform();
    Platform::GameObject& car = Platform::UITemplates::Instantiate(*file, &parent);
    car.transform().SetPosition(position);
    car.transform().SetLocalRotation(Platform::Quaternion::identity());
    // The name is read from the first object of the template file, not from the new copy, so no
    // copy suffix gets in: a template "Taxi" with the ending "_2" gives "Taxi_2".
    car.SetName(file->objects.front().name + nameEnding);
    return *::Core::Utils::Requirements::RequireNotNull(car.GetComponent<Transport::CarWithDriverObj>(),
                                                         "The car template " + path + " has no CarWithDriverObj");
}

}  // namespace World::Hotel::Hotels
