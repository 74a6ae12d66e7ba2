#pragma once
// One look of a reward on the season's road (an item with its count, a skin preview,
// an avatar): its picture, its lock, ready and collected marks, and the animator that
// plays the changes. Animator calls are skipped while the animator is missing or off.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform
namespace Core::Components::Basic {
class Btn;
}

namespace View::Popups::SeasonPass::RewardRoad {

class SeasonPassRewardComponent : public Platform::Component {
public:
    static constexpr const char* collectedParam = "collected";
    static constexpr const char* unlockedParam = "unlocked";
    static constexpr const char* readyToCollectParam = "readyToCollect";
    static constexpr const char* collectedInstantParam = "collectedInstant";

    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::Image> img;
    Platform::Ref<Platform::Text> readyToCollectTxt, text;
    Platform::Ref<Platform::GameObject> lockObj, readyForCollectObj, collectedObj, boxIcon;
    Platform::Ref<Platform::RectTransform> tooltipAnchor;

    void SetAnimUnlocked(bool value);
    void SetAnimReadyToCollect(bool value);
    void SetAnimCollected(bool value);
    void SetAnimCollectedInstantTrigger();
    void ShowBuyGoldenTicketTooltip();
    // A one-text tooltip above the look, closed by a second tap on it or after 5 s.
    void ShowTextTooltip(const std::string& title);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // The animator hears nothing while its look is hidden; what was asked meanwhile is
    // given to it when the look shows.
    void OnEnable() override;

private:
    Platform::Animator* LiveAnimator() const;

    bool unlocked = false, readyToCollect = false, collected = false, collectedInstant = false;
};

}  // namespace View::Popups::SeasonPass::RewardRoad
