/*
 * Runs the marathon's main popup between the controller, which holds the score, league and table,
 * and the leaderboard object, which handles the rows. Create picks the template and Init, called
 * once, wires the buttons, builds the leaderboard and draws the first state. Once shown, the popup
 * starts two independent tasks, one animating the table and one paying reached goals. Later
 * refreshes come through the view object handed to the controller, and the refreshing flag keeps
 * them from overlapping. Coroutines and long-lived callbacks hold a Ref to the popup and test it
 * before touching members, since the popup may be destroyed while they wait.
 */
#include "ui/popups/marathon/MarathonMainPopup.h"

#include <algorithm>
#include <string>

#include "common/App.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/marathon/MarathonCtl.h"
#include "events/marathon/MarathonCtlImpl.h"
#include "events/marathon/MarathonTable.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonLeaderboard.h"
#include "ui/popups/marathon/MarathonLeagueItems.h"
#include "ui/popups/marathon/MarathonTimeLeft.h"
#include "ui/popups/marathon/MarathonTutorialLeagueScreen.h"

namespace View::Popups::Marathon {
namespace {

namespace MarathonCore = Core::AppModule::Happenings::Marathon;
using Model::Happenings::MarathonTarget;
using ActionEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialActionEvent>;

// Puts a literal string on a text. The key is cleared first, so that no earlier text key stays
// beside the literal value.
void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

// The popup as the controller sees it, while the popup lives.
class PopupView final : public MarathonCore::MarathonMainPopupView {
public:
    explicit PopupView(MarathonMainPopup& popup) : popup(&popup) {}
    // Once the popup is gone it counts as not animating, so the controller has nothing to wait
    // for.
    bool isAnimatingNow() const override { return popup && popup->isAnimatingNow(); }
    void UpdateLoadingState() override {
        if (popup) popup->UpdateLoadingState();
    }
    // Without a popup the task is already complete, so a caller awaiting it simply carries on.
    Platform::Task<void> RefreshPopupContentWithAnim() override {
        return popup ? popup->RefreshPopupContentWithAnim() : Platform::CompletedTask();
    }
    // A checked reference rather than a plain pointer: view() gives out shared ownership of this
    // object, so it can outlive the popup.
    Platform::Ref<MarathonMainPopup> popup;
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// MarathonLeaderboard, and the unique_ptr to it needs the full type.
MarathonMainPopup::MarathonMainPopup() = default;
// The handler sits in a list outside the popup, so it has to be removed by its id.
MarathonMainPopup::~MarathonMainPopup() { ActionEvents::Remove(tutorialActionHandler); }

const char* MarathonMainPopup::TemplateFor(MarathonTarget target) {
    switch (target) {
        case MarathonTarget::likes: return "Units/Marathon/MarathonMainLikesPopup";
        case MarathonTarget::smiles: return "Units/Marathon/MarathonMainSmilesPopup";
    }
    // Reached only by a value outside the enum cases; a new target needs its own template above.
    throw std::out_of_range("Invalid marathon target");
}

MarathonMainPopup& MarathonMainPopup::Create(MarathonTarget target) {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MarathonMainPopup>(TemplateFor(target));
}

MarathonMainPopup& MarathonMainPopup::Init(Core::App& owner, MarathonCore::MarathonCtl& controller) {
    // Both are kept as plain pointers, not owned, so the app and the controller must stay alive as
    // long as the popup uses them.
    app = &owner;
    ctl = &controller;
    popupView = std::make_shared<PopupView>(*this);
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = infoBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnInfoBtn(); });
    if (auto* button = leagueStickBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnLeagueStickBtn(); });
    const auto* held = controller.persistentMarathon();
    // Without a stored marathon the popup shows league 1, and stored numbers are forced into 1 to
    // 5: 0 becomes 1 and 7 becomes 5.
    const int32_t leagueNum = std::clamp(held ? held->leagueNum : 1, 1, 5);
    if (auto* strip = topLeagueFlag.Get()) strip->SelectLeague(leagueNum);
    if (auto* strip = leagueStickFlag.Get()) strip->SelectLeague(leagueNum);
    if (auto* crown = leagueStickCrown.Get()) crown->SetActive(held && held->isKing);
    if (auto* text = leagueTxt.Get()) text->key = TextIdFn::MarathonLeague(leagueNum).key;
    // Lets the tutorial open the leagues screen through the same path as a tap on the badge, with
    // the same guards.
    tutorialActionHandler = ActionEvents::Add([self = Platform::Ref<MarathonMainPopup>(this)](const auto& e) {
        if (self && e.actionId == Core::AppModule::Tutorial::TutorialActionId::openMarathonAboutLeaguesScreen)
            self->OnLeagueStickBtn();
    });
    // A sticky container missing from the template is passed as null instead of being
    // dereferenced.
    board = std::make_unique<MarathonLeaderboard>(
        owner, controller, scrollRect.Get(), content.Get(),
        topStickyPlayerContainer.Get() ? &topStickyPlayerContainer->transform() : nullptr,
        bottomStickyPlayerContainer.Get() ? &bottomStickyPlayerContainer->transform() : nullptr);
    board->AfterRowsUpdated();
    UpdateLoadingState();
    UpdateGoals();
    UpdateTimer();
    // Runs beside the popup without being awaited; the direct UpdateTimer call before it fills the
    // text for the first second.
    RefreshTimerEverySecond().Forget(Platform::CancelReport::ignore);
    // Animations and payments wait until the popup is on screen. Neither waits for the other, so
    // the goal bar can be redrawn by both.
    subscriptions += onShown.Subscribe([this] {
        RefreshPopupContentWithAnim().Forget(Platform::CancelReport::ignore);
        PayGoalsWhenShown().Forget(Platform::CancelReport::ignore);
    });
    Initialized();
    return *this;
}

void MarathonMainPopup::OnInfoBtn() {
    if (IsFinishingOrFinished()) return;
    auto& screen = Core::UI::Templates::Create<MarathonTutorialLeagueScreen>();
    screen.Init();
    GoIn(screen.task());
}

void MarathonMainPopup::OnLeagueStickBtn() {
    // Ignored before Init, while closing, and when the controller reports no internet, even if
    // rows are still on display.
    if (!ctl || IsFinishingOrFinished() || ctl->loadingState() == MarathonCore::LoadingState::noInternet) return;
    const auto* league = ctl->league();
    const auto* meta = ctl->ah() ? ctl->ah()->meta.get() : nullptr;
    // A missing meta or marathon counts as 0 leagues, and the screen is given at most 5.
    const auto leagues = meta && meta->marathon ? static_cast<int32_t>(meta->marathon->leagues.size()) : 0;
    auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
    screen.Init(league ? league->num : 1, std::min(5, leagues));
    const Platform::Ref<MarathonMainPopup> self(this);
    // Subscribed before GoIn, so the finish of the screen is not missed; the leaderboard then
    // plays its animations again on return.
    subscriptions += screen.onFinish().Subscribe([self] {
        if (self && self->board) self->board->RunLeaderboardAnimations().Forget(Platform::CancelReport::ignore);
    });
    GoIn(screen.task());
}

bool MarathonMainPopup::isAnimatingNow() const { return refreshing || (board && board->isAnimatingNow()); }

// Chooses what fills the table area, with rows taking priority. Once there are rows the list stays
// visible and both panes are hidden, even while loading or offline. With no rows, noInternet shows
// the offline pane and any other state the loading pane.
void MarathonMainPopup::UpdateLoadingState() {
    if (!ctl) return;
    const auto state = ctl->loadingState();
    const bool hasRows = ctl->table().RowCount() > 0;
    const bool offline = state == MarathonCore::LoadingState::noInternet && !hasRows;
    const bool loading = !offline && (state == MarathonCore::LoadingState::loading || !hasRows);
    if (auto* pane = loadingPane.Get()) pane->SetActive(loading && !hasRows);
    if (auto* pane = noInternetPane.Get()) pane->SetActive(offline);
    if (auto* view = scrollRect.Get()) view->gameObject().SetActive(hasRows);
}

// Draws progress towards the first goal above the score, which is the nearest one only if the
// goals are in ascending order. With goals 10, 50, 100 and score 30 the text is "30 / 50"; at 120
// no goal is left, so it stays at "100 / 100" and the gift is hidden.
void MarathonMainPopup::UpdateGoals() {
    if (!ctl || !ctl->ah() || !ctl->ah()->meta->marathon) return;
    const auto& goals = ctl->ah()->meta->marathon->personalGoals;
    const int32_t score = ctl->realScore();
    const auto next = std::find_if(goals.begin(), goals.end(), [score](const auto& goal) { return goal.goal > score; });
    // With no goals at all the score serves as its own goal, at least 1: score 0 gives "0 / 1" and
    // score 7 gives "7 / 7".
    const int32_t goal = next != goals.end() ? next->goal : (goals.empty() ? std::max(1, score) : goals.back().goal);
    if (auto* bar = goalSlider.Get()) {
        bar->maxValue = static_cast<float>(std::max(1, goal));
        bar->SetValueWithoutNotify(static_cast<float>(std::min(score, goal)));
    }
    SetText(goalTxt.Get(), std::to_string(std::min(score, goal)) + " / " + std::to_string(goal));
    if (auto* gift = goalGift.Get()) gift->SetActive(next != goals.end());
}

void MarathonMainPopup::UpdateTimer() { SetText(timerTxt.Get(), ctl ? MarathonTimeLeft(*ctl) : std::string()); }

Platform::Task<void> MarathonMainPopup::RefreshTimerEverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<MarathonMainPopup> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        // The popup may have been destroyed during the delay, so this check must come before
        // UpdateTimer.
        if (!self) co_return;
        UpdateTimer();
    }
}

Platform::Task<void> MarathonMainPopup::RefreshPopupContentWithAnim() {
    const Platform::Ref<MarathonMainPopup> self(this);
    // A call made during a running refresh returns at once and is dropped, not queued.
    if (!board || refreshing) co_return;
    refreshing = true;
    // Rows, panes and goals are brought up to date first, so the animations start from current
    // content.
    board->AfterRowsUpdated();
    UpdateLoadingState();
    UpdateGoals();
    co_await board->RunLeaderboardAnimations();
    // The flag is a member, so it is cleared only if the popup survived the animations.
    if (!self) co_return;
    refreshing = false;
}

Platform::Task<void> MarathonMainPopup::PayGoalsWhenShown() {
    const Platform::Ref<MarathonMainPopup> self(this);
    // Granting is offered by MarathonCtlImpl, not reached through the base type. With another
    // controller, or a null ctl, the cast gives null and nothing is paid.
    auto* impl = dynamic_cast<MarathonCore::MarathonCtlImpl*>(ctl);
    if (!impl) co_return;
    co_await impl->GrantPendingPersonalGoals();
    if (!self) co_return;
    UpdateGoals();
}

void MarathonMainPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonMainPopup>("MarathonMainPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &MarathonMainPopup::titleTxt)
        .Field("timerTxt", &MarathonMainPopup::timerTxt)
        .Field("leagueTxt", &MarathonMainPopup::leagueTxt)
        .Field("goalTxt", &MarathonMainPopup::goalTxt)
        .Field("closeBtn", &MarathonMainPopup::closeBtn)
        .Field("infoBtn", &MarathonMainPopup::infoBtn)
        .Field("leagueStickBtn", &MarathonMainPopup::leagueStickBtn)
        .Field("topLeagueFlag", &MarathonMainPopup::topLeagueFlag)
        .Field("leagueStickFlag", &MarathonMainPopup::leagueStickFlag)
        .Field("leagueStickCrown", &MarathonMainPopup::leagueStickCrown)
        .Field("goalSlider", &MarathonMainPopup::goalSlider)
        .Field("goalGift", &MarathonMainPopup::goalGift)
        .Field("loadingPane", &MarathonMainPopup::loadingPane)
        .Field("noInternetPane", &MarathonMainPopup::noInternetPane)
        .Field("scrollRect", &MarathonMainPopup::scrollRect)
        .Field("content", &MarathonMainPopup::content)
        .Field("topStickyPlayerContainer", &MarathonMainPopup::topStickyPlayerContainer)
        .Field("bottomStickyPlayerContainer", &MarathonMainPopup::bottomStickyPlayerContainer);
}

}  // namespace View::Popups::Marathon
