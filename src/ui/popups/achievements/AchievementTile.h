#pragma once
// One entry of the achievement book and the tile that shows it. The book's grid reuses
// its tiles for other entries when the list changes, so what a tile remembers (the
// stage it last showed of each achievement, for the stars' animation) is kept by
// achievement.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "common/AchievementId.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Model::Players::SubStates {
class PlayerAchievement;
}
namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace View::Popups::AchievementBook {

class AchievementTile;

struct AchievementTileItemModel {
    Core::App* app = nullptr;
    Model::AchievementsModel::AchievementId achievementId{};
    std::function<void()> onCollect;
    std::function<void()> onInspect;
    bool enableTutorialLayer = false;
    // The tile that shows this entry now.
    Platform::Ref<AchievementTile> currentAchievementTile;
};

class AchievementTile : public Platform::Component {
public:
    static constexpr const char* showStarsParameter = "ShowStars";
    static constexpr const char* stateStarsParameter = "StateStars";
    static constexpr const char* actionTrigger = "Action";

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::Text> progressTxt, completeTxt, rewardTxt;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Core::Components::Basic::BtnText> collectBtn;
    Platform::Ref<Core::Components::Basic::Btn> inspectBtn;
    Platform::Ref<Platform::GameObject> starsObj, processObj;
    std::vector<Platform::Ref<Platform::GameObject>> stars, outlines;
    Platform::Ref<Platform::GameObject> tutorialLayer;
    Platform::Ref<Platform::Animator> animator;  // optional

    void Init(Core::App& app);
    void ChangeAchievement(AchievementTileItemModel& model);
    void UpdateProgress();
    void UpdateTxt();
    void OnCollect();
    void OnInspect();
    void SimpleShowAnimation();
    void StarAnimation(int32_t notSafeStage);

    const Model::Players::SubStates::PlayerAchievement* playerAchievement() const { return shown; }
    AchievementTileItemModel* model() const { return achievementTileData; }
    // The shown achievement's current stage is completed at the server time.
    bool isStageCompleted() const;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Model::Players::SubStates::PlayerAchievement* shown = nullptr;
    AchievementTileItemModel* achievementTileData = nullptr;
    bool inited = false;
    std::map<Model::AchievementsModel::AchievementId, int32_t> stages;
    int32_t animationCnt = 0;
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups::AchievementBook
