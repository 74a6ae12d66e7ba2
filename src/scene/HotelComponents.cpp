/*
 * Registers the component kinds of a hotel scene, tying the name of each kind and of its fields to
 * the C++ class and members. RegisterHotelSceneComponents is the full entry point: it first adds
 * the engine's render, input, animation and particle kinds where they are not yet known, then
 * calls RegisterHotelComponents. That one adds the hotel's own kinds, partly here and partly
 * through the Register functions of other modules, and ends with the hotels themselves. All of it
 * goes into the one registry passed in, and a base kind is added before the kinds that extend it.
 */
#include "scene/HotelComponents.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/input/InputComponents.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/SceneEnumField.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/audio/ClipField.h"
#include "scene/camera/DragZoomCamera.h"
#include "scene/camera/HotelCamera.h"
#include "scene/characters/CharacterComponents.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/LuggageRackObj.h"
#include "scene/rooms/RoomTierObj.h"
#include "scene/rooms/SleepCapsuleTierObj.h"
#include "scene/views/CoffeeMakerObj.h"
#include "scene/views/HotelItemSprites.h"
#include "scene/views/HotelMiscSprites.h"
#include "scene/views/UpgradeEffectConfigField.h"
#include "scene/hotels/Hotel_01_Zorod.h"
#include "scene/hotels/Hotel_02_RoZaze.h"
#include "scene/hotels/Hotel_03_DododudCastle.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"
#include "scene/hotels/Hotel_05_ZudevIdadid.h"
#include "scene/hotels/Hotel_06_RazavozaRuzada.h"
#include "scene/hotels/Hotel_07_ZirarEzorev.h"
#include "scene/hotels/Hotel_08_Zadivirerevu.h"
#include "scene/queue/GuestAdvancedQueueInfo.h"
#include "scene/queue/GuestSimpleQueueInfo.h"
#include "scene/transport/TransportComponents.h"
#include "scene/tutorial/HighlightElementId.h"
#include "scene/ui/SceneUiComponents.h"
#include "scene/views/ClickableObj.h"

namespace World::Hotel {

// Adds the hotel kinds without the engine's, which RegisterHotelSceneComponents brings in. Each
// string here equals the name of its class or member, but the compiler does not tie them together:
// after a C++ rename the string keeps its old value until it is edited too. A member left out of
// these chains is not known to the registry through this function.
void RegisterHotelComponents(Platform::ComponentRegistry& registry) {
    using namespace Rooms;
    using namespace Queue;
    using namespace Entities;
    using namespace Hotels;

    // This kind and the next are registered by name alone, with no fields listed.
    registry.Add<ClickableObj>("ClickableObj");
    registry.Add<View::Components::HotelMiscSprites>("HotelMiscSprites");
    registry.Add<View::Components::HotelItemSprites>("HotelItemSprites")
        .Field("container", &View::Components::HotelItemSprites::container)
        .Field("upgradeEntityEffectConfig", &View::Components::HotelItemSprites::upgradeEntityEffectConfig)
        .Field("animator", &View::Components::HotelItemSprites::animator);
    // These are fields of a single tier. The room that owns the tiers is registered separately as
    // RoomObj, which reaches them through its own tiers field.
    registry.Add<RoomTierObj>("RoomTierObj")
        .Field("door", &RoomTierObj::door)
        .Field("dirty", &RoomTierObj::dirty)
        .Field("upgradeMask", &RoomTierObj::upgradeMask)
        .Field("plateDndAnimator", &RoomTierObj::plateDndAnimator)
        .Field("checkInAllow", &RoomTierObj::checkInAllow)
        .Field("checkInDeny", &RoomTierObj::checkInDeny);
    // There is no Extends here, so the names shared with RoomTierObj, such as door and dirty, are
    // listed again. A field added to RoomTierObj must be added here as well if capsules need it.
    // The capsule tier has reserved and lightDisabled of its own and no plateDndAnimator.
    registry.Add<SleepCapsuleTierObj>("SleepCapsuleTierObj")
        .Field("reserved", &SleepCapsuleTierObj::reserved)
        .Field("door", &SleepCapsuleTierObj::door)
        .Field("dirty", &SleepCapsuleTierObj::dirty)
        .Field("lightDisabled", &SleepCapsuleTierObj::lightDisabled)
        .Field("upgradeMask", &SleepCapsuleTierObj::upgradeMask)
        .Field("checkInAllow", &SleepCapsuleTierObj::checkInAllow)
        .Field("checkInDeny", &SleepCapsuleTierObj::checkInDeny);
    // The interface and character kinds come from their own modules and go into the same registry,
    // so their names share one space with those added here.
    View::SceneUI::RegisterSceneUiComponents(registry);
    Characters::RegisterCharacterComponents(registry);
    // Standing positions go through WalkPoint and not Field, while the direction that belongs to
    // one, guestDirInside, is a plain Field. guestPoint and tiers are what RoomGuestCoverProblems
    // reads, so a scene that leaves guestPoint unset is passed over by that check.
    registry.Add<RoomObj>("RoomObj")
        .Field("upgradeId", &RoomObj::upgradeId)
        .Field("clickableBox", &RoomObj::clickableBox)
        .Field("tiers", &RoomObj::tiers)
        .Field("attentionContainer", &RoomObj::attentionContainer)
        .Field("luggagePoint", &RoomObj::luggagePoint)
        .Field("sleepParticles", &RoomObj::sleepParticles)
        .Field("roomCleanAnimator", &RoomObj::roomCleanAnimator)
        .Field("superBloomAnimator", &RoomObj::superBloomAnimator)
        .Field("upgradeEntityEffectConfig", &RoomObj::upgradeEntityEffectConfig)
        .WalkPoint("guestPoint", &RoomObj::guestPoint)
        .WalkPoint("cleaningPoint", &RoomObj::cleaningPoint)
        .WalkPoint("leftDeliveryPoint", &RoomObj::leftDeliveryPoint)
        .WalkPoint("rightDeliveryPoint", &RoomObj::rightDeliveryPoint)
        .Field("guestDirInside", &RoomObj::guestDirInside);
    // Registered apart from RoomObj, with no Extends, so the common fields are repeated. Compared
    // with a room it has no luggagePoint and no delivery points, and it adds capsuleAnimator,
    // cableOn and cableOff.
    registry.Add<SleepCapsuleObj>("SleepCapsuleObj")
        .Field("upgradeId", &SleepCapsuleObj::upgradeId)
        .Field("clickableBox", &SleepCapsuleObj::clickableBox)
        .Field("tiers", &SleepCapsuleObj::tiers)
        .Field("attentionContainer", &SleepCapsuleObj::attentionContainer)
        .Field("sleepParticles", &SleepCapsuleObj::sleepParticles)
        .Field("capsuleAnimator", &SleepCapsuleObj::capsuleAnimator)
        .Field("roomCleanAnimator", &SleepCapsuleObj::roomCleanAnimator)
        .Field("superBloomAnimator", &SleepCapsuleObj::superBloomAnimator)
        .Field("upgradeEntityEffectConfig", &SleepCapsuleObj::upgradeEntityEffectConfig)
        .Field("cableOn", &SleepCapsuleObj::cableOn)
        .Field("cableOff", &SleepCapsuleObj::cableOff)
        .WalkPoint("guestPoint", &SleepCapsuleObj::guestPoint)
        .WalkPoint("cleaningPoint", &SleepCapsuleObj::cleaningPoint)
        .Field("guestDirInside", &SleepCapsuleObj::guestDirInside);
    // Has the two delivery points of a room but no tiers, upgradeId or effect config.
    registry.Add<OrderPlaceObj>("OrderPlaceObj")
        .Field("clickableBox", &OrderPlaceObj::clickableBox)
        .Field("attentionContainer", &OrderPlaceObj::attentionContainer)
        .WalkPoint("guestPoint", &OrderPlaceObj::guestPoint)
        .WalkPoint("leftDeliveryPoint", &OrderPlaceObj::leftDeliveryPoint)
        .WalkPoint("rightDeliveryPoint", &OrderPlaceObj::rightDeliveryPoint);
    // Check-in and check-out each have their own walk point and clickable box, but a direction is
    // listed for check-in alone.
    registry.Add<ReceptionDeskObj>("ReceptionDeskObj")
        .WalkPoint("zidudiCheckInPoint", &ReceptionDeskObj::zidudiCheckInPoint)
        .Field("zidudiCheckInDir", &ReceptionDeskObj::zidudiCheckInDir)
        .WalkPoint("zidudiCheckOutPoint", &ReceptionDeskObj::zidudiCheckOutPoint)
        .Field("tiers", &ReceptionDeskObj::tiers)
        .Field("upgradeMasks", &ReceptionDeskObj::upgradeMasks)
        .Field("upgradeEntityEffectConfig", &ReceptionDeskObj::upgradeEntityEffectConfig)
        .Field("checkInClickableBox", &ReceptionDeskObj::checkInClickableBox)
        .Field("checkOutClickableBox", &ReceptionDeskObj::checkOutClickableBox);

    // AddAbstract marks a kind that serves as a base for others. orderTypes is listed once here,
    // and both queue kinds below take it over through Extends, so it is not repeated in their
    // chains.
    registry.AddAbstract<GuestQueueInfo>("GuestQueueInfo").Field("orderTypes", &GuestQueueInfo::orderTypes);
    registry.Add<GuestSimpleQueueInfo>("GuestSimpleQueueInfo")
        .Extends<GuestQueueInfo>()
        .WalkPoint("headPos", &GuestSimpleQueueInfo::headPos)
        .Field("dir", &GuestSimpleQueueInfo::dir)
        .Field("maxPhysicalLength", &GuestSimpleQueueInfo::maxPhysicalLength);
    // A step is a kind of its own and does not extend GuestQueueInfo, so it has no orderTypes.
    registry.Add<GuestQueueStepInfo>("GuestQueueStepInfo")
        .Field("dir", &GuestQueueStepInfo::dir)
        .Field("pose", &GuestQueueStepInfo::pose);
    // The steps go through WalkPoint, as headPos does in the simple queue. There is no dir here:
    // direction and pose belong to the single steps.
    registry.Add<GuestAdvancedQueueInfo>("GuestAdvancedQueueInfo")
        .Extends<GuestQueueInfo>()
        .WalkPoint("steps", &GuestAdvancedQueueInfo::steps)
        .Field("isStaticQueue", &GuestAdvancedQueueInfo::isStaticQueue);

    // Added with Add and not AddAbstract, so it is a usable kind by itself as well as the base of
    // FactoryObj and LuggageRackObj. A field added here reaches both of them. Note that standPoint
    // is a WalkPoint while checkPosition is a plain Field.
    registry.Add<CommonEntityObj>("CommonEntityObj")
        .WalkPoint("standPoint", &CommonEntityObj::standPoint)
        .Field("checkPosition", &CommonEntityObj::checkPosition)
        .Field("clickableBox", &CommonEntityObj::clickableBox)
        .Field("tiers", &CommonEntityObj::tiers)
        .Field("upgradeMasks", &CommonEntityObj::upgradeMasks)
        .Field("attentionContainer", &CommonEntityObj::attentionContainer)
        .Field("upgradeEntityEffectConfig", &CommonEntityObj::upgradeEntityEffectConfig)
        .Field("animator", &CommonEntityObj::animator);
    // Lists just what a factory adds; standPoint, tiers, animator and the rest come from
    // CommonEntityObj.
    registry.Add<FactoryObj>("FactoryObj")
        .Extends<CommonEntityObj>()
        .Field("slots", &FactoryObj::slots)
        .Field("items", &FactoryObj::items)
        .Field("simpleTimerContainer", &FactoryObj::simpleTimerContainer);
    registry.Add<LuggageRackObj>("LuggageRackObj")
        .Extends<CommonEntityObj>()
        .Field("bagPlaces", &LuggageRackObj::bagPlaces)
        .Field("bagContainer", &LuggageRackObj::bagContainer);
    // Does not extend CommonEntityObj although two of its names match, so it has no tiers, upgrade
    // masks or attention container in the registry.
    registry.Add<CoffeeMakerObj>("CoffeeMakerObj")
        .WalkPoint("standPoint", &CoffeeMakerObj::standPoint)
        .Field("clickableBox", &CoffeeMakerObj::clickableBox)
        .Field("coffeeCups", &CoffeeMakerObj::coffeeCups);

    Transport::RegisterTransportComponents(registry);
    // The camera classes need the World:: prefix or at least Core::, since none of the using
    // directives above opens their namespace.
    registry.Add<World::Core::DragZoomCamera>("DragZoomCamera")
        .Field("inputCollider", &World::Core::DragZoomCamera::inputCollider)
        .Field("minSlide", &World::Core::DragZoomCamera::minSlide)
        .Field("slideTeardown", &World::Core::DragZoomCamera::slideTeardown)
        .Field("startPinchZoomThreshold", &World::Core::DragZoomCamera::startPinchZoomThreshold)
        .Field("pinchZoomSpeed", &World::Core::DragZoomCamera::pinchZoomSpeed)
        .Field("scrollOrthoMul", &World::Core::DragZoomCamera::scrollOrthoMul);
    // Refers to the drag and zoom component through dragZoomCamera, so the two stay separate
    // kinds, each with its own settings.
    registry.Add<World::Core::HotelCamera>("HotelCamera")
        .Field("dragZoomCamera", &World::Core::HotelCamera::dragZoomCamera)
        .Field("exteriorBoundRect", &World::Core::HotelCamera::exteriorBoundRect)
        .Field("interiorBoundRect", &World::Core::HotelCamera::interiorBoundRect)
        .Field("frontObjects", &World::Core::HotelCamera::frontObjects)
        .Field("transparentObjects", &World::Core::HotelCamera::transparentObjects)
        .Field("frontFxObjects", &World::Core::HotelCamera::frontFxObjects)
        .Field("minOrtho", &World::Core::HotelCamera::minOrtho)
        .Field("viewZoomValue", &World::Core::HotelCamera::viewZoomValue);

    // The common part of the hotels, added ahead of them. hotelMusicLoop is the one field here
    // that passes its own reader, ReadClip. The leading :: on that name matters: inside
    // World::Hotel a bare Core would find World::Core, where the cameras live, and not the global
    // Core. The order of rooms shows up in the cover check, whose messages name a room by its
    // index in this list.
    registry.AddAbstract<HotelObj>("HotelObj")
        .Field("cam", &HotelObj::cam)
        .Field("hotelMusicLoop", &HotelObj::hotelMusicLoop, ::Core::Managers::Audio::ReadClip)
        .Field("charContainer", &HotelObj::charContainer)
        .WalkPoint("guestSpawnPoint", &HotelObj::guestSpawnPoint)
        .WalkPoint("guestLeavePoints", &HotelObj::guestLeavePoints)
        .WalkPoint("zevStandPoint", &HotelObj::zevStandPoint)
        .Field("rooms", &HotelObj::rooms)
        .Field("orderPlaces", &HotelObj::orderPlaces)
        .Field("sleepCapsules", &HotelObj::sleepCapsules)
        .Field("guestQueueInfos", &HotelObj::guestQueueInfos)
        .Field("receptionDesk", &HotelObj::receptionDesk)
        .Field("miscSprites", &HotelObj::miscSprites)
        .Field("itemSprites", &HotelObj::itemSprites)
        .Field("confettiAnimator", &HotelObj::confettiAnimator);
    // Repeats none of the HotelObj fields and adds the stations of this hotel.
    registry.Add<Hotel_01_Zorod>("Hotel_01_Zorod")
        .Extends<HotelObj>()
        .Field("laundry", &Hotel_01_Zorod::laundry)
        .Field("coffeeMaker", &Hotel_01_Zorod::coffeeMaker)
        .Field("sandwichMaker", &Hotel_01_Zorod::sandwichMaker)
        .Field("nutellaWithBerry", &Hotel_01_Zorod::nutellaWithBerry)
        .Field("sandwichUpgradeItem", &Hotel_01_Zorod::sandwichUpgradeItem)
        .Field("carsAnimator", &Hotel_01_Zorod::carsAnimator);
    // These hotels list their fields in their own static Register functions. A new hotel needs its
    // include above and a call here, after HotelObj is registered.
    Hotel_02_RoZaze::Register(registry);
    Hotel_03_DododudCastle::Register(registry);
    Hotel_04_RovOvaraz::Register(registry);
    Hotel_05_ZudevIdadid::Register(registry);
    Hotel_06_RazavozaRuzada::Register(registry);
    Hotel_07_ZirarEzorev::Register(registry);
    Hotel_08_Zadivirerevu::Register(registry);
}

// Can be given an empty registry or one that already holds engine kinds. One kind stands for each
// set: if SpriteRenderer is found, the whole render set is skipped, so a caller that registers
// engine kinds beforehand must register complete sets and not single kinds.
void RegisterHotelSceneComponents(Platform::ComponentRegistry& registry) {
    if (!registry.Find("SpriteRenderer")) Platform::RegisterRenderComponents(registry);
    if (!registry.Find("BoxCollider2D")) Platform::RegisterInputComponents(registry);
    if (!registry.Find("Animator")) Platform::RegisterAnimationComponents(registry);
    if (!registry.Find("ParticleSystem")) Platform::RegisterParticleComponents(registry);
    // Guests and stations carry it; the interface's kinds may have brought it already.
    if (!registry.Find("HighlightElementId")) View::Components::HighlightElementId::Register(registry);
    // This call has no Find guard, unlike those above, so a second run on the same registry would
    // add the hotel kinds again. Call it once per registry.
    RegisterHotelComponents(registry);
}

}  // namespace World::Hotel
