#include "scene/characters/HeroObj.h"

#include "level/runtime/Game.h"
#include "platform/scene/GameObject.h"
#include "scene/transport/CarWithDriverObj.h"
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

void HeroObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    agentStop = agent->onStop.Subscribe([this] {
        if (dirAfterMove) agent->SetDir(*dirAfterMove);
        dirAfterMove.reset();
    });
}

void HeroObj::SetPath(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dir) {
    dirAfterMove = dir;
    agent->Move(points);
}

void HeroObj::ResetState() {
    dirAfterMove.reset();
    agent->Stop();
    StopSomethingMakingAnim();
    cantDo = false;
    endAnim.clear();
}

void HeroObj::InitGame(Model::Game::Game& level) { game = &level; }

Platform::Transform& HeroObj::SimpleTimerContainer() {
    if (!simpleTimerContainer) simpleTimerContainer = &ChildAt(transform(), "SimpleTimerContainer", defaultTimerPoint);
    return *simpleTimerContainer;
}

Platform::Transform& HeroObj::CloudContainer() {
    if (!cloudContainer) cloudContainer = &ChildAt(transform(), "CloudContainer", defaultCloudPoint);
    return *cloudContainer;
}

void HeroObj::SetSomethingMakingAnim(float time, SomethingMakingType type) {
    somethingMakingTime = time;
    somethingMakingType = type;
    DestroySimpleTimerIfAny();
    simpleTimer = &SimpleTimer::CreateCommonTimer(game.Get(), SimpleTimerContainer(), time);
}

void HeroObj::StopSomethingMakingAnim() {
    somethingMakingTime.reset();
    somethingMakingType.reset();
    DestroySimpleTimerIfAny();
}

void HeroObj::DestroySimpleTimerIfAny() {
    if (simpleTimer) simpleTimer->DestroyAnimated();
    simpleTimer.Reset();
}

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
    if (kind == "needItem" && item) NeedItemCloud::Show(container, *item);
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

void ZevObj::Awake() {
    HeroObj::Awake();
    driveStop = agent->onStop.Subscribe([this] { drive = false; });
}

void ZevObj::Drive(const std::vector<Platform::Vector3>& points) {
    SetPath(points, std::nullopt);
    drive = agent->moving();
}

void ZevObj::BindCar(World::Hotel::Transport::CarWithDriverObj& value) {
    UnBindCar();
    heldCar = &value;
    value.BindTo(agent);
}

// A car that someone else drives by now stays theirs.
void ZevObj::UnBindCar() {
    World::Hotel::Transport::CarWithDriverObj* held = heldCar.Get();
    if (held && held->bindAgent() == agent) held->BindTo(nullptr);
    heldCar.Reset();
}

World::Hotel::Transport::CarWithDriverObj* ZevObj::car() const { return heldCar.Get(); }

void ZevObj::ResetState() {
    HeroObj::ResetState();
    UnBindCar();
    drive = false;
}

void ZidudiObj::ResetState() {
    HeroObj::ResetState();
    registration = false;
}

}  // namespace World::Hotel::Characters
