#pragma once
// The achievement book ("Popups/AchievementBook/AchievementBookPopup"): the player's
// visible achievements as a grid of tiles, sorted when it opens so that rewards ready
// to collect come first and achievements with every stage done last, the progress in
// stages, the collect of a completed stage (gems fly into the book's pane) and the
// inspect that closes the book and leads to where an achievement progresses.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/AchievementId.h"
#include "common/TutorialIds.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/achievements/AchievementTile.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups::AchievementBook {

class AchievementTileGridAdapter;

class AchievementBookPopup : public Core::UI::Pref::WrappedPopup {
public:
    using AchievementId = Model::AchievementsModel::AchievementId;
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/AchievementBook/AchievementBookPopup"};
    // The tutorial's action that collects the topmost entry, and the trigger the book's
    // close fires.
    static constexpr auto collectFirstAchievementAction = Core::AppModule::Tutorial::TutorialActionId::collectFirstAchievement;
    static constexpr auto achievementBookPopupClosedTrigger = Core::AppModule::Tutorial::TutorialTriggerId::achievementBookPopupClosed;

    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::GameObject> gemsPane;
    Platform::Ref<Platform::Text> titleTxt, progressDescriptionTxt, progressTxt;
    Platform::Ref<AchievementTileGridAdapter> recyclableScrollRect;

    AchievementBookPopup();
    ~AchievementBookPopup() override;

    static AchievementBookPopup& Create();
    void Init(Core::App& app);

    void InitPanes();
    void InitScrollRect();
    void UpdateProgressAndSortPanes(bool isSort);
    Platform::Task<void> CollectReward(AchievementId id);
    void InspectAchievement(AchievementId id);
    void HandleTutorialAction(int32_t actionId);

    int32_t totalStagesCount() const { return totalStages; }
    // The entries in insertion order, as the module listed them.
    const std::vector<std::shared_ptr<AchievementTileItemModel>>& entries() const { return tilesData; }
    bool isCollecting() const { return collectLock != nullptr; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void SetInteractable(bool interactable) override;
    void OnDestroy() override;

private:
    // Holds the book's input gate for a collect; gives it back once, when released or
    // destroyed, so no road out of a collect leaves the game without input.
    class CollectLock {
    public:
        CollectLock();
        ~CollectLock();
        CollectLock(const CollectLock&) = delete;
        CollectLock& operator=(const CollectLock&) = delete;
    };

    Platform::Task<void> RewardAnim(AchievementTile* tile, AchievementId id);
    void StopListening();

    Core::App* app = nullptr;
    std::vector<std::shared_ptr<AchievementTileItemModel>> tilesData;
    std::map<AchievementId, std::shared_ptr<AchievementTileItemModel>> tilesDataDictionary;
    int32_t totalStages = 0;
    std::unique_ptr<CollectLock> collectLock;
    Platform::SubscriptionBag subscriptions;
    Platform::Subscription gridReady;
    std::optional<std::uint64_t> changedHandler;
};

}  // namespace View::Popups::AchievementBook
