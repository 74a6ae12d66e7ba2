/*
 * Makes the shades that trail a boosted hero: copies of a template which wait, run the hero's
 * route with an agent of their own and destroy themselves at its end. CreateMoveShades sets each
 * copy up and starts SetPath without awaiting it. Init leaves a shade inactive, and SetPath
 * activates it after its delay, so Init has to come first.
 */
#include "scene/characters/MoveShadeObj.h"

#include "foundation/core/text/StringUtils.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Quaternion.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/FloorDepth.h"
#include "scene/skins/ActiveSkins.h"

namespace World::Hotel::Characters {

using namespace Model::GameEvents;

std::vector<MoveShadeObj*> MoveShadeObj::CreateMoveShades(const Walk& walk) {
    std::vector<MoveShadeObj*> shades;
    for (int k = 0; k < shadeCount; ++k) {
        Platform::GameObject& copy = CharacterTemplates::Instantiate(walk.shadeTemplate, walk.parent);
        copy.SetName(::Core::Utils::StringUtils::StripEnding(copy.name(), "(Clone)"));
        copy.transform().SetPosition(walk.position);
        copy.transform().SetLocalRotation(Platform::Quaternion::identity());
        auto* shade = copy.GetComponent<MoveShadeObj>();
        if (!shade) throw std::logic_error("the shade template " + walk.shadeTemplate + " has no MoveShadeObj");
        shade->agent->SetNavMesh(walk.navMesh);
        if (walk.skin && shade->skelAnim) walk.skin->ApplySkin(*shade->skelAnim);
        shade->Init(walk.isPaused, walk.runAnim, walk.speed, AlphaOf(k), k);
        // Route and speed are the same for each shade, so it is the delay that sets them apart
        // along the way.
        shade->SetPath(walk.path, DelayOf(k)).Forget(Platform::CancelReport::ignore);
        shades.push_back(shade);
    }
    return shades;
}

void MoveShadeObj::Awake() {
    if (!agent) agent = GetComponent<World::Core::MoveAgent2D>();
    if (!agent) agent = gameObject().AddComponent<World::Core::MoveAgent2D>();
    GameEventHandler::AddTo<Events::DisableShades>(gameObject(), [this](const Events::DisableShades&) {
        agent->gameObject().SetActive(false);
        agent->Stop();
    });
    GameEventHandler::AddTo<Events::PauseGameEvent>(gameObject(),
                                                    [this](const Events::PauseGameEvent& ev) { PauseAnimations(ev.pause); });
}

void MoveShadeObj::Init(std::function<bool()> isPaused, std::string runAnim, float speed, float alpha, int k) {
    runAnimation = std::move(runAnim);
    step = k;
    agent->Init(std::move(isPaused), speed);
    if (skelAnim) {
        // Shade 0 keeps the template's depth and shade 2 is shifted by twice zStep. The shift adds
        // to the present value, so Init must run just once per shade.
        if (auto* depth = skelAnim->GetComponent<FloorDepth>()) depth->offset += static_cast<float>(k) * zStep;
        else {
            Platform::Vector3 at = skelAnim->transform().localPosition();
            at.z += static_cast<float>(k) * zStep;
            skelAnim->transform().SetLocalPosition(at);
        }
        if (skelAnim->player.skeletonData) skelAnim->skeleton().color.a = alpha;
    }
    gameObject().SetActive(false);
}

// The path is taken by value because the coroutine outlives the caller's walk. After the wait the
// shade may be gone, so self is checked before any member is touched.
Platform::Task<void> MoveShadeObj::SetPath(std::vector<Platform::Vector3> path, float wait) {
    const Platform::Ref<MoveShadeObj> self(this);
    co_await Platform::Delay(wait, gameObject().DestroyToken());
    if (!self) co_return;
    gameObject().SetActive(true);
    if (skelAnim && skelAnim->player.skeletonData && !runAnimation.empty()) skelAnim->SetAnimation(0, runAnimation, true);
    // Subscribed before Move, which raises onStop at once for a route too short to walk; later,
    // that stop would be missed and the shade would remain.
    removeOnStop = agent->onStop.Subscribe([this] { Remove(); });
    try {
        agent->Move(path);
    } catch (const std::exception&) {
        // A Move that throws raises no onStop, so the shade is removed directly.
        Remove();
    }
}

void MoveShadeObj::Remove() {
    removeOnStop.Dispose();
    Platform::GameObject::Destroy(&gameObject());
}

void MoveShadeObj::PauseAnimations(bool pause) {
    if (skelAnim) skelAnim->SetTimeScale(pause ? 0.0f : 1.0f);
}

}  // namespace World::Hotel::Characters
