/*
 * Turns the room controller's calls into what the scene shows. Setters write the state to `look`
 * first and then to the scene objects that exist, so the record holds even where a part is
 * missing. Door, dirt, check-in marks and the plate belong to the active tier object, while sleep
 * particles, the clean animators and the luggage icon belong to the room itself. SetTier picks the
 * tier that the tier-bound setters reach and then resets the look, so state meant for a new tier
 * has to be set after it.
 */
#include "scene/rooms/RoomObj.h"

#include "foundation/engine/SceneObjectExtensions.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/rooms/CheckinableViewParts.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"

namespace World::Hotel::Rooms {

using ViewParts::Fire;
using ViewParts::Show;
using ViewParts::Speed;

using Model::GameEvents::Events::PauseGameEvent;

namespace {
// The same trigger name serves both the clean and the super bloom animator, so one hash is enough.
const int32_t actionId = Platform::Animator::StringToHash("action");
const int32_t dndId = Platform::Animator::StringToHash("dnd");
const std::shared_ptr<::Core::Utils::Log> log = ::Core::Utils::Log::create("RoomObj");
}  // namespace

void RoomObj::Awake() {
    Model::GameEvents::GameEventHandler::AddTo<PauseGameEvent>(
        gameObject(), [this](const PauseGameEvent& ev) { PauseAnimations(ev.pause); });
}

void RoomObj::Init(Model::Game::Game& game, Model::Game::Rooms::RoomCtl& ctl) {
    // Passing ctl on as a CheckinableCtl needs the full RoomCtl definition, which the header only
    // declares ahead. With no clickable box nothing is registered.
    ViewParts::RegisterTap(game, clickableBox, ctl);
}

void RoomObj::SetTier(int tier) {
    // Asking for the shown tier again must not reset the door, the dirt or the luggage icon, so it
    // ends here.
    if (tier == shownTier) return;
    shownTier = tier;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (RoomTierObj* t = tiers[i].Get()) t->gameObject().SetActive(int(i) == tier);
    }
    // This has to come before ResetState, whose setters reach the scene through activeTier(). A
    // tier out of range, such as 3 with three tiers, hides them all and leaves this empty; the
    // setters then only update `look`.
    activeTier_ = tier >= 0 && size_t(tier) < tiers.size() ? tiers[size_t(tier)] : Platform::Ref<RoomTierObj>();
    ResetState();
}

// Goes through the setters so that `look` and the scene change together. The animations already
// listed in `look` stay there.
void RoomObj::ResetState() {
    PauseAnimations(false);
    SetCheckIn(false, false);
    SetSleep(false);
    SetDoor(false);
    SetDirty(false);
    ClearLuggageIcon();
}

// Speed 0 holds an animation at its current frame and 1 lets it go on from there. Of the tiers,
// only the active one has its plate animator changed.
void RoomObj::PauseAnimations(bool pause) {
    Speed(roomCleanAnimator, pause);
    Speed(superBloomAnimator, pause);
    if (RoomTierObj* t = activeTier()) Speed(t->plateDndAnimator, pause);
    if (Platform::ParticleSystem* particles = sleepParticles.Get())
        ::Core::Utils::Engine::ParticleSystemExtensions::SetSimulationSpeed(particles, pause ? 0.0f : 1.0f);
}

void RoomObj::SetCheckIn(bool allow, bool deny) {
    look.SetCheckIn(allow, deny);
    if (RoomTierObj* t = activeTier()) {
        Show(t->checkInAllow, allow);
        Show(t->checkInDeny, deny);
    }
}

void RoomObj::SetSleep(bool value) {
    look.sleep = value;
    if (Platform::ParticleSystem* particles = sleepParticles.Get()) particles->gameObject().SetActive(value);
}

void RoomObj::SetDoor(bool closed) {
    look.doorClosed = closed;
    if (RoomTierObj* t = activeTier()) Show(t->door, closed);
}

void RoomObj::SetDirty(bool value) {
    look.dirty = value;
    if (RoomTierObj* t = activeTier()) Show(t->dirty, value);
}

void RoomObj::PlayAttentionCircleAnim() { look.Play("attention"); }

void RoomObj::PlayRoomCleanAnim() {
    look.Play("roomClean");
    Fire(roomCleanAnimator, actionId);
}

void RoomObj::PlaySuperBloomAnim() {
    look.Play("superBloom");
    Fire(superBloomAnimator, actionId);
}

void RoomObj::PlayPlateDndAnim() {
    look.Play("plate");
    if (RoomTierObj* t = activeTier()) Fire(t->plateDndAnimator, dndId);
}

void RoomObj::CreateLuggageIcon(Model::Game::Game* game, Model::Director::ItemId itemId) {
    look.luggageIcon = itemId;
    look.luggageDelivered = false;
    // A new icon takes the place of one still shown.
    if (luggagePoint) luggageIcon = &View::SceneUI::LuggageForRoomIcon::Create(game, *luggagePoint, itemId);
}

void RoomObj::SetLuggageDelivered() {
    // The test is on the record, not on the drawn icon: a room without a luggage point has the
    // first but not the second, and still counts as delivered.
    if (!look.luggageIcon) {
        log->error("luggageIcon is null in SetLuggageDelivered");
        return;
    }
    look.luggageDelivered = true;
    if (luggageIcon) luggageIcon->DeliveredAnim();
}

void RoomObj::ClearLuggageIcon() {
    look.luggageIcon.reset();
    look.luggageDelivered = false;
    if (luggageIcon) luggageIcon->HideAndDestroyAnim();
    // The reference is dropped at once, so later calls cannot reach an icon that is already on its
    // way out.
    luggageIcon = nullptr;
}

Platform::Task<void> RoomObj::RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier) {
    // Both objects are looked up before the tier changes. An index out of range or an empty entry
    // gives null, and the effect then gets null for that side's object and mask.
    RoomTierObj* oldTier = fromTier >= 0 && size_t(fromTier) < tiers.size() ? tiers[size_t(fromTier)].Get() : nullptr;
    RoomTierObj* newTier = toTier >= 0 && size_t(toTier) < tiers.size() ? tiers[size_t(toTier)].Get() : nullptr;
    // The new tier's marks are cleared by its reset, then the old tier is shown again.
    SetTier(toTier);
    // If the room shows fromTier at the start and the two differ, both calls really switch and
    // reset. Going from 1 to 2 resets tier 2, then shows tier 1 from a reset look; the luggage
    // icon is cleared as well.
    SetTier(fromTier);
    return effect.PlayAndDestroy(upgradeEntityEffectConfig, oldTier ? &oldTier->gameObject() : nullptr,
                                 oldTier ? oldTier->upgradeMask.Get() : nullptr,
                                 newTier ? &newTier->gameObject() : nullptr,
                                 newTier ? newTier->upgradeMask.Get() : nullptr, false);
}

}  // namespace World::Hotel::Rooms
