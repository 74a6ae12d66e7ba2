#pragma once
// The chain between the last level and the golden safe: locked, or broken open.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Popups::SeasonPass::RewardRoad {

class SeasonPassChainComponent : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> lockedChain, unlockedChain;

    void SetUnlocked(bool unlocked);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::SeasonPass::RewardRoad
