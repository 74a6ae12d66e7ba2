/*
 * Plays a timed particle effect while one object is swapped for another, revealed, or just
 * highlighted. Each PlayAndDestroy overload is a coroutine that applies the config, shapes the
 * white particles on a picture, steps through its waits and finally schedules the effect's own
 * destruction. The waits hang on the effect's destroy token, so removing the effect cancels a
 * running play. The target objects belong to others and may vanish during a wait, which is why
 * they are held as Refs and tested again after it.
 */
#include "scene/ui/fx/UpgradeEntityEffect.h"

#include "foundation/core/log/Log.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/particles/ParticleShapeMask.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/SceneTemplates.h"

namespace View::Components::Fx {

namespace {

const std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create<UpgradeEntityEffect>();

// An empty reference and a renderer without a sprite both count as no picture.
bool HasPicture(const Platform::Ref<Platform::SpriteRenderer>& renderer) {
    return renderer && renderer->FindSprite() != nullptr;
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// The reference is taken by value, so it lives in the coroutine's frame although the caller
// doesn't await the task. It is tested again after the delay, before the destruction.
Platform::Task<void> DestroyAfter(Platform::Ref<Platform::GameObject> object, float seconds) {
    co_await Platform::Delay(seconds, object->DestroyToken());
    if (object) Platform::GameObject::Destroy(object.Get());
}

}  // namespace

UpgradeEntityEffect& UpgradeEntityEffect::Create(Platform::Transform* parent) {
    return World::Hotel::SceneTemplates::Create<UpgradeEntityEffect>(templatePath, parent);
}

void UpgradeEntityEffect::Awake() {
    if (smokeDisappear) smokeDisappear->SetActive(false);
    // Remembered before SetUp first overwrites startSize. SetUp multiplies this base and not the
    // current size, so running it twice doesn't compound: base 0.2 with particleSize 1.5 gives 0.3
    // each time.
    if (upgradeWhiteParticles) whiteBaseSize = upgradeWhiteParticles->startSize;
}

void UpgradeEntityEffect::SetUp(const UpgradeEntityEffectConfig& config) {
    if (upgradeWhiteParticles) {
        upgradeWhiteParticles->startSize = whiteBaseSize * config.particleSize;
        // One number sets both the cap on living particles and the emission rate, so a config of
        // 1000 allows 1000 at once, emitted at 1000 a second.
        upgradeWhiteParticles->maxParticles = config.particleNum;
        upgradeWhiteParticles->rateOverTime = float(config.particleNum);
    }
    if (upgradeStarParticles) {
        upgradeStarParticles->rateOverTime = float(config.starEmissionRate);
        upgradeStarParticles->shapeScale = config.starShapeScale;
    }
}

void UpgradeEntityEffect::ShapeWhiteParticlesOn(Platform::SpriteRenderer& renderer) {
    if (!upgradeWhiteParticles) return;
    Platform::ParticleSystem& white = *upgradeWhiteParticles;
    white.shape = Platform::ParticleShape::sprite;
    const Platform::Sprite* sprite = renderer.FindSprite();
    // A renderer without a sprite gives an empty mask, which replaces the mask of any earlier
    // picture.
    white.shapeMask = sprite ? Platform::ParticleShapeMask::FromSprite(*sprite) : Platform::ParticleShapeMask{};
    white.shapeScale = renderer.transform().localScale();
    // The particles live in their object's space: it stands where the picture is, in front.
    const Platform::Vector3 at = renderer.transform().position();
    white.transform().SetPosition({at.x, at.y, white.transform().position().z});
}

// The token is that of the effect's object, not of the pictures: losing a picture lets the play go
// on, losing the effect ends it with OperationCanceledError.
Platform::Task<void> UpgradeEntityEffect::Wait(float seconds) {
    return Platform::Delay(seconds, gameObject().DestroyToken());
}

void UpgradeEntityEffect::DestroyLater() {
    // The task isn't awaited, so the play completes first and the effect lingers for destroyDelay.
    // Cancellation is ignored because the object may well be destroyed earlier, for example with
    // its scene.
    DestroyAfter(Platform::Ref<Platform::GameObject>(gameObject()), destroyDelay).Forget(Platform::CancelReport::ignore);
}

// Takes 1 + 0.3 + 1 = 2.3 s. The smoke starts one step before the new object is hidden, so the
// object disappears behind a puff that is already there.
Platform::Task<void> UpgradeEntityEffect::Smoke(Platform::GameObject* newObject, Platform::SpriteRenderer* newPicture) {
    const Platform::Ref<Platform::GameObject> newObj(newObject);
    const Platform::Ref<Platform::SpriteRenderer> newRenderer(newPicture);
    co_await Wait(smokeWait);
    if (smokeDisappear) {
        if (newRenderer) {
            const Platform::Vector3 at = newRenderer->transform().position();
            smokeDisappear->transform().SetPosition({at.x, at.y, smokeDisappear->transform().position().z});
        }
        smokeDisappear->SetActive(true);
    }
    co_await Wait(step);
    SetActive(newObj, false);
    co_await Wait(smokeWait);
}

Platform::Task<void> UpgradeEntityEffect::PlayAndDestroy(UpgradeEntityEffectConfig config,
                                                         Platform::GameObject* oldObject,
                                                         Platform::SpriteRenderer* oldPicture,
                                                         Platform::GameObject* newObject,
                                                         Platform::SpriteRenderer* newPicture, bool useSmokeDisappear) {
    // Taken before the first wait, while the raw pointers are still valid. After a wait only the
    // Refs are used, since they can tell that an object is gone.
    const Platform::Ref<Platform::GameObject> oldObj(oldObject), newObj(newObject);
    const Platform::Ref<Platform::SpriteRenderer> oldRenderer(oldPicture), newRenderer(newPicture);
    try {
        SetUp(config);
        // With one object in both roles the swap would hide the very thing it has to show, so this
        // case becomes a plain reveal; two null pointers come here too. The reveal is awaited
        // inside the try, so its errors are logged like those of a swap.
        if (oldObject == newObject) {
            co_await PlayAndDestroy(config, newObject, newPicture, useSmokeDisappear);
            co_return;
        }
        const bool oldUsable = HasPicture(oldRenderer);
        if (oldUsable) ShapeWhiteParticlesOn(*oldRenderer);
        SetActive(oldObj, true);
        SetActive(newObj, false);
        // Without a usable old picture the particles have no shape to start from. They then wait
        // one step and start on the new picture, while the stars, which play only around an old
        // picture, stay out.
        bool whiteStarted = false;
        if (oldUsable) {
            if (upgradeWhiteParticles) upgradeWhiteParticles->Play(true);
            whiteStarted = true;
            if (upgradeStarParticles) {
                upgradeStarParticles->transform().SetPosition(oldRenderer->transform().position());
                upgradeStarParticles->Play(true);
            }
        }
        co_await Wait(step);
        // The swarm takes the new picture's shape as the old object goes, one step before the new
        // object shows.
        if (newRenderer) ShapeWhiteParticlesOn(*newRenderer);
        if (!whiteStarted && HasPicture(newRenderer) && upgradeWhiteParticles) upgradeWhiteParticles->Play(true);
        SetActive(oldObj, false);
        co_await Wait(step);
        SetActive(newObj, true);
        co_await Wait(step);
        if (upgradeWhiteParticles) upgradeWhiteParticles->Stop(true);
        co_await Wait(step);
        if (useSmokeDisappear) co_await Smoke(newObj.Get(), newRenderer.Get());
        DestroyLater();
    } catch (const Platform::OperationCanceledError&) {
        throw;  // the effect itself is gone (the scene was unloaded): nothing to tell
    } catch (const std::exception& e) {
        log->error("Error: ", e);
    }
}

// Follows the timing of a swap without an old picture: particles at 0.3 s, object shown at 0.6 s,
// particles stopped at 0.9 s, end at 1.2 s. The object isn't hidden first, so it must come in
// inactive if it is to appear. There is no handler here: when called directly, errors reach
// whoever awaits the task.
Platform::Task<void> UpgradeEntityEffect::PlayAndDestroy(UpgradeEntityEffectConfig config,
                                                         Platform::GameObject* newObject,
                                                         Platform::SpriteRenderer* newPicture, bool useSmokeDisappear) {
    const Platform::Ref<Platform::GameObject> newObj(newObject);
    const Platform::Ref<Platform::SpriteRenderer> newRenderer(newPicture);
    SetUp(config);
    co_await Wait(step);
    if (newRenderer) ShapeWhiteParticlesOn(*newRenderer);
    if (upgradeWhiteParticles) upgradeWhiteParticles->Play(true);
    co_await Wait(step);
    SetActive(newObj, true);
    co_await Wait(step);
    if (upgradeWhiteParticles) upgradeWhiteParticles->Stop(true);
    co_await Wait(step);
    if (useSmokeDisappear) co_await Smoke(newObj.Get(), newRenderer.Get());
    DestroyLater();
}

Platform::Task<void> UpgradeEntityEffect::PlayAndDestroy(UpgradeEntityEffectConfig config,
                                                         Platform::SpriteRenderer& newPicture) {
    const Platform::Ref<Platform::SpriteRenderer> newRenderer(newPicture);
    SetUp(config);
    if (newRenderer) ShapeWhiteParticlesOn(*newRenderer);
    if (upgradeWhiteParticles) upgradeWhiteParticles->Play(true);
    // Three steps of play and one after the stop make 4 * 0.3 = 1.2 s, as long as the other plays
    // without smoke.
    co_await Wait(3 * step);
    if (upgradeWhiteParticles) upgradeWhiteParticles->Stop(true);
    co_await Wait(step);
    DestroyLater();
}

}  // namespace View::Components::Fx
