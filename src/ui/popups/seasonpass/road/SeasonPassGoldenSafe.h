#pragma once
// The golden safe at the end of the season's road: locked without the golden ticket,
// unlocked with it until its goal is reached, then ready to collect, then collected.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/seasonpass/road/LifeEvents.h"
#include "ui/popups/seasonpass/road/SeasonPassRoadSource.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic

namespace View::Popups::SeasonPass::RewardRoad {

class SeasonPassGoldenSafe : public Platform::Component {
public:
    enum class State : int32_t { locked = 0, unlocked = 1, readyForCollect = 2, collected = 3 };

    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Core::Components::Basic::BtnText> collectBtn, buyGoldenTicketBtn;
    Platform::Ref<Platform::Text> title, lockedDescription, unlockedDescription;
    Platform::Ref<Platform::GameObject> lockedState, unlockedState, readyForCollectState, collectedState;
    Platform::Ref<Platform::RectTransform> tooltipAnchor;

    void Init(Core::App& app, SeasonPassRoadSource source, std::function<void()> onBuyGoldenTicket,
              std::function<void()> onCollect);
    void UpdateState();
    void UpdateTexts();

    // Of the live state; locked without one.
    State state() const;

    void OnCollect();
    void OnClick();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    Core::App* app = nullptr;
    SeasonPassRoadSource source;
    std::function<void()> onBuyGoldenTicket, onCollect;
    bool inited = false;
    Platform::SubscriptionBag subscriptions;
    LifeEvents events;
};

}  // namespace View::Popups::SeasonPass::RewardRoad
