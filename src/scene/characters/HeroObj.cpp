/*
 * Turns the heroes' orders into a walking agent, animator bools, particles, timers and clouds, and
 * keeps what is shown in plain fields. Walk starts the agent and sets the walking bools; the
 * agent's onStop comes back through OnAgentStop, which clears them and applies the wanted facing.
 * Awake has to come first, since it provides the agent and subscribes to its stop. Work animations
 * pass through the virtual ShowSomethingMaking, where Zev adds his bubbles and hides his hands.
 */
#include "scene/characters/HeroObj.h"

#include "common/App.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Waits.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/characters/HandItemSprites.h"
#include "scene/characters/MoveShadeObj.h"
#include "scene/hotels/HotelObj.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/transport/CarWithDriverObj.h"
#include "scene/tutorial/HighlightElementId.h"
#include "scene/ui/ItemIcons.h"
#include "scene/ui/clouds/NeedItemCloud.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/clouds/SimpleCloud.h"
#include "scene/ui/timers/SimpleTimer.h"

namespace World::Hotel::Characters {

using View::SceneUI::Clouds::NeedItemCloud;
using View::SceneUI::Clouds::SayCloud;
using View::SceneUI::Clouds::SimpleCloud;
using View::SceneUI::Timers::SimpleTimer;

namespace {
// Where the work timer and the clouds stand when the template does not place them:
// the timer above the head, the clouds above and beside it.
constexpr Platform::Vector3 defaultTimerPoint{0, 1.95f, -0.05f};
constexpr Platform::Vector3 defaultCloudPoint{0.55f, 2.05f, -0.06f};

Platform::Transform& ChildAt(Platform::Transform& parent, const char* name, Platform::Vector3 at) {
    Platform::GameObject* child = Platform::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(at);
    return child->transform();
}
}  // namespace

// An agent set in the template wins, then one already on the object, and last a new one, so the
// subscription below has an agent to attach to.
void HeroObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    agentStop = agent->onStop.Subscribe([this] { OnAgentStop(); });
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { PauseAnimations(ev.pause); });
    if (magicMoveParticleSystem) magicMoveParticleSystem->gameObject().SetActive(false);
}

void HeroObj::Init(const ::Core::App& app) {
    if (app.activeSkins) ApplySkin(app.activeSkins->Get(skinChar()));
}

void HeroObj::Init(std::function<bool()> paused, float speed) {
    // Copied before the agent takes the original by move: Walk hands this copy to the shades, so
    // they stand still with the same pause.
    isPaused = paused;
    agent->Init(std::move(paused), speed);
}

void HeroObj::InitGame(Model::Game::Game& level) { game = &level; }

// Made on first use and kept in the field, so later calls get the same child; CloudContainer works
// alike.
Platform::Transform& HeroObj::SimpleTimerContainer() {
    if (!simpleTimerContainer) simpleTimerContainer = &ChildAt(transform(), "SimpleTimerContainer", defaultTimerPoint);
    return *simpleTimerContainer;
}

Platform::Transform& HeroObj::CloudContainer() {
    if (!cloudContainer) cloudContainer = &ChildAt(transform(), "CloudContainer", defaultCloudPoint);
    return *cloudContainer;
}

void HeroObj::ApplySkin(const World::Hotel::Skins::ActiveSkinSet& set) {
    skin = &set;
    if (skeletonRenderer) set.ApplySkin(*skeletonRenderer);
}

bool HeroObj::GetBool(const char* name) const { return animator && animator->HasParameter(name) && animator->GetBool(name); }

void HeroObj::SetBool(const char* name, bool value) {
    if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

void HeroObj::SetPath(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dir) {
    Walk(points, dir, false);
}

// The facing is stored before Move because a route of fewer than two points raises onStop inside
// that call: OnAgentStop then turns the hero at once, and Walk answers false.
bool HeroObj::Walk(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dir, bool byCar) {
    dirAfterMove = dir;
    const Platform::Vector3 from = position();
    if (!agent->Move(points)) return false;
    // Move can replace a running walk without onStop, so the old bools are cleared here; otherwise
    // a change from foot to car would leave "run" and "drive" both on.
    SetBool("drive", false);
    SetBool("run", false);
    SetBool(byCar ? "drive" : "run", true);
    running = !byCar;
    if (!speedBooster) return true;
    // The shades get the hero's starting position, path, speed and mesh, so they repeat the same
    // route. The booster is tested as a walk starts: switched on midway, it brings shades with the
    // next walk.
    if (!byCar) {
        MoveShadeObj::Walk walk{transform().parent(), shadeTemplate(), runAnimation(), from, points, agent->speed(),
                                isPaused, agent->navMeshSet(), skin};
        MoveShadeObj::CreateMoveShades(walk);
    }
    if (magicMoveParticleSystem) magicMoveParticleSystem->Play();
    return true;
}

// Runs on arrival, on a route too short to walk and on ResetState. On arrival the agent has just
// faced the hero along the last segment, and the stored direction overrides that: a walk to the
// right with left wanted ends facing left.
void HeroObj::OnAgentStop() {
    SetBool("run", false);
    SetBool("drive", false);
    running = false;
    if (magicMoveParticleSystem) magicMoveParticleSystem->Stop();
    if (dirAfterMove) agent->SetDir(*dirAfterMove);
    dirAfterMove.reset();
}

// The wanted facing is dropped before Stop, as onStop would otherwise still turn the hero. Stop
// raises onStop even on an idle agent, which is how the walking bools get cleared here. The
// booster keeps its value.
void HeroObj::ResetState() {
    PauseAnimations(false);
    dirAfterMove.reset();
    agent->Stop();
    StopSomethingMakingAnim();
    SetCantDoAnim(false);
    SetEndAnim("");
    SetSpeedBooster(speedBooster);
}

void HeroObj::SetSpeedBooster(bool on) {
    speedBooster = on;
    if (magicMoveParticleSystem) magicMoveParticleSystem->gameObject().SetActive(on);
}

void HeroObj::PauseAnimations(bool pause) {
    const float speed = pause ? 0.0f : 1.0f;
    if (animator) animator->SetSpeed(speed);
    if (magicMoveParticleSystem) magicMoveParticleSystem->simulationSpeed = speed;
}

// The type is stored before ShowSomethingMaking is called, since Zev's ShowHands reads the field
// and not the argument. A second call while working replaces the timer and starts over with the
// new time.
void HeroObj::SetSomethingMakingAnim(float time, SomethingMakingType type) {
    somethingMakingTime = time;
    somethingMakingType = type;
    DestroySimpleTimerIfAny();
    simpleTimer = &SimpleTimer::CreateCommonTimer(game.Get(), SimpleTimerContainer(), time);
    ShowSomethingMaking(type);
}

void HeroObj::StopSomethingMakingAnim() {
    somethingMakingTime.reset();
    somethingMakingType.reset();
    DestroySimpleTimerIfAny();
    ShowSomethingMaking(std::nullopt);
}

void HeroObj::DestroySimpleTimerIfAny() {
    if (simpleTimer) simpleTimer->DestroyAnimated();
    simpleTimer.Reset();
}

void HeroObj::ShowSomethingMaking(std::optional<SomethingMakingType> type) { SetBool("back", type.has_value()); }

void HeroObj::SetCantDoAnim(bool value) {
    cantDo = value;
    SetBool("cant_do", value);
}

// Each call writes all three bools, so at most one ending is on: "lose" after "win" clears the
// first and sets the second, and a text that matches none clears them all.
void HeroObj::SetEndAnim(std::string value) {
    endAnim = std::move(value);
    SetBool("win", endAnim == "win");
    SetBool("lose", endAnim == "lose");
    SetBool("show_start", endAnim == "showStart");
}

// Looks at the container's children and not at the cloud field; a child that is hidden or waiting
// to be destroyed does not count.
bool HeroObj::HasAnyCloud() const {
    if (!cloudContainer) return false;
    for (const Platform::Transform* child : cloudContainer->children())
        if (child->gameObject().activeSelf() && !child->gameObject().IsPendingDestroy()) return true;
    return false;
}

void HeroObj::ClearCloud() {
    if (cloudContainer) View::SceneUI::ItemIcons::Clear(*cloudContainer);
    cloud.reset();
}

void HeroObj::ShowCloud(std::string kind, std::optional<Model::Director::ItemId> item) {
    // Zidudi's no-room cloud joins what is shown; every other cloud replaces it.
    if (kind != "noRoom") ClearCloud();
    Platform::Transform& container = CloudContainer();
    // A kind that matches no branch, or "needItem" without an item, builds no cloud but is
    // recorded below all the same.
    if (kind == "needItem" && item) NeedItemCloud::Show(container, game.Get(), *item);
    else if (kind == "busyHands") SimpleCloud::AnimateBusyHandsCloud(container);
    else if (kind == "gears") SimpleCloud::AnimateGearsCloud(container);
    else if (kind == "noRoom") SimpleCloud::AnimateNoRoomCloud(container);
    cloud = ShownCloud{std::move(kind), item};
    clouds.push_back(*cloud);
}

void HeroObj::PlaySayCloudAnim(std::string msg, float time) {
    ClearCloud();
    SayCloud::Show(std::move(msg), CloudContainer(), time);
}

// --- Zev

void ZevObj::InitGame(Model::Game::Game& level) {
    HeroObj::InitGame(level);
    // The copies go on the hands' item holders, which keep the item at the hand's depth.
    auto holder = [](const Platform::Ref<Platform::SpriteRenderer>& sprite,
                     const Platform::Ref<Platform::Transform>& container) -> Platform::Transform* {
        return sprite ? &sprite->transform() : container.Get();
    };
    const World::Hotel::Hotels::HotelObj* hotel = level.hotel.Get();
    // Forgotten first, so a level without garbage recycling does not keep the item of the level
    // before.
    garbageItem.reset();
    if (level.cs && level.cs->cleanStrategy() == Model::Director::CleanStrategy::garbageRecycling)
        garbageItem = level.cs->cleanerItemId();
    if (Platform::Transform* left = holder(leftHandItemSprite, leftHandContainer))
        leftHandSprites = HandItemSprites::CopyFor(*left, hotel, leftHandSprites);
    if (Platform::Transform* right = holder(rightHandItemSprite, rightHandContainer))
        rightHandSprites = HandItemSprites::CopyFor(*right, hotel, rightHandSprites);
}

void ZevObj::SetLeftHandItem(std::optional<Model::Director::ItemId> item) {
    leftHandItem = item;
    HandItemSprites::Show(leftHandSprites.Get(), leftHandItemSprite.Get(), game.Get(), item);
    SetBool("keep_l", item.has_value());
    ShowHands();
}

void ZevObj::SetRightHandItem(std::optional<Model::Director::ItemId> item) {
    rightHandItem = item;
    HandItemSprites::Show(rightHandSprites.Get(), rightHandItemSprite.Get(), game.Get(), item);
    SetBool("keep_r", item.has_value());
    ShowHands();
}

void ZevObj::SetHandContainersActive(bool value) {
    handsShown = value;
    ShowHands();
}

// Changes of item, work and handsShown all end here, so the hands follow one rule. With an item in
// the left hand only and no work, the left container shows alone; once work starts, both are
// hidden.
void ZevObj::ShowHands() {
    const bool shown = handsShown && !somethingMakingType;
    const auto mark = [this](const Platform::Ref<Platform::Transform>& container, std::optional<Model::Director::ItemId> item) {
        // Without the first test an empty hand would count as garbage when no garbage item is set,
        // since two empty optionals compare equal.
        const bool garbage = garbageItem && item == garbageItem;
        // A hand that carries the mark component from earlier has to be set back to none; a hand
        // with neither garbage nor component is left untouched.
        auto* marked = container ? container->gameObject().GetComponent<View::Components::HighlightElementId>() : nullptr;
        if (garbage || marked)
            View::Components::HighlightElementId::Mark(container->gameObject(), garbage ? View::Components::HighlightElemId::hotelZevGarbageHand
                                                                                      : View::Components::HighlightElemId::none);
    };
    mark(leftHandContainer, leftHandItem);
    mark(rightHandContainer, rightHandItem);
    if (leftHandContainer) leftHandContainer->gameObject().SetActive(shown && leftHandItem.has_value());
    if (rightHandContainer) rightHandContainer->gameObject().SetActive(shown && rightHandItem.has_value());
}

void ZevObj::ShowSomethingMaking(std::optional<SomethingMakingType> type) {
    HeroObj::ShowSomethingMaking(type);
    if (bubblesParticles) {
        if (type == SomethingMakingType::bubbles) bubblesParticles->Play();
        else bubblesParticles->Stop();
    }
    ShowHands();
}

void ZevObj::PauseAnimations(bool pause) {
    HeroObj::PauseAnimations(pause);
    if (bubblesParticles) bubblesParticles->simulationSpeed = pause ? 0.0f : 1.0f;
}

void ZevObj::ResetState() {
    HeroObj::ResetState();
    SetLeftHandItem(std::nullopt);
    SetRightHandItem(std::nullopt);
    UnBindCar();
    drive = false;
}

// The base call has to come first, as it makes sure there is an agent to subscribe to.
void ZevObj::Awake() {
    HeroObj::Awake();
    driveStop = agent->onStop.Subscribe([this] { drive = false; });
}

// No facing is asked for, so Zev stays turned along the last segment. A route too short to walk
// gives false, in line with the stop that has already run.
void ZevObj::Drive(const std::vector<Platform::Vector3>& points) { drive = Walk(points, std::nullopt, true); }

// Releasing first also covers binding the same car again: it is let go and then bound anew.
void ZevObj::BindCar(World::Hotel::Transport::CarWithDriverObj& value) {
    UnBindCar();
    heldCar = &value;
    value.BindTo(agent.Get());
}

// A car that someone else drives by now stays theirs.
void ZevObj::UnBindCar() {
    World::Hotel::Transport::CarWithDriverObj* held = heldCar.Get();
    if (held && held->bindAgent() == agent.Get()) held->BindTo(nullptr);
    heldCar.Reset();
}

World::Hotel::Transport::CarWithDriverObj* ZevObj::car() const { return heldCar.Get(); }

// --- Zidudi

void ZidudiObj::SetRegistration(bool value) {
    registration = value;
    SetBool("registration", value);
}

void ZidudiObj::ResetState() {
    HeroObj::ResetState();
    SetRegistration(false);
}

}  // namespace World::Hotel::Characters
