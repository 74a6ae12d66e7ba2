/*
 * Shows a sleep capsule's state in the scene on its controller's behalf, keeping a copy in `look`
 * whether or not the matching object exists. Door, dirt, reserved mark, light and check-in marks
 * are drawn by the active tier object; the cable, the capsule animator and the sleep particles are
 * shared by all tiers. A change of tier first selects the tier object and then resets the look
 * through the same setters, so the controller's state has to be applied after SetTier, not before.
 */
#include "scene/rooms/SleepCapsuleObj.h"

#include "foundation/engine/SceneObjectExtensions.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/rooms/CheckinableViewParts.h"

namespace World::Hotel::Rooms {

using ViewParts::Fire;
using ViewParts::Show;
using ViewParts::Speed;

using Model::GameEvents::Events::PauseGameEvent;

namespace {
const int32_t guestInCapsuleId = Platform::Animator::StringToHash("GuestInCapsule");
const int32_t capsuleActiveId = Platform::Animator::StringToHash("CapsuleActive");
const int32_t actionId = Platform::Animator::StringToHash("action");
}  // namespace

void SleepCapsuleObj::Awake() {
    // Tied to this game object because the handler captures `this` and must not outlive it.
    Model::GameEvents::GameEventHandler::AddTo<PauseGameEvent>(
        gameObject(), [this](const PauseGameEvent& ev) { PauseAnimations(ev.pause); });
}

void SleepCapsuleObj::Init(Model::Game::Game& game, Model::Game::Rooms::SleepCapsuleCtl& ctl) {
    // The tap handler works with the base CheckinableCtl, so SleepCapsuleCtl has to be a complete
    // type here for the conversion.
    ViewParts::RegisterTap(game, clickableBox, ctl);
}

void SleepCapsuleObj::SetTier(int tier) {
    // A repeated call leaves the current look alone; without this check it would open the door and
    // cut the power of a capsule in use.
    if (tier == shownTier) return;
    shownTier = tier;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (SleepCapsuleTierObj* t = tiers[i].Get()) t->gameObject().SetActive(int(i) == tier);
    }
    // An index outside the list, such as -1, selects no tier: every tier object is hidden, and
    // tier-bound setters change only `look` until a valid tier is set.
    activeTier_ =
        tier >= 0 && size_t(tier) < tiers.size() ? tiers[size_t(tier)] : Platform::Ref<SleepCapsuleTierObj>();
    ResetState();
}

// Leaves the capsule open, unpowered, unlit and unreserved, with animations at normal speed. The
// tier-bound calls act on the active tier alone, so SetTier selects it first. The guest flag is
// not part of this reset and changes only through SetGuestInCapsule.
void SleepCapsuleObj::ResetState() {
    PauseAnimations(false);
    SetCheckIn(false, false);
    SetSleep(false);
    SetDoor(false);
    SetDirty(false);
    SetCableAndCapsuleOn(false);
    SetLightOn(false);
    SetReserved(false);
}

void SleepCapsuleObj::PauseAnimations(bool pause) {
    Speed(roomCleanAnimator, pause);
    Speed(superBloomAnimator, pause);
    Speed(capsuleAnimator, pause);
    // The particles are slowed through their simulation speed rather than switched off, so
    // SetSleep alone decides whether they are shown.
    if (Platform::ParticleSystem* particles = sleepParticles.Get())
        ::Core::Utils::Engine::ParticleSystemExtensions::SetSimulationSpeed(particles, pause ? 0.0f : 1.0f);
}

void SleepCapsuleObj::SetCheckIn(bool allow, bool deny) {
    look.SetCheckIn(allow, deny);
    if (SleepCapsuleTierObj* t = activeTier()) {
        Show(t->checkInAllow, allow);
        Show(t->checkInDeny, deny);
    }
}

void SleepCapsuleObj::SetSleep(bool value) {
    look.sleep = value;
    if (Platform::ParticleSystem* particles = sleepParticles.Get()) particles->gameObject().SetActive(value);
}

void SleepCapsuleObj::SetDoor(bool closed) {
    look.doorClosed = closed;
    if (SleepCapsuleTierObj* t = activeTier()) Show(t->door, closed);
}

void SleepCapsuleObj::SetDirty(bool value) {
    look.dirty = value;
    if (SleepCapsuleTierObj* t = activeTier()) Show(t->dirty, value);
}

void SleepCapsuleObj::SetReserved(bool value) {
    look.reserved = value;
    if (SleepCapsuleTierObj* t = activeTier()) Show(t->reserved, value);
}

void SleepCapsuleObj::SetLightOn(bool value) {
    look.light = value;
    // The tier object holds the look of the light being off, so the value is inverted: light on
    // hides it, and after a reset it is visible.
    if (SleepCapsuleTierObj* t = activeTier()) Show(t->lightDisabled, !value);
}

// The two cable objects are opposites, so one call switches both and a capsule never shows them
// together. They sit outside the tiers, as does the animator, whose bool keeps its value until the
// next call, unlike a trigger.
void SleepCapsuleObj::SetCableAndCapsuleOn(bool value) {
    look.cable = value;
    Show(cableOn, value);
    Show(cableOff, !value);
    if (Platform::Animator* a = capsuleAnimator.Get()) a->SetBool(capsuleActiveId, value);
}

void SleepCapsuleObj::SetGuestInCapsule(bool value) {
    look.guestInCapsule = value;
    if (Platform::Animator* a = capsuleAnimator.Get()) a->SetBool(guestInCapsuleId, value);
}

void SleepCapsuleObj::PlayAttentionCircleAnim() { look.Play("attention"); }

void SleepCapsuleObj::PlayRoomCleanAnim() {
    look.Play("roomClean");
    if (Platform::Animator* a = roomCleanAnimator.Get()) a->SetTrigger(actionId);
}

void SleepCapsuleObj::PlaySuperBloomAnim() {
    look.Play("superBloom");
    if (Platform::Animator* a = superBloomAnimator.Get()) a->SetTrigger(actionId);
}

Platform::Task<void> SleepCapsuleObj::RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier) {
    // Gives null for an index out of range and for an empty entry, so the effect can run with one
    // side missing.
    auto at = [&](int tier) -> SleepCapsuleTierObj* {
        return tier >= 0 && size_t(tier) < tiers.size() ? tiers[size_t(tier)].Get() : nullptr;
    };
    SleepCapsuleTierObj* oldTier = at(fromTier);
    SleepCapsuleTierObj* newTier = at(toTier);
    // Showing the target tier first clears its marks, since the setters reach only the active
    // tier. Going from 0 to 1 resets tier 1, then returns to tier 0 and resets that, so the effect
    // starts with the old tier visible. Swapping the two calls would leave the new tier on show
    // before the effect has played.
    SetTier(toTier);
    SetTier(fromTier);
    return effect.PlayAndDestroy(upgradeEntityEffectConfig, oldTier ? &oldTier->gameObject() : nullptr,
                                 oldTier ? oldTier->upgradeMask.Get() : nullptr,
                                 newTier ? &newTier->gameObject() : nullptr,
                                 newTier ? newTier->upgradeMask.Get() : nullptr, false);
}

}  // namespace World::Hotel::Rooms
