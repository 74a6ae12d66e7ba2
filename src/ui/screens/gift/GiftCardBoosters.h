#pragma once
// The booster picture on a token card: one of three, still or animated while its
// tokens collect into a whole booster.

#include "common/PlayerItemId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Screen::Gift {

class GiftCardBooster : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> idleObj, animatedObj;

    void SetAnimatedState(bool isAnimated);

    static void Register(Platform::ComponentRegistry& registry);
};

class GiftCardBoostersCollection : public Platform::Component {
public:
    Platform::Ref<GiftCardBooster> speedBooster, timeBooster, moneyBooster;
    Platform::Ref<GiftCardBooster> currentBooster;

    // Shows the booster of a booster or its token; another item shows none and keeps
    // the current one.
    void SetBooster(Model::Players::PlayerItemId booster);
    void SetBoosterAnimation(bool isAnimated);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Screen::Gift
