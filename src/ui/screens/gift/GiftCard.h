#pragma once
// One card of the gift screen: the reward's picture and count, or, for booster
// tokens, the token face whose bar holds ten tokens: it flips, fills up by the reward
// and, when the tokens reach ten, collects a whole booster and refills from zero.

#include <string>
#include <vector>

#include "common/Reward.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace View::Components {
class CoinImage;
}

namespace View::Screen::Gift {

class GiftCardBoostersCollection;

class GiftCard : public Platform::Component {
public:
    static constexpr const char* turnTrigger = "Turn";
    static constexpr const char* collectedTrigger = "Collected";
    static constexpr int tokensPerBooster = 10;

    Platform::Ref<Platform::Transform> iconFlySource;
    Platform::Ref<Platform::GameObject> itemRewardSkin;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<GiftCardBoostersCollection> boostersCollection;
    Platform::Ref<Platform::Image> tokenIcon;
    Platform::Ref<View::Components::CoinImage> coinImage;
    Platform::Ref<Platform::Text> valueTxt, tokensValueTxt;
    Platform::Ref<Platform::GameObject> valueFlag;
    Platform::Ref<Platform::GameObject> avatarPane;
    Platform::Ref<Platform::Image> avatarImg;
    Platform::Ref<Platform::GameObject> avatarGoldenPane;
    Platform::Ref<Platform::Image> avatarGoldenImg;
    Platform::Ref<Platform::GameObject> skinPane;
    Platform::Ref<Platform::Image> skinImg;
    Platform::Ref<Platform::GameObject> cascadeValueFlag;
    Platform::Ref<Platform::Text> cascadeValueTxt;
    Platform::Ref<Platform::GameObject> tokenProgressSkin;
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::Text> progressTxt, progressValueTxt;
    // The bar's filler for the time, speed and money tokens, in that order.
    std::vector<Platform::Ref<Platform::GameObject>> boostersSliderFiller;
    Platform::Ref<Platform::RectTransform> itemSpawnIcon;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Core::Components::Basic::Btn> tooltipBtn;

    // Items with neither a face of their own nor an icon fail with the icon table's error.
    void Init(Core::App& app, const Model::Rewards::Reward& reward, bool isCascadeReward);
    void FillToken(int fillerIdx);
    void SetBoosterSpawnIcon(Model::Players::PlayerItemId playerItemId);
    void InitTooltip();
    void ShowTooltip();
    static void CloseAllTooltips();

    // Token cards only; an empty handle for the others.
    Platform::Sequence PlayFlipAnim();
    Platform::Sequence PlayFillAnim();
    // Only when the tokens reach a whole booster.
    Platform::Sequence PlayBoosterCollectAnimation();
    Platform::Sequence PlayTokensAnimation(int startValue, int targetValue, float time, std::function<void()> onStart);

    const Model::Rewards::Reward& reward() const { return shown; }
    bool isToken() const { return token; }
    bool boosterReadyForCollect() const { return readyForCollect; }
    const std::string& tooltipText() const { return tooltipTxt; }
    // The player's tokens of the card's item before the reward.
    int tokensBefore() const;

    static void Register(Platform::ComponentRegistry& registry);

private:
    void SetTokenAmount(int amount, int target);

    Core::App* app = nullptr;
    Model::Rewards::Reward shown;
    bool token = false;
    std::string tooltipTxt;
    bool readyForCollect = false;
    bool tooltipBound = false;
};

}  // namespace View::Screen::Gift
