#pragma once
// The controller of the current marathon: its phase from the definition, the
// player's records and the server clock; the group table, loaded from the game
// server (or the fake table) or asked for through a forced sync while there is no
// group; the hotel view's routine step with the qualification reward, the popups
// that open by themselves, the icon's animation, the personal goals and, after the
// end of scoring, the place reward, the league move and the end of the competition.
//
// It reaches the game above it through two records of functions: MarathonGame (the
// commands, the network, the sync, the hotel) and MarathonViews (the icon, the
// popups, the gift screens), which the shell fills in.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"
#include "common/TutorialIds.h"
#include "events/marathon/MarathonCtl.h"
#include "events/marathon/MarathonLeagues.h"
#include "events/marathon/MarathonRewardValidatorService.h"
#include "events/marathon/MarathonServiceImpl.h"
#include "events/marathon/MarathonTable.h"
#include "foundation/events/GameEvents.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Happenings::Marathon {

// The popups the controller opens.
enum class MarathonPopup : int32_t { qualification = 0, qualificationDone = 1, main = 2, settingsProfile = 3 };

struct PopupChoice {
    MarathonPopup popup = MarathonPopup::main;
    bool isTutorial = false;
    bool isAutoOpen = false;

    bool operator==(const PopupChoice&) const = default;
};

struct MarathonGift {
    std::vector<Model::Rewards::Reward> rewards;
    GiftSkin skin = GiftSkin::red;
    std::string titleKey;
    std::string textKey;
    bool fromIconGiftBox = false;  // the box flies from the icon's gift box
    std::function<void()> onClaim;
};

// The main popup while it is open.
class MarathonMainPopupView {
public:
    virtual ~MarathonMainPopupView() = default;
    virtual bool isAnimatingNow() const = 0;
    virtual void UpdateLoadingState() = 0;
    virtual Platform::Task<void> RefreshPopupContentWithAnim() = 0;
};

struct MarathonGame {
    std::function<void(std::shared_ptr<const Model::Happenings::HappeningMeta>, int32_t leagueNum, bool isKing)> finish;
    std::function<void(int32_t marathonId, int32_t personalGoalRewarded)> personalGoalRewarded;
    std::function<void(Core::Commands::Main::RewardType, std::vector<Model::Rewards::Reward>, std::optional<int32_t> tier)> reward;
    std::function<void(int32_t happeningId)> popupShown;
    std::function<void(int32_t happeningId, int32_t lastPopupState)> storeLastPopupState;
    std::function<void()> setDefaultNickAndAvatar;
    // The admin panel's fake group: the command runs the action.
    std::function<void(std::function<void()> action)> admFakeMarathon;
    std::function<bool()> isAdmin;
    std::function<bool()> isNetworkReachable;
    std::function<bool()> canSyncUser;
    // The sync's check call: true on success.
    std::function<Platform::Task<bool>()> check;
    // A forced upload of the player; the server answers it with the group's order.
    std::function<void()> syncToGetGroup;
    std::function<bool()> isInMaxAvailableHotel;
    std::function<int32_t()> maxAvailableHotelId;
    std::shared_ptr<Service::MarathonGroupClient> groupClient;
};

struct MarathonViews {
    std::function<bool()> hasHotelViewScreen;
    // The hotel view's marathon icons and the play button's badge.
    std::function<void()> updateIcons;
    std::function<Platform::Task<void>()> playIconProgressAnim;
    std::function<void()> hideIconGiftBox;
    // "Tooltops.eventActiveInHotel$1" with the hotel's name, for 2 s.
    std::function<void(Platform::Transform* anchor, int32_t hotelId)> showHotelTooltip;
    // Ends when the popup's chain ends: true when its main button was pressed.
    std::function<Platform::Task<bool>(PopupChoice)> openPopup;
    std::function<Platform::Task<void>(MarathonGift)> showGift;
    std::function<Platform::Task<void>(int32_t leagueNum, LeagueChangeType type)> openLeagueChangePopup;
    // Input back for the routine chain's context.
    std::function<void()> enableInput;
};

class MarathonCtlImpl final : public MarathonCtl {
public:
    static constexpr double resyncCooldown = 5.0;
    static constexpr const char* fakeGroupId = "00000000-0000-0000-0000-000000000000";

    MarathonCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, MarathonGame game, MarathonViews views = {});
    ~MarathonCtlImpl() override;
    MarathonCtlImpl(const MarathonCtlImpl&) = delete;
    MarathonCtlImpl& operator=(const MarathonCtlImpl&) = delete;

    void SetViews(MarathonViews value) { views = std::move(value); }
    void SetMainPopup(std::weak_ptr<MarathonMainPopupView> popup) { mainPopup = std::move(popup); }

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return ah_; }
    State state() const override { return state_; }
    LoadingState loadingState() const override { return loadingState_; }
    int32_t lastPopupState() const override;
    const Model::Players::SubStates::ActiveMarathon* activeMarathon() const override { return activeMarathon_; }
    const Model::Players::SubStates::PersistentMarathon* persistentMarathon() const override { return persistentMarathon_; }
    const Model::Happenings::League* league() const override { return league_; }
    bool isIconBtnVisible() const override { return isIconBtnVisible_; }
    bool isStartBtnBadgeVisible() const override { return isStartBtnBadgeVisible_; }
    Model::Happenings::MarathonTarget target() const override;
    std::optional<Model::Happenings::MarathonTarget> maybeTarget() const override;
    std::optional<Model::Happenings::MarathonTarget> iconBtnTarget() const override;
    int32_t minGoal() const override;
    bool isFakeMarathon() const override { return ah_ && ah_->meta && ah_->meta->id < 0; }
    int32_t personalGoalRewarded() const override;
    int32_t personalGoalNumByScore() const override;
    int32_t realScore() const override;
    int32_t realPlace() const override;
    int32_t iconVisualScore() const override { return iconVisualScore_; }
    void SetIconVisualScore(int32_t value) override { iconVisualScore_ = value; }
    std::optional<int32_t> iconVisualPlace() const override { return iconVisualPlace_; }
    void SetIconVisualPlace(std::optional<int32_t> value) override { iconVisualPlace_ = value; }
    float iconVisualScoreFloat() const override { return iconVisualScoreFloat_; }
    void SetIconVisualScoreFloat(float value) override { iconVisualScoreFloat_ = value; }
    MarathonTable& table() override { return table_; }
    int32_t mainVisualScore() const override { return mainVisualScore_; }
    void SetMainVisualScore(int32_t value) override { mainVisualScore_ = value; }
    bool mainPopupShown() const override { return mainPopupShown_; }
    void SetMainPopupShown(bool value) override { mainPopupShown_ = value; }

    Platform::Task<void> RunRoutineUpdate() override;
    void UpdateState() override;
    void OnIconBtnClick(Platform::Transform* tooltipAnchor) override;
    void MaybeCreateAndEnqueuePopup() override;
    void SetDefaultNickAndAvatarIfEmpty() override;
    void MakeGroupForFakeMarathon() override;
    bool CanStartMarathonStartLesson(Model::Happenings::MarathonTarget target) const override;
    bool CanStartMarathonQualifiedLesson() const override;

    // The popup that fits the phase now, recording its showing; none when none fits.
    std::optional<PopupChoice> MaybeCreatePopup();
    // Opens it and ends when its chain has ended (a pressed qualification-done main
    // button chains the popup that fits then).
    Platform::Task<void> OpenPopup(PopupChoice popup);
    void Clear();
    void LoadTableData(ScoreStateHolder* holder);
    const ScoreStateHolder& finalRewardState() const { return finalRewardState_; }
    const Service::MarathonRewardValidatorService& rewardValidator() const { return *rewardValidator_; }
    // The server's table of the current group, or the fake one.
    Service::MarathonService& GetMarathonService();
    void OnTableScoresReceived(const std::vector<Service::MarathonTableRow>& rows);

    // The main popup's payout: a gift screen for each personal goal reached and not yet
    // granted, in order; each claim grants the goal's rewards with its tier.
    Platform::Task<void> GrantPendingPersonalGoals();
    Platform::Task<void> PlayQualificationRewardAnim();
    Platform::Task<void> MaybeOpenFinalRewardPopup();
    Platform::Task<void> MaybeOpenLeagueChangePopup();
    void FinishCompetitionAfterReward();
    void FinishCompetition(int32_t leagueNum, bool isKing);

private:
    Core::App& app() const;
    Model::Players::Player* player() const;
    bool InRightHotel() const;
    bool NetworkReachable() const;
    void SetLeague();
    void UpdateLoadingState();
    Platform::Task<void> LoadTableDataFromServer(ScoreStateHolder* holder);
    void OnTutorialAction(Core::AppModule::Tutorial::TutorialActionId action);

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    MarathonGame game;
    MarathonViews views;
    std::optional<Model::Happenings::ActiveHappening> ah_;
    State state_ = State::inactive;
    LoadingState loadingState_ = LoadingState::loading;
    Model::Players::SubStates::ActiveMarathon* activeMarathon_ = nullptr;
    Model::Players::SubStates::PersistentMarathon* persistentMarathon_ = nullptr;
    const Model::Happenings::League* league_ = nullptr;
    MarathonTable table_;
    bool isIconBtnVisible_ = false;
    bool isStartBtnBadgeVisible_ = false;
    int32_t iconVisualScore_ = 0;
    float iconVisualScoreFloat_ = 0;
    std::optional<int32_t> iconVisualPlace_;
    int32_t mainVisualScore_ = 0;
    bool mainPopupShown_ = false;
    bool anyPopupShown = false;
    std::weak_ptr<MarathonMainPopupView> mainPopup;
    double lastSyncTime = -1e300;
    Service::MarathonServices services;
    std::unique_ptr<Service::MarathonRewardValidatorService> rewardValidator_;
    ScoreStateHolder finalRewardState_;
    // The final reward's forced refresh answered after the pass date.
    bool finalTableRefreshed = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    uint64_t groupSetHandler = 0;
    uint64_t tutorialActionHandler = 0;
};

}  // namespace Core::AppModule::Happenings::Marathon
