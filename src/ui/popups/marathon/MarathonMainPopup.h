#pragma once
// The marathon's main popup ("Units/Marathon/MarathonMainLikesPopup" or "...Smiles"):
// the league with its flag, the time left to the end of scoring, the bar to the next
// personal goal, and the leaderboard, or the loading or offline pane while the table
// is not there. Its league badge opens the about-leagues screen, its info button the
// leagues' explanation. Each table refresh replays the leaderboard's animations; the personal
// goals reached are paid one by one once it is shown.

#include <memory>
#include <cstdint>
#include <optional>

#include "data/player/happenings/HappeningMeta.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
class MarathonMainPopupView;
}  // namespace Core::AppModule::Happenings::Marathon
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonLeaderboard;
class MarathonLeagueItems;

class MarathonMainPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonMainLikesPopup"};
    static const char* TemplateFor(Model::Happenings::MarathonTarget target);

    Platform::Ref<Platform::Text> titleTxt, timerTxt, leagueTxt, goalTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, infoBtn, leagueStickBtn;
    Platform::Ref<MarathonLeagueItems> topLeagueFlag, leagueStickFlag;
    Platform::Ref<Platform::GameObject> leagueStickCrown;
    Platform::Ref<Platform::Slider> goalSlider;
    Platform::Ref<Platform::GameObject> goalGift, loadingPane, noInternetPane;
    // Where the own row's copy is pinned while the own row is above or below the view.
    Platform::Ref<Platform::GameObject> topStickyPlayerContainer, bottomStickyPlayerContainer;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Platform::RectTransform> content;

    MarathonMainPopup();
    ~MarathonMainPopup() override;

    static MarathonMainPopup& Create(Model::Happenings::MarathonTarget target);
    MarathonMainPopup& Init(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl);

    // The controller's view of the popup while it is open.
    std::shared_ptr<Core::AppModule::Happenings::Marathon::MarathonMainPopupView> view() const { return popupView; }
    bool isAnimatingNow() const;
    void UpdateLoadingState();
    Platform::Task<void> RefreshPopupContentWithAnim();
    MarathonLeaderboard* leaderboard() const { return board.get(); }

    void OnInfoBtn();
    void OnLeagueStickBtn();

    static void Register(Platform::ComponentRegistry& registry);

private:
    void UpdateGoals();
    void UpdateTimer();
    Platform::Task<void> RefreshTimerEverySecond();
    Platform::Task<void> PayGoalsWhenShown();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Marathon::MarathonCtl* ctl = nullptr;
    std::unique_ptr<MarathonLeaderboard> board;
    std::shared_ptr<Core::AppModule::Happenings::Marathon::MarathonMainPopupView> popupView;
    bool refreshing = false;
    uint64_t tutorialActionHandler = 0;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Marathon
