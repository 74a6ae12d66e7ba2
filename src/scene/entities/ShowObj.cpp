#include "scene/entities/ShowObj.h"

#include "foundation/events/EventsTutorial.h"
#include "level/runtime/LevelTriggerIds.h"
#include "platform/animation/Animator.h"
#include "platform/async/WhenAll.h"
#include "platform/render/SpriteRenderer.h"

namespace World::Hotel::Entities {

namespace {
const int32_t showNumId = Platform::Animator::StringToHash("show_num");
const int32_t applauseId = Platform::Animator::StringToHash("Applause");
}  // namespace

void ShowObj::CreateZidudiOrder(const Model::Director::GuestTimer& timer, int32_t show) {
    zidudiOrder = ZidudiOrder{timer, show};
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(Model::Game::LevelTriggerIds::showOrderCreated);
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
    if (Platform::GameObject* audience = audienceContainer.Get()) audience->SetActive(tier > 0);
}

void ShowObj::PauseAnimations(bool pause) {
    CommonEntityObj::PauseAnimations(pause);
    for (const auto& audience : audienceAnimators)
        if (Platform::Animator* a = audience.Get()) a->SetSpeed(pause ? 0.0f : 1.0f);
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
        if (Platform::SpriteRenderer* picture = mask.Get())
            effects.push_back(effectFactory().PlayAndDestroy(upgradeEntityEffectConfig, picture));
    }
    return Platform::WhenAll(std::move(effects));
}

}  // namespace World::Hotel::Entities
