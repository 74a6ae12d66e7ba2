/*
 * Ties the names used in the figures' templates to C++ classes and to the members that a template
 * may fill. The guests' state behaviour goes into its own registry first, then each component type
 * is added to the registry passed in. The two heroes share one base entry, while the guest and the
 * shade stand alone. Values a component works out while running are not registered.
 */
#include "scene/characters/CharacterComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/SceneEnumField.h"
#include "scene/characters/BoneFollower.h"
#include "scene/characters/FloorDepth.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/GuestObj.h"
#include "scene/characters/HeroObj.h"
#include "scene/characters/MoveAgent2D.h"
#include "scene/characters/MoveShadeObj.h"
#include "scene/views/ClickableObj.h"

namespace World::Hotel::Characters {

void RegisterCharacterComponents(Platform::ComponentRegistry& registry) {
    // This call skips a name it already knows, whereas the additions below throw on one. A second
    // run with the same registry therefore passes here and fails at the first component.
    GuestAnim::RegisterGuestAnimSmb();
    registry.Add<World::Core::MoveAgent2D>("MoveAgent2D").Field("rotateObj", &World::Core::MoveAgent2D::rotateObj);
    // `floor` may stay unset in a template: FloorDepth then reads the y of its own object.
    registry.Add<FloorDepth>("FloorDepth").Field("floor", &FloorDepth::floor).Field("offset", &FloorDepth::offset);
    // The bone is given by name; its index is not a field, because Follow finds it from the name
    // and finds it again when the skeleton's data no longer matches.
    registry.Add<BoneFollower>("BoneFollower")
        .Field("skeleton", &BoneFollower::skeleton)
        .Field("bone", &BoneFollower::bone)
        .Field("offset", &BoneFollower::offset);
    // No fields: it looks up the Animator on its own object at first use.
    registry.Add<GuestAnim::GuestAnimator>("GuestAnimator");
    registry.Add<GuestObj>("GuestObj")
        .Field("agent", &GuestObj::agent)
        .Field("clickableOrder", &GuestObj::clickableOrder)
        .Field("orderPoint", &GuestObj::orderPoint)
        .Field("roomColorMatchedPoint", &GuestObj::roomColorMatchedPoint)
        .Field("orderDir", &GuestObj::orderDir)
        .Field("handContainer", &GuestObj::handContainer)
        .Field("handItemSprite", &GuestObj::handItemSprite)
        .Field("animator", &GuestObj::animator)
        .Field("coldTimerContainer", &GuestObj::coldTimerContainer)
        .Field("highlightElementId", &GuestObj::highlightElementId)
        .Field("hasHat", &GuestObj::hasHat)
        .Field("canUseSleepCapsule", &GuestObj::canUseSleepCapsule)
        .Field("hasLuggage", &GuestObj::hasLuggage)
        .Field("luggageItemId", &GuestObj::luggageItemId)
        .Field("luggageObject", &GuestObj::luggageObject);
    // Holds the fields common to both heroes, so a member added to HeroObj for templates is
    // registered once, here.
    registry.AddAbstract<HeroObj>("HeroObj")
        .Field("agent", &HeroObj::agent)
        .Field("simpleTimerContainer", &HeroObj::simpleTimerContainer)
        .Field("cloudContainer", &HeroObj::cloudContainer)
        .Field("animator", &HeroObj::animator)
        .Field("magicMoveParticleSystem", &HeroObj::magicMoveParticleSystem)
        .Field("skeletonRenderer", &HeroObj::skeletonRenderer);
    registry.Add<ZevObj>("ZevObj")
        .Extends<HeroObj>()
        .Field("leftHandContainer", &ZevObj::leftHandContainer)
        .Field("rightHandContainer", &ZevObj::rightHandContainer)
        .Field("leftHandItemSprite", &ZevObj::leftHandItemSprite)
        .Field("rightHandItemSprite", &ZevObj::rightHandItemSprite)
        .Field("bubblesParticles", &ZevObj::bubblesParticles);
    // Adds nothing of its own; its template can fill just the fields that come from HeroObj.
    registry.Add<ZidudiObj>("ZidudiObj").Extends<HeroObj>();
    // Not an extension of HeroObj, so it registers an `agent` of its own.
    registry.Add<MoveShadeObj>("MoveShadeObj")
        .Field("agent", &MoveShadeObj::agent)
        .Field("skelAnim", &MoveShadeObj::skelAnim)
        .Field("runAnimation", &MoveShadeObj::runAnimation);
}

}  // namespace World::Hotel::Characters
