/*
 * Drives a marathon from qualification to the final reward. UpdateState takes the event from the
 * happening module, works out the phase and starts what the phase needs: a table load, the reward
 * check or the finish. RunRoutineUpdate calls it first and then plays the animations and popups
 * that are due, waiting for them one after another. Table rows arrive by a coroutine and land in
 * table_, from which the player's place is read. Grants and stored progress go through the
 * functions in game, screens through those in views. The coroutines use a weak reference to alive
 * to notice that the controller has gone while they waited.
 */
#include "events/marathon/MarathonCtlImpl.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "events/HappeningRules.h"
#include "events/marathon/CompetitionStateTools.h"
#include "events/marathon/FakeMarathonService.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Core::AppModule::Happenings::Marathon {
namespace {

using Model::Happenings::MarathonTarget;
using Core::AppModule::Tutorial::LessonStartTriggerEvent;
using GroupSetEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonGroupSetEvent>;
using ActionEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialActionEvent>;

const Core::Utils::Log& ctlLog() {
    static const Core::Utils::Log logger("MarathonCtlImpl");
    return logger;
}

}  // namespace

// The parameter game hides the member of the same name and has been moved from, so services and
// the hooks read this->game. The member must therefore be initialised before services.
MarathonCtlImpl::MarathonCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, MarathonGame game, MarathonViews views)
    : appProxy(std::move(appProxy)),
      game(std::move(game)),
      views(std::move(views)),
      table_([this] {
          const auto* p = player();
          return p && p->userId ? *p->userId : std::string();
      },
             [this] { return NetworkReachable(); }),
      services(this->game.groupClient) {
    Service::MarathonRewardValidatorService::Hooks hooks;
    hooks.hasActiveMarathon = [this] { return activeMarathon_ != nullptr; };
    hooks.canSyncUser = [this] { return !this->game.canSyncUser || this->game.canSyncUser(); };
    hooks.isNetworkReachable = [this] { return NetworkReachable(); };
    // With no check function the answer is no, while the two hooks above count a missing function
    // as yes.
    hooks.check = [this]() -> Platform::Task<bool> {
        if (!this->game.check) return Platform::Task<bool>::FromResult(false);
        return this->game.check();
    };
    // The validator may call back late, so this hook looks at the weak reference before it touches
    // the controller.
    std::weak_ptr<bool> living = alive;
    hooks.updateState = [this, living] {
        if (living.lock()) UpdateState();
    };
    rewardValidator_ = std::make_unique<Service::MarathonRewardValidatorService>(std::move(hooks));
    // Both handlers hold a bare this, so they must be removed in the destructor.
    groupSetHandler = GroupSetEvents::Add([this](const auto&) { UpdateState(); });
    tutorialActionHandler = ActionEvents::Add([this](const auto& e) { OnTutorialAction(e.actionId); });
}

MarathonCtlImpl::~MarathonCtlImpl() {
    GroupSetEvents::Remove(groupSetHandler);
    ActionEvents::Remove(tutorialActionHandler);
}

// For callers that cannot go on without the application: it throws where player() answers null.
Core::App& MarathonCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("The application record is not set");
    return *held;
}

// Null when the proxy, the application or the player is absent, so callers have to check it.
Model::Players::Player* MarathonCtlImpl::player() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    return held ? held->player() : nullptr;
}

// A missing function counts as yes, here and in NetworkReachable, so a game without these limits
// can leave them unset.
bool MarathonCtlImpl::InRightHotel() const { return !game.isInMaxAvailableHotel || game.isInMaxAvailableHotel(); }

bool MarathonCtlImpl::NetworkReachable() const { return !game.isNetworkReachable || game.isNetworkReachable(); }

int32_t MarathonCtlImpl::lastPopupState() const {
    if (!ah_ || !ah_->state) return 0;
    return ah_->state->lastPopupState.value_or(0);
}

std::optional<MarathonTarget> MarathonCtlImpl::maybeTarget() const {
    if (!ah_ || !ah_->meta || !ah_->meta->marathon) return std::nullopt;
    return ah_->meta->marathon->target;
}

MarathonTarget MarathonCtlImpl::target() const {
    const auto value = maybeTarget();
    if (!value) throw Core::Utils::InvalidOperationError("No running marathon to get target");
    return *value;
}

std::optional<MarathonTarget> MarathonCtlImpl::iconBtnTarget() const {
    return isIconBtnVisible_ ? maybeTarget() : std::nullopt;
}

int32_t MarathonCtlImpl::minGoal() const {
    if (!ah_ || !ah_->meta || !ah_->meta->marathon || !ah_->meta->marathon->minGoal) return 0;
    return ah_->meta->marathon->minGoal->goal;
}

int32_t MarathonCtlImpl::personalGoalRewarded() const { return activeMarathon_ ? activeMarathon_->personalGoalRewarded : 0; }

// Gives the number of the last goal the score has reached, counted from 1. With goals 10, 20 and
// 30 and a score of 25 the result is 2; below 10 it is 0. The list is read to its end, so the
// count matches the goals passed only if they are in rising order.
int32_t MarathonCtlImpl::personalGoalNumByScore() const {
    if (!activeMarathon_ || !ah_ || !ah_->meta || !ah_->meta->marathon) return 0;
    const auto& goals = ah_->meta->marathon->personalGoals;
    int32_t count = 0;
    for (size_t i = 0; i < goals.size(); ++i)
        if (goals[i].goal <= realScore()) count = static_cast<int32_t>(i) + 1;
    return count;
}

int32_t MarathonCtlImpl::realScore() const { return activeMarathon_ ? activeMarathon_->score : 0; }

// The table's index counts from 0, so index 0 is place 1. Place 0 means there is no own row yet,
// and the final reward is skipped for it.
int32_t MarathonCtlImpl::realPlace() const {
    if (!activeMarathon_ || !table_.myIdx()) return 0;
    return table_.myNewIdx() + 1;
}

// Without a marathon maybeTarget() is empty and equals no wanted target, so the answer is false.
bool MarathonCtlImpl::CanStartMarathonStartLesson(MarathonTarget wanted) const {
    const Core::App* held = appProxy ? appProxy->app() : nullptr;
    const auto* p = player();
    return state_ == State::qualification && p && !p->tutorial.marathonStartComplete && maybeTarget() == wanted && held &&
           held->tutorialModule && held->tutorialModule->autoStartEnabled();
}

bool MarathonCtlImpl::CanStartMarathonQualifiedLesson() const {
    const Core::App* held = appProxy ? appProxy->app() : nullptr;
    const auto* p = player();
    return (state_ == State::noGroup || state_ == State::active) && p && !p->tutorial.marathonQualifiedComplete && held &&
           held->tutorialModule && held->tutorialModule->autoStartEnabled();
}

// Can be called at any time: by the routine step, the group event, the validator and
// FinishCompetition. An event once found is kept and renewed until Clear drops it. Needs the
// application and throws without it.
void MarathonCtlImpl::UpdateState() {
    Core::App& application = app();
    const State oldState = state_;
    if (!ah_) {
        state_ = State::inactive;
        if (application.happeningModule)
            ah_ = application.happeningModule->GetOrActivateHappening(Model::Happenings::HappeningType::marathon);
    }
    // The renewal may leave ah_ empty, which is why it is tested again before the phase is read.
    if (ah_) ah_ = Model::Happenings::Renew(*ah_, application);
    if (ah_) {
        state_ = CompetitionStateTools::GetState(application, ah_->meta->id, Core::Utils::ServerTime::GetTimeUnixSeconds(),
                                                 rewardValidator_->isApproved());
    } else {
        state_ = State::inactive;
    }
    // The records are fetched only when the phase changes; in between, activeMarathon_ and
    // persistentMarathon_ keep pointing to the player's own entries.
    if (state_ != oldState) {
        ctlLog().info(fmt::format("Switched state {0} => {1}, id: {2}", ToString(oldState), ToString(state_),
                                  ah_ ? std::to_string(ah_->meta->id) : std::string()));
        auto* p = player();
        if (state_ == State::qualification && p) {
            // Only qualification may create the record. The later phases build on one that exists
            // and throw if it is absent.
            activeMarathon_ = &p->marathons.GetOrAddActive(ah_->meta->id);
        } else if ((state_ == State::noGroup || state_ == State::active || state_ == State::rewardingUnapproved ||
                    state_ == State::rewardingApproved) && p) {
            activeMarathon_ = p->marathons.GetActive(ah_->meta->id);
            if (!activeMarathon_) throw Core::Utils::NullReferenceError("activeMarathon is null in MarathonCtl.UpdateState");
            persistentMarathon_ = &p->marathons.GetOrAddPersistent(ah_->meta->marathon->kind);
        }
        // The icon starts level with the real score when a phase begins. Points gained later leave
        // it behind, and that difference is what makes RunRoutineUpdate play the progress
        // animation.
        if (state_ == State::qualification || state_ == State::noGroup || state_ == State::active) {
            iconVisualScore_ = realScore();
            iconVisualScoreFloat_ = static_cast<float>(realScore());
        }
    }
    // Looked up on every call and not just on a phase change, because league_ points into the meta
    // held by ah_, which has just been reassigned.
    SetLeague();
    // Without a league neither rewards nor a league move can be worked out, so the event is sent
    // down the finished branch below.
    if (ah_ && !league_) {
        ctlLog().info("Got invalid league after SetLeague. Finishing marathon to prevent further errors");
        state_ = State::finished;
        isIconBtnVisible_ = false;
    } else {
        // The icon stays visible while approved rewards wait to be collected, but is hidden while
        // approval is pending; the start badge below shows in neither of the two.
        isIconBtnVisible_ = state_ == State::qualification || state_ == State::noGroup || state_ == State::active ||
                            state_ == State::rewardingApproved;
    }
    isStartBtnBadgeVisible_ =
        InRightHotel() && (state_ == State::qualification || state_ == State::noGroup || state_ == State::active);
    switch (state_) {
        case State::noGroup:
        case State::active: LoadTableData(nullptr); break;
        case State::rewardingUnapproved: rewardValidator_->OnUnapprovedState(); break;
        // The holder marks this as the load of the final table, which is forced and is not started
        // again once it is running or done.
        case State::rewardingApproved: LoadTableData(&finalRewardState_); break;
        case State::finished:
            if (ah_ && ah_->state && !ah_->state->finished) {
                auto* p = player();
                // The league is kept as it is. When it was not found in the event, the number
                // comes from the player's data.
                const int32_t leagueNum = league_ ? league_->num : p ? p->marathons.GetLeagueNum(ah_->meta->marathon->kind) : 1;
                FinishCompetition(leagueNum, false);
                // FinishCompetition has called UpdateState itself, so the rest of this outer call
                // would work on a phase already dealt with. The nested call ends here too unless
                // game.finish has marked the event finished or removed it.
                return;
            }
            Clear();
            break;
        case State::inactive: Clear(); break;
        case State::qualification: break;
    }
    // Approval and the final table belong to one ending, so outside the two reward phases both are
    // dropped.
    if (state_ != State::rewardingUnapproved && state_ != State::rewardingApproved) {
        rewardValidator_->Reset();
        finalTableRefreshed = false;
    }
}

// Leaves league_ null when the event lacks the player's league, which UpdateState takes as a
// reason to finish. Without a player league 1 is looked for.
void MarathonCtlImpl::SetLeague() {
    league_ = nullptr;
    if (!ah_ || !ah_->meta->marathon) return;
    const auto* p = player();
    const int32_t num = p ? p->marathons.GetLeagueNum(ah_->meta->marathon->kind) : 1;
    for (const auto& candidate : ah_->meta->marathon->leagues) {
        if (candidate.num == num) {
            league_ = &candidate;
            return;
        }
    }
    ctlLog().error(fmt::format("Player has league: {0}, but there are no such league in the marathon!", num));
}

// Drops all that belongs to the event, including the pointers into its meta and the player's
// records. state_ is left alone; the next UpdateState compares against it, so an event that starts
// after a finished one still counts as a phase change and gets its records.
void MarathonCtlImpl::Clear() {
    if (ah_) ctlLog().info("State cleared");
    ah_.reset();
    persistentMarathon_ = nullptr;
    league_ = nullptr;
    activeMarathon_ = nullptr;
    table_.Clear();
    // Lets the next event open its qualification popup by itself again.
    anyPopupShown = false;
    iconVisualPlace_.reset();
    iconVisualScore_ = 0;
    iconVisualScoreFloat_ = 0;
    mainVisualScore_ = 0;
    rewardValidator_->Reset();
    finalRewardState_.state = ScoreState::none;
    finalTableRefreshed = false;
}

void MarathonCtlImpl::UpdateLoadingState() {
    if (auto popup = mainPopup.lock()) popup->UpdateLoadingState();
}

// Needs a joined group and throws without one, also for a fake marathon; LoadTableDataFromServer
// calls it inside its try block for that reason.
Service::MarathonService& MarathonCtlImpl::GetMarathonService() {
    if (!activeMarathon_ || !activeMarathon_->groupId) throw Core::Utils::NullReferenceError("groupId cannot be null");
    if (ah_->meta->fake) return Service::FakeMarathonService::GetInstance(app(), ah_->meta);
    return services.GetInstance(ah_->meta, activeMarathon_->groupId);
}

// A null holder asks for an ordinary refresh, a given one for the final table. UpdateState calls
// this again and again, so the checks here decide whether a request is really due.
void MarathonCtlImpl::LoadTableData(ScoreStateHolder* holder) {
    if (!NetworkReachable()) {
        ctlLog().info("LoadTableData: noInternet state");
        loadingState_ = LoadingState::noInternet;
        UpdateLoadingState();
        return;
    }
    if (!activeMarathon_) return;
    // A final load that is running or finished is not repeated; a failed one has put its holder
    // back to none and may start again.
    if (holder && holder->state != ScoreState::none) return;
    // A table already on show stays on show while it is refreshed; the loading view is only for a
    // table that is not active yet.
    if (loadingState_ != LoadingState::active) {
        loadingState_ = LoadingState::loading;
        UpdateLoadingState();
    }
    if (state_ != State::noGroup && activeMarathon_->groupId) {
        LoadTableDataFromServer(holder).Forget();
        return;
    }
    // No group yet, so a sync is asked for in place of a table. The cooldown keeps repeated calls
    // from starting one each time: after a sync at time 100 the next can go at 100 plus
    // resyncCooldown, not before.
    const double now = Platform::Time::time();
    if (now >= lastSyncTime + resyncCooldown) {
        ctlLog().info("LoadTableData: SyncToGetGroup");
        lastSyncTime = now;
        if (game.syncToGetGroup) game.syncToGetGroup();
    }
}

// Runs on after its caller has returned, so the event may be gone or replaced when the answer
// arrives. The holder goes from none to requesting and ends as finished on success or as none on
// any other outcome, which lets a later UpdateState try again.
Platform::Task<void> MarathonCtlImpl::LoadTableDataFromServer(ScoreStateHolder* holder) {
    std::weak_ptr<bool> living = alive;
    if (holder) holder->state = ScoreState::requesting;
    const int32_t marathonId = ah_->meta->id;
    // Starting from failed means that an exception below is handled like a failed answer.
    RefreshResult result = RefreshResult::failed;
    Service::MarathonService* service = nullptr;
    try {
        service = &GetMarathonService();
        // Only the final table forces the update; an ordinary call may be skipped by the service.
        result = co_await service->LazyUpdateScoreTable(holder != nullptr);
    } catch (const std::exception& e) {
        ctlLog().error("LazyUpdateScoreTable", e);
    }
    // Must come before the holder is touched, since it points to a member of this controller.
    if (!living.lock()) co_return;
    // The marathon was dropped or another began meanwhile: the answer is not for it.
    const bool sameMarathon = ah_ && ah_->meta->id == marathonId && activeMarathon_;
    if (result == RefreshResult::skipped) {
        if (holder) holder->state = ScoreState::none;
        // Nothing new came, but rows from an earlier load can be shown again. With no rows the
        // loading view stays.
        if (sameMarathon && loadingState_ == LoadingState::loading && table_.RowCount() > 0) {
            loadingState_ = LoadingState::active;
            UpdateLoadingState();
        }
        co_return;
    }
    if (result == RefreshResult::failed || !sameMarathon) {
        // The rows stay as they were and the next UpdateState asks again.
        if (holder) holder->state = ScoreState::none;
        co_return;
    }
    try {
        // New rows would disturb an animation that is running in the main popup, so it is waited
        // out in steps of half a second. The popup is released before each step so that the wait
        // does not keep it alive.
        while (true) {
            auto popup = mainPopup.lock();
            if (!popup || !popup->isAnimatingNow()) break;
            popup.reset();
            co_await Platform::DelayUnscaled(0.5f);
            if (!living.lock()) co_return;
        }
        OnTableScoresReceived(service->SortedTable());
        // Set only after the rows are in the table: the routine step takes these marks as leave to
        // read the final place from it.
        if (holder) {
            finalTableRefreshed = true;
            holder->state = ScoreState::finished;
        }
        co_return;
    } catch (const std::exception& e) {
        ctlLog().error("OnTableScoresReceived", e);
    }
    if (holder) holder->state = ScoreState::none;
}

void MarathonCtlImpl::OnTableScoresReceived(const std::vector<Service::MarathonTableRow>& rows) {
    loadingState_ = LoadingState::active;
    if (!activeMarathon_) return;
    // The player's own score is passed along with the rows, since the record may be ahead of what
    // the server has.
    table_.UpdateRows(rows, activeMarathon_->score);
    // The first table sets the icon's place directly, so it does not count as a change of place to
    // animate.
    if (!iconVisualPlace_) iconVisualPlace_ = realPlace();
    if (auto popup = mainPopup.lock()) {
        popup->UpdateLoadingState();
        popup->RefreshPopupContentWithAnim().Forget();
    }
}

// Picks the popup for the current phase without opening it. A due lesson goes first, and if it
// starts there is no popup. A phase without a popup of its own gives nothing.
std::optional<PopupChoice> MarathonCtlImpl::MaybeCreatePopup() {
    Core::App& application = app();
    if (CanStartMarathonQualifiedLesson() && application.tutorialModule &&
        application.tutorialModule->TryStartTutorial(LessonStartTriggerEvent::marathonQualificationDone))
        return std::nullopt;
    std::optional<PopupChoice> choice;
    const auto* p = player();
    switch (state_) {
        case State::active: choice = PopupChoice{MarathonPopup::main}; break;
        case State::noGroup:
            // Without a nick the player is sent to the profile settings before the main popup.
            if (p && p->social.nick && !p->social.nick->empty()) choice = PopupChoice{MarathonPopup::main};
            else choice = PopupChoice{MarathonPopup::settingsProfile};
            break;
        case State::qualification:
            // Both the claimed reward and the score are needed for the done popup: with a goal of
            // 20, a score of 25 whose reward has not been claimed still gives the qualification
            // popup.
            if (lastPopupState() < static_cast<int32_t>(PopupState::qualificationRewardReceived) || realScore() < minGoal())
                choice = PopupChoice{MarathonPopup::qualification, false, true};
            else
                choice = PopupChoice{MarathonPopup::qualificationDone};
            break;
        default: break;
    }
    if (choice && game.popupShown) game.popupShown(ah_->meta->id);
    return choice;
}

// Opens one popup and waits until it closes. After the main button of the done popup it goes
// straight on to whatever popup fits the phase by then, for example the main one once the phase is
// noGroup and a nick is set.
Platform::Task<void> MarathonCtlImpl::OpenPopup(PopupChoice popup) {
    anyPopupShown = true;
    std::weak_ptr<bool> living = alive;
    if (!views.openPopup) co_return;
    auto shown = views.openPopup(popup);
    // Input is enabled after the popup has been started but before the wait, as the wait ends only
    // through the player.
    if (views.enableInput) views.enableInput();
    const bool mainButton = co_await shown;
    if (!living.lock()) co_return;
    if (popup.popup == MarathonPopup::qualificationDone && mainButton) {
        if (auto next = MaybeCreatePopup()) {
            auto chained = OpenPopup(*next);
            co_await chained;
        }
    }
}

void MarathonCtlImpl::MaybeCreateAndEnqueuePopup() {
    if (auto choice = MaybeCreatePopup()) OpenPopup(*choice).Forget();
}

void MarathonCtlImpl::OnIconBtnClick(Platform::Transform* tooltipAnchor) {
    // In another hotel the tap only shows a tooltip that names the hotel to go to, with hotel 1
    // when none is given.
    if (!InRightHotel()) {
        if (views.showHotelTooltip) views.showHotelTooltip(tooltipAnchor, game.maxAvailableHotelId ? game.maxAvailableHotelId() : 1);
        return;
    }
    if (state_ == State::qualification || state_ == State::noGroup || state_ == State::active ||
        state_ == State::rewardingApproved)
        MaybeCreateAndEnqueuePopup();
}

void MarathonCtlImpl::OnTutorialAction(Core::AppModule::Tutorial::TutorialActionId action) {
    using Core::AppModule::Tutorial::TutorialActionId;
    if (action == TutorialActionId::openMarathonQualificationPopup) {
        OpenPopup(PopupChoice{MarathonPopup::qualification, true, false}).Forget();
    } else if (action == TutorialActionId::openMarathonMainPopupWithScrollAnim) {
        // Set before the popup opens, so that the popup finds a move to animate.
        table_.SetMyIdxToSomeAnimation();
        OpenPopup(PopupChoice{MarathonPopup::main}).Forget();
    }
}

void MarathonCtlImpl::SetDefaultNickAndAvatarIfEmpty() {
    if (game.setDefaultNickAndAvatar) game.setDefaultNickAndAvatar();
}

void MarathonCtlImpl::MakeGroupForFakeMarathon() {
    if (!game.isAdmin || !game.isAdmin()) {
        ctlLog().warn("MakeGroupForFakeMarathon needs admin rights");
        return;
    }
    if (!ah_ || !activeMarathon_ || !game.admFakeMarathon) return;
    const int32_t id = ah_->meta->id;
    // The callback finds the record by the event's id and not through activeMarathon_, which may
    // have changed by then. The event it fires leads back to UpdateState through the handler from
    // the constructor.
    game.admFakeMarathon([this, id] {
        if (auto* p = player(); p)
            if (auto* active = p->marathons.GetActive(id)) active->groupId = fakeGroupId;
        GroupSetEvents::Fire(Model::GameEvents::Events::MarathonGroupSetEvent());
    });
    // The callback may already have run and UpdateState may have cleared the record, so it is
    // checked a second time.
    if (!activeMarathon_) return;
    // The player and 99 made-up rivals, none of them marked as a cheater.
    Service::FakeMarathonService::FillFakeGroup(app(), *activeMarathon_, 100, 0, false);
    LoadTableData(nullptr);
}

// One routine step, in order of urgency: lessons, qualification, icon, personal goals, final
// reward. Several parts end the step early, and what is left is found again by the next one
// because the conditions are read from the current state.
Platform::Task<void> MarathonCtlImpl::RunRoutineUpdate() {
    std::weak_ptr<bool> living = alive;
    // Comes before the hotel view check, so phases and tables keep moving while another screen is
    // open.
    UpdateState();
    Core::App& application = app();
    const bool hotelView = views.hasHotelViewScreen && views.hasHotelViewScreen();
    if (!hotelView || (application.tutorialModule && application.tutorialModule->isBusy())) co_return;
    if (views.updateIcons) views.updateIcons();
    auto* tutorial = application.tutorialModule.get();
    // maybeTarget() is tested first because target() throws without a marathon.
    if (ah_ && maybeTarget() && CanStartMarathonStartLesson(target()) && InRightHotel() && tutorial &&
        tutorial->TryStartTutorial(LessonStartTriggerEvent::marathonRoutineStart))
        co_return;
    const auto* p = player();
    if (p && (!p->social.nick || p->social.nick->empty()) && (state_ == State::qualification || state_ == State::noGroup))
        SetDefaultNickAndAvatarIfEmpty();
    if (CanStartMarathonQualifiedLesson() && InRightHotel() && tutorial &&
        tutorial->TryStartTutorial(LessonStartTriggerEvent::marathonQualificationDone))
        co_return;

    constexpr int32_t qualified = static_cast<int32_t>(PopupState::qualificationRewardReceived);
    // Qualification progress.
    if (state_ == State::qualification && InRightHotel() && (realScore() != iconVisualScore_ || realScore() >= minGoal())) {
        if (realScore() != iconVisualScore_ && views.playIconProgressAnim) {
            auto anim = views.playIconProgressAnim();
            co_await anim;
            if (!living.lock()) co_return;
        }
        iconVisualScore_ = realScore();
        iconVisualScoreFloat_ = static_cast<float>(realScore());
        if (realScore() >= minGoal() && lastPopupState() < qualified) {
            co_await Platform::Delay(0.5f);
            auto reward = PlayQualificationRewardAnim();
            co_await reward;
            if (!living.lock()) co_return;
            // True only if the claim has stored this state. A gift left unclaimed goes on to the
            // checks below and is offered again by a later step.
            if (lastPopupState() == qualified) {
                UpdateState();
                auto done = OpenPopup(PopupChoice{MarathonPopup::qualificationDone});
                co_await done;
                co_return;
            }
        }
    }
    // The qualification popups by themselves.
    if (state_ == State::qualification && !anyPopupShown && InRightHotel()) {
        if (lastPopupState() < qualified) {
            auto shown = OpenPopup(PopupChoice{MarathonPopup::qualification, false, true});
            co_await shown;
            if (!living.lock()) co_return;
        }
        if (lastPopupState() == qualified) {
            auto done = OpenPopup(PopupChoice{MarathonPopup::qualificationDone});
            co_await done;
            if (!living.lock()) co_return;
            UpdateState();
            co_return;
        }
    }
    // The score and the place on the icon.
    if (state_ == State::active && InRightHotel() &&
        (realScore() != iconVisualScore_ || ((!iconVisualPlace_ || *iconVisualPlace_ != realPlace()) && !mainPopupShown_))) {
        if (views.playIconProgressAnim) {
            auto anim = views.playIconProgressAnim();
            co_await anim;
            if (!living.lock()) co_return;
        }
        iconVisualScore_ = realScore();
        iconVisualScoreFloat_ = static_cast<float>(realScore());
        // realPlace() reads the table, so the rows are sorted with the new score before the place
        // is taken.
        table_.UpdateScoreAndResortRows(realScore(), false);
        iconVisualPlace_ = realPlace();
    }
    // Personal goals: the main popup grants them.
    if (state_ == State::active && personalGoalRewarded() < personalGoalNumByScore() && !mainPopupShown_ && InRightHotel()) {
        // Set before the popup opens, so that a later step does not open it a second time for the
        // same goals.
        mainPopupShown_ = true;
        auto shown = OpenPopup(PopupChoice{MarathonPopup::main});
        co_await shown;
        if (!living.lock()) co_return;
    }
    // The end: place reward, league move, finish.
    if (state_ == State::rewardingApproved && finalRewardState_.state == ScoreState::finished && finalTableRefreshed &&
        InRightHotel()) {
        auto reward = MaybeOpenFinalRewardPopup();
        co_await reward;
        if (!living.lock()) co_return;
        auto leagueChange = MaybeOpenLeagueChangePopup();
        co_await leagueChange;
        if (!living.lock()) co_return;
        FinishCompetitionAfterReward();
    }
}

// Offers the reached but unpaid goals one at a time. The count of rewarded goals doubles as the
// index of the next one: with 1 rewarded and 3 reached, index 1 is paid as goal 2, then index 2 as
// goal 3, and the loop ends. It relies on game.personalGoalRewarded to raise the count after each
// claim.
Platform::Task<void> MarathonCtlImpl::GrantPendingPersonalGoals() {
    std::weak_ptr<bool> living = alive;
    while (ah_ && ah_->meta->marathon && activeMarathon_ && personalGoalRewarded() < personalGoalNumByScore()) {
        const int32_t index = personalGoalRewarded();
        const auto& goals = ah_->meta->marathon->personalGoals;
        // The count comes from stored data, so it is checked against the goals of this event.
        if (index < 0 || index >= static_cast<int32_t>(goals.size())) co_return;
        const int32_t id = ah_->meta->id;
        MarathonGift gift;
        gift.rewards = goals[static_cast<size_t>(index)].rewards;
        gift.skin = GiftSkin::blue;
        gift.titleKey = "GiftScreen.rewardTitle";
        gift.textKey = "GiftScreen.personalGoalAchieved";
        bool claimed = false;
        // The claim needs its own copy, since the gift is moved into the screen.
        auto rewards = gift.rewards;
        gift.onClaim = [this, id, index, rewards, &claimed] {
            claimed = true;
            if (game.reward) game.reward(Core::Commands::Main::RewardType::marathonPersonalGoal, rewards, index + 1);
            if (game.personalGoalRewarded) game.personalGoalRewarded(id, index + 1);
        };
        if (!views.showGift) co_return;
        auto shown = views.showGift(std::move(gift));
        co_await shown;
        // A screen left without its claim grants nothing now; the next opening offers it again.
        if (!living.lock() || !claimed) co_return;
    }
}

Platform::Task<void> MarathonCtlImpl::PlayQualificationRewardAnim() {
    if (!ah_ || !ah_->meta->marathon || !ah_->meta->marathon->minGoal) co_return;
    const int32_t id = ah_->meta->id;
    MarathonGift gift;
    gift.rewards = ah_->meta->marathon->minGoal->rewards;
    gift.skin = GiftSkin::red;
    gift.titleKey = "GiftScreen.rewardTitle";
    gift.textKey = "GiftScreen.welcomeToTheMarathon";
    gift.fromIconGiftBox = true;
    auto rewards = gift.rewards;
    // Granted on the claim and not when the screen opens. The stored popup state is what tells the
    // routine step that the reward has been taken.
    gift.onClaim = [this, id, rewards] {
        if (game.reward) game.reward(Core::Commands::Main::RewardType::marathonQualification, rewards, std::nullopt);
        if (game.storeLastPopupState) game.storeLastPopupState(id, static_cast<int32_t>(PopupState::qualificationRewardReceived));
    };
    if (views.hideIconGiftBox) views.hideIconGiftBox();
    // Also keeps the routine step from opening the qualification popup right after a gift that was
    // not claimed.
    anyPopupShown = true;
    if (!views.showGift) co_return;
    auto shown = views.showGift(std::move(gift));
    if (views.enableInput) views.enableInput();
    co_await shown;
}

Platform::Task<void> MarathonCtlImpl::MaybeOpenFinalRewardPopup() {
    if (!ah_ || !ah_->meta->marathon) co_return;
    // The reward was already taken, for example in an earlier run that ended before the finish;
    // the step goes on to the league move.
    if (lastPopupState() >= static_cast<int32_t>(PopupState::finalRewardReceived)) co_return;
    const int32_t place = realPlace();
    // Without an own row in the final table the player is unplaced: no place reward.
    if (place <= 0) co_return;
    const auto* p = player();
    const int32_t leagueNum = p ? p->marathons.GetLeagueNum(ah_->meta->marathon->kind) : 1;
    const Model::Happenings::LeagueReward* reward = nullptr;
    // A failed lookup counts as no reward, so the player can still change league and the event can
    // end.
    try {
        reward = ah_->meta->marathon->GetFinalReward(leagueNum, place);
    } catch (const std::exception& e) {
        ctlLog().error("GetFinalReward", e);
    }
    if (!reward || reward->rewards.empty()) co_return;
    const int32_t id = ah_->meta->id;
    MarathonGift gift;
    gift.rewards = reward->rewards;
    gift.skin = GetFinalRewardSkin(place, reward->hideReward);
    gift.titleKey = "GiftScreen.rewardTitle";
    gift.textKey = "GiftScreen.thanksForYourParticipation";
    auto rewards = gift.rewards;
    gift.onClaim = [this, id, rewards, place] {
        if (game.reward) game.reward(Core::Commands::Main::RewardType::marathonFinish, rewards, place);
        if (game.storeLastPopupState) game.storeLastPopupState(id, static_cast<int32_t>(PopupState::finalRewardReceived));
    };
    anyPopupShown = true;
    if (!views.showGift) co_return;
    auto shown = views.showGift(std::move(gift));
    if (views.enableInput) views.enableInput();
    co_await shown;
}

// Shows the move only; FinishCompetitionAfterReward works it out again from the same league and
// place and carries it out, with or without a popup.
Platform::Task<void> MarathonCtlImpl::MaybeOpenLeagueChangePopup() {
    if (!league_) co_return;
    const LeagueMove move = GetLeagueMove(*league_, realPlace());
    if (!move.popup || !views.openLeagueChangePopup) co_return;
    anyPopupShown = true;
    auto shown = views.openLeagueChangePopup(move.popupLeagueNum, *move.popup);
    if (views.enableInput) views.enableInput();
    co_await shown;
}

void MarathonCtlImpl::FinishCompetitionAfterReward() {
    if (!league_) return;
    const LeagueMove move = GetLeagueMove(*league_, realPlace());
    FinishCompetition(move.leagueNum, move.isKing);
}

void MarathonCtlImpl::FinishCompetition(int32_t leagueNum, bool isKing) {
    ctlLog().info(fmt::format("FinishCompetition with leagueNum: {0}, isKing: {1}", leagueNum, isKing));
    // The finish is handed over before UpdateState, which then reads the event's new state and
    // clears it or finds the next one.
    if (ah_ && game.finish) game.finish(ah_->meta, leagueNum, isKing);
    UpdateState();
    // Set after the update so that the next event's table starts in the loading view and not as
    // active.
    loadingState_ = LoadingState::loading;
    if (views.hasHotelViewScreen && views.hasHotelViewScreen() && views.updateIcons) views.updateIcons();
}

}  // namespace Core::AppModule::Happenings::Marathon
