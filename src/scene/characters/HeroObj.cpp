#include "scene/characters/HeroObj.h"

#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Characters {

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
    cloud.reset();
}

void HeroObj::SetSomethingMakingAnim(float time, SomethingMakingType type) {
    somethingMakingTime = time;
    somethingMakingType = type;
}

void HeroObj::StopSomethingMakingAnim() {
    somethingMakingTime.reset();
    somethingMakingType.reset();
}

void HeroObj::ShowCloud(std::string kind, std::optional<Model::Director::ItemId> item) {
    cloud = ShownCloud{std::move(kind), item};
    clouds.push_back(*cloud);
    HideCloudLater(++cloudGeneration).Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> HeroObj::HideCloudLater(int generation) {
    co_await Platform::Delay(cloudDuration, gameObject().DestroyToken());
    if (generation == cloudGeneration) cloud.reset();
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
