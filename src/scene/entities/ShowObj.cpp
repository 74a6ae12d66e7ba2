/*
 * Runs the show stage's view: the order bubble with its timer, the show number, and the audience
 * that claps and can be upgraded. At most one bubble is tracked at a time; creating another first
 * sends the old one away. The positions for likes and coins come from the bubble while there is
 * one and from the stage otherwise, so callers get a place in either case.
 */
#include "scene/entities/ShowObj.h"

#include "foundation/events/EventsTutorial.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "platform/animation/Animator.h"
#include "platform/async/WhenAll.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/SceneTemplates.h"
#include "scene/views/GameSpriteProvider.h"

namespace World::Hotel::Entities {

using View::SceneUI::Orders::GuestZidudiOrder;

namespace {
const int32_t showNumId = Platform::Animator::StringToHash("show_num");
const int32_t applauseId = Platform::Animator::StringToHash("Applause");
}  // namespace

const std::shared_ptr<::Core::Utils::Log> ShowObj::log = ::Core::Utils::Log::create("ShowObj");

void ShowObj::CreateZidudiOrder(Model::Game::Game& game, const Model::Director::GuestTimer& timer, int32_t show) {
    ClearZidudiOrder();
    Platform::Transform* parent = orderPoint ? orderPoint.Get() : &transform();
    auto& bubble = SceneTemplates::Create<GuestZidudiOrder>(GuestZidudiOrder::templatePath, parent);
    bubble.Init(game, timer, World::Core::ShowOrderSpriteProvider(show).GetSprite(game), false, true);
    bubble.AppearAnim();
    // Stored before the trigger fires, so a listener that asks for the order's positions already
    // gets those of the new bubble.
    zidudiOrder = &bubble;
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(Model::Game::LevelTriggerIds::showOrderCreated);
}

void ShowObj::ResetZidudiTimer(const Model::Director::GuestTimer& timer) {
    if (!zidudiOrder) {
        log->warn("zidudiOrder is null in ResetZidudiTimer");
        return;
    }
    zidudiOrder->ResetTimer(timer);
}

void ShowObj::ClearZidudiOrder() {
    if (zidudiOrder) zidudiOrder->HideAndDestroyAnim();
    // The reference goes at once, though the bubble may still be playing its hiding animation.
    // From here ResetZidudiTimer just logs a warning, and the positions fall back to the stage.
    zidudiOrder.Reset();
}

// Tries the bubble's own point, then orderPoint, then the stage itself. The result may belong to
// the bubble, so do not keep it beyond the bubble's life.
Platform::Transform& ShowObj::zidudiOrderLikePos() {
    if (zidudiOrder && zidudiOrder->likePos) return *zidudiOrder->likePos;
    return orderPoint ? *orderPoint : transform();
}

Platform::Transform& ShowObj::zidudiOrderCoinsPos() {
    if (zidudiOrder && zidudiOrder->coinsPos) return *zidudiOrder->coinsPos;
    return orderPoint ? *orderPoint : transform();
}

void ShowObj::SetShowNum(int32_t value) {
    showNum = value;
    if (Platform::Animator* a = animator.Get()) a->SetInteger(showNumId, value);
}

void ShowObj::ApplauseAnim() {
    ++applause;
    for (const auto& audience : audienceAnimators)
        if (Platform::Animator* a = audience.Get()) a->SetTrigger(applauseId);
}

void ShowObj::SetTier(int tier) {
    CommonEntityObj::SetTier(tier);
    // Tier 0, the stage before any upgrade, has no audience; it appears from tier 1 on.
    if (Platform::GameObject* audience = audienceContainer.Get()) audience->SetActive(tier > 0);
}

void ShowObj::PauseAnimations(bool pause) {
    CommonEntityObj::PauseAnimations(pause);
    // These animators are listed by reference, so they follow the pause wherever they sit in the
    // scene.
    for (const auto& audience : audienceAnimators)
        if (Platform::Animator* a = audience.Get()) a->SetSpeed(pause ? 0.0f : 1.0f);
}

void ShowObj::SetLoseReasonHighlightElementActive(bool active) {
    // Recorded even when no highlight element is set.
    loseReasonHighlight = active;
    if (auto* element = loseReasonHighlightElementId.Get()) element->gameObject().SetActive(active);
}

void ShowObj::ResetState() {
    SetWorking(false);
    ClearZidudiOrder();
    SetLoseReasonHighlightElementActive(false);
    SetShowNum(0);
}

Platform::Task<void> ShowObj::RunUpgradeAudienceEffect(const UpgradeEffectFactory& effectFactory) {
    std::vector<Platform::Task<void>> effects;
    for (const auto& mask : audienceMasks) {
        // Each mask that is set gets an effect of its own from the factory; empty entries are
        // skipped.
        if (Platform::SpriteRenderer* picture = mask.Get())
            effects.push_back(effectFactory().PlayAndDestroy(upgradeEntityEffectConfig, picture));
    }
    // The effects are awaited together, so the returned task ends when the last of them does.
    return Platform::WhenAll(std::move(effects));
}

}  // namespace World::Hotel::Entities
