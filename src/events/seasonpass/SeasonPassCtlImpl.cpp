/*
 * Drives the running season pass from the routine step. UpdateState takes the pass from the
 * happening module, derives the state by comparing it with a snapshot of what the player last saw,
 * and lets an ended pass go; the icon, asset and popup checks read what it left, so it has to run
 * before them. Popups are then asked for one after another, each with its own conditions. Finished
 * seasons take a separate path: their uncollected rewards are credited first and shown afterwards.
 * The game and the views are reached through optional callbacks, tested before use.
 */
#include "events/seasonpass/SeasonPassCtlImpl.h"

#include <algorithm>
#include <exception>
#include <set>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/AppSignals.h"
#include "common/Main.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "events/HappeningRules.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/OneBooleanFile.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"

namespace Core::AppModule::Happenings::SeasonPass {
namespace {

using Model::Happenings::ActiveHappening;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;
using FinishedEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningFinishedEvent>;
using StateChangeEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::SeasonPassStateChangeEvent>;

const Core::Utils::Log& ctlLog() {
    static const Core::Utils::Log logger("SeasonPassCtlImpl");
    return logger;
}

constexpr const char* lessonTrigger = "seasonPassRoutineStart";
constexpr const char* endSeasonTitle = "SeasonPass.endSeason.giftScreen.title";

// Waits until a showing has left the queue, giving the routine's input back first.
Platform::Task<void> MaybeShow(std::optional<Platform::Task<void>> task, const std::function<void()>& enableInput) {
    // With nothing to show the input is left alone, so it is given back only when there is a
    // showing to wait for.
    if (!task) co_return;
    if (enableInput) enableInput();
    co_await *task;
}

// A view that is not set counts as a showing already over, so callers can await the result without
// a test.
Platform::Task<void> Shown(const std::function<Platform::Task<void>()>& show) {
    return show ? show() : Platform::CompletedTask();
}

}  // namespace

SeasonPassCtlImpl::SeasonPassCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, SeasonPassGame game,
                                     SeasonPassSkinLoader loader, SeasonPassViews views)
    : appProxy(std::move(appProxy)), game(std::move(game)), views(std::move(views)), assets(std::move(loader)) {
    // A ticket given or taken (a purchase, a server order) shows at once, not at the next
    // update: the gold screen reads the flag when the purchase is credited.
    stateChangeHandler = StateChangeEvents::Add([this](const Model::GameEvents::Events::SeasonPassStateChangeEvent& ev) {
        // Compared by address: a change to the state of another pass must not alter the flag of
        // the running one.
        if (happening && happening->state && ev.state == &happening->state->seasonPass)
            goldenTicket.SetValue(ev.state->hasGoldenTicket());
    });
}

void SeasonPassCtlImpl::ListenForMain(Core::AppModule::AppSignals& signals) {
    // Ends heard before the main controller exists could show nothing: the start-up's
    // own ends wait for the routine step instead (TakeFinishedAtStart). A second ready
    // binds nothing again.
    mainReady = signals.onAppMainReady.Subscribe([this](Core::Main* main) {
        // A lesson's tap on the pass's icon opens the pass's screen while a pass runs.
        if (main && !tutorialActionHandler) {
            using Model::GameEvents::Events::TutorialActionEvent;
            tutorialActionHandler = Model::GameEvents::GameEvents<TutorialActionEvent>::Add([this](const TutorialActionEvent& e) {
                if (e.actionId == static_cast<TutorialActionEvent::ActionId>(
                                      Core::AppModule::Tutorial::TutorialActionId::openSeasonPassScreen) &&
                    happening && current != State::inactive)
                    ShowPopup(true).Forget();
            });
        }
        if (finishedHandler) return;
        finishedHandler = FinishedEvents::Add(
            [this](const Model::GameEvents::Events::HappeningFinishedEvent& ev) { OnHappeningFinished(ev.activeHappening); });
    });
}

// The handlers capture this, so they must not outlive the controller. The first two exist only
// once the main controller has been ready; the state-change one is there from construction.
SeasonPassCtlImpl::~SeasonPassCtlImpl() {
    if (finishedHandler) FinishedEvents::Remove(finishedHandler);
    if (tutorialActionHandler)
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialActionEvent>::Remove(tutorialActionHandler);
    StateChangeEvents::Remove(stateChangeHandler);
}

// For callers that cannot go on without the application record. GetProductId asks the proxy itself
// instead, so it does not throw when the record is absent.
Core::App& SeasonPassCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("The application record is not set");
    return *held;
}

int32_t SeasonPassCtlImpl::realTokens() const {
    if (!happening || !happening->state) return 0;
    return happening->state->seasonPass.GetTotalTokens(*happening->meta);
}

int32_t SeasonPassCtlImpl::realLevel() const {
    if (!happening || !happening->state) return 0;
    return happening->state->seasonPass.level();
}

bool SeasonPassCtlImpl::slowAssets() const { return Core::Utils::OneBooleanFile(slowAssetsFile).Value(); }

bool SeasonPassCtlImpl::showGoldenTicketInShop() const {
    return happening && happening->state && !happening->state->seasonPass.hasGoldenTicket() && IsAssetsLoaded();
}

// Asks the clock afresh instead of reading current, which is only as new as the last UpdateState:
// a ticket stops counting the moment its season ends.
bool SeasonPassCtlImpl::HoldsGoldenTicket() const {
    if (!happening || !happening->meta || !happening->state) return false;
    return !happening->meta->IsFinished(*happening->state, Core::Utils::ServerTime::GetTimeUnixSeconds()) &&
           happening->state->seasonPass.hasGoldenTicket();
}

// Asks for the running pass's own skin, so a skin still loaded for another pass does not count.
bool SeasonPassCtlImpl::IsAssetsLoaded() const {
    return happening && assets.IsSkinLoaded(happening->meta->seasonPass->skin);
}

State SeasonPassCtlImpl::GetState() const {
    if (!happening || !happening->meta || !happening->meta->seasonPass || !happening->state ||
        happening->meta->IsFinished(*happening->state, Core::Utils::ServerTime::GetTimeUnixSeconds()))
        return State::inactive;
    // Before the first snapshot there is nothing to compare with, and a comparison with the
    // unfilled one could report old progress as new.
    if (!snapshotTaken) return State::inProgress;
    const auto& meta = *happening->meta;
    const PlayerHappeningSeasonPassState& live = happening->state->seasonPass;
    // Only steps forward count. With level 3 in the snapshot, live level 4 gives newStepUnlocked,
    // while more tokens within level 3 leave the pass in progress. Once UpdateLastPopupState has
    // copied the live state, the next evaluation gives inProgress again.
    if (live.level() > snapshot.level() || (live.hasGoldenTicket() && !snapshot.hasGoldenTicket()) ||
        (live.IsGoldenSafeReached(meta) && !snapshot.IsGoldenSafeReached(meta)))
        return State::newStepUnlocked;
    return State::inProgress;
}

// Keeps the rule that the other methods rely on: after it has run, a state other than inactive
// means that happening holds a pass with its definition and player state.
void SeasonPassCtlImpl::UpdateState() {
    const State previous = current;
    Core::App& application = app();
    // The module is asked, and may activate a pass, only while none is held; a pass once taken
    // stays until it is found inactive below.
    if (!happening) {
        current = State::inactive;
        if (application.happeningModule)
            happening = application.happeningModule->GetOrActivateHappening(Model::Happenings::HappeningType::seasonPass);
    }
    // Renewed before GetState reads it, so that the state is judged on the renewed pass and not on
    // the one held since the last call.
    if (happening) happening = Model::Happenings::Renew(*happening, application);
    current = GetState();
    if (current != previous) {
        ctlLog().info("Switched state " + ToString(previous) + " => " + ToString(current));
        // A pass that has just appeared starts from where it stands: the snapshot makes later
        // progress measurable, and the icon takes the real totals, so that tokens earned earlier
        // do not play as new income.
        if (previous == State::inactive) {
            UpdateLastPopupState();
            SyncIconDataToReal();
        }
    }
    iconBtnVisible = current != State::inactive && IsAssetsLoaded();
    // Letting the ended pass go makes the next call ask the module for the following one.
    if (current == State::inactive) happening.reset();
    goldenTicket.SetValue(happening && happening->state && happening->state->seasonPass.hasGoldenTicket());
}

void SeasonPassCtlImpl::UpdateLastPopupState() {
    // Rebuilt through the dto to be an object of its own: if it followed the live state, GetState
    // would never see a difference. Without a pass it is reset to an empty state.
    snapshot = happening && happening->state ? PlayerHappeningSeasonPassState(happening->state->seasonPass.ToDto(false))
                                             : PlayerHappeningSeasonPassState();
    snapshotTaken = true;
}

void SeasonPassCtlImpl::SyncIconDataToReal() {
    iconTokens0 = realTokens();
    iconLevel0 = realLevel();
}

// The test of current comes first because it also guards the access to happening, which is empty
// while inactive. The same holds for the golden safe below.
bool SeasonPassCtlImpl::IsMaxLevelReached() const {
    return current != State::inactive && happening->state->seasonPass.IsMaxLevelReached(*happening->meta);
}

bool SeasonPassCtlImpl::IsGoldenSafeReached() const {
    return current != State::inactive && happening->state->seasonPass.IsGoldenSafeReached(*happening->meta);
}

// Runs at each routine step, so it must not start a load that is under way or already done. While
// any load is running it waits for a later step, even if that load is for another skin. A load
// that ended without the skin is started again the next time.
void SeasonPassCtlImpl::MaybeLoadAssets() {
    if (current == State::inactive || !happening) return;
    const auto skin = happening->meta->seasonPass->skin;
    const auto providerState = assets.state();
    if (providerState == SeasonPassAssetsState::loading) return;
    if (providerState == SeasonPassAssetsState::loaded && assets.currentSeasonPassSkin() == skin) return;
    assets.LoadAssets(skin, slowAssets()).Forget();
}

void SeasonPassCtlImpl::UpdateOfferIconBtn(int64_t now) {
    offerIconBtnVisible = happening && happening->state && IsAssetsLoaded() &&
                          PlayerHappeningSeasonPassState::IsOfferCanBeShown(*happening, now);
}

// Shared condition of the automatic popups. Since it demands a state other than inactive, they may
// use happening without a test of their own once it has passed. The player counts as introduced
// when the start lesson is done or tutorials are switched off; without the callback tutorials
// count as on.
bool SeasonPassCtlImpl::CommonGate() const {
    const Model::Players::Player* player = app().player();
    const bool introduced = player && (player->tutorial.seasonPassStart ||
                                       (game.isTutorialEnabled && !game.isTutorialEnabled()));
    return current != State::inactive && IsAssetsLoaded() && introduced;
}

Platform::Task<void> SeasonPassCtlImpl::RunRoutineUpdate() {
    Core::App& application = app();
    // Seasons the start-up finished before this controller listened; one whose end
    // fails stays for the next run of the step.
    if (application.happeningModule) {
        for (auto& finished : application.happeningModule->TakeFinishedAtStart()) endsAtStart.push_back(std::move(finished));
    }
    while (!endsAtStart.empty()) {
        EndSeason(endsAtStart.front(), true);
        endsAtStart.erase(endsAtStart.begin());
    }
    // The order matters: the state names the pass, and the pass names the skin to load. The icon's
    // visibility was settled in UpdateState, so a load begun in this step can show the icon in a
    // later one at the earliest.
    UpdateState();
    MaybeLoadAssets();
    if (iconBtnVisible && views.updateIcon) views.updateIcon();
    UpdateOfferIconBtn(Core::Utils::ServerTime::GetTimeUnixSeconds());

    // State, assets and icon data are kept up to date everywhere; what follows needs the hotel
    // view and no tutorial in progress. A missing hotel-view callback ends the step, while a
    // missing tutorial callback counts as not busy.
    if (!views.hasHotelViewScreen || !views.hasHotelViewScreen()) co_return;
    if (game.isTutorialBusy && game.isTutorialBusy()) co_return;
    if (views.setIconVisible) views.setIconVisible(iconBtnVisible);
    if (views.setOfferIconVisible) views.setOfferIconVisible(offerIconBtnVisible);

    if (game.isInMaxAvailableHotel && game.isInMaxAvailableHotel()) {
        // The icon lags on purpose: showing 100 tokens with 130 real ones, it plays the income and
        // only then takes over 130. Syncing before the animation would leave it no difference to
        // show.
        if (happening && realTokens() != iconTokens0) {
            Platform::Task<void> income = Shown(views.playIconIncome);
            co_await income;
            SyncIconDataToReal();
        }
        // The pass is tested again because the wait for the animation may have let another call of
        // UpdateState drop it.
        if (happening && CanStartSeasonPassLesson(happening->meta->seasonPass->skin) && game.tryStartLesson &&
            game.tryStartLesson(lessonTrigger)) {
            // A started lesson takes over: the rest of the routine chain is stopped and this step
            // ends, so none of the popups below is asked for on top of it.
            if (application.appRoutines) application.appRoutines->BreakChain();
            co_return;
        }
        // Each showing is asked for once the one before it has left the queue.
        using Maybe = std::optional<Platform::Task<void>> (SeasonPassCtlImpl::*)();
        // The list order is the priority. Several popups may appear in one step, one after the
        // other, and a condition changed by an earlier one counts for those after it.
        for (Maybe next : {&SeasonPassCtlImpl::MaybeOpenStartScreen, &SeasonPassCtlImpl::MaybeStartDiscount,
                           &SeasonPassCtlImpl::MaybeStartDoubleWin, &SeasonPassCtlImpl::MaybeOpenPopup,
                           &SeasonPassCtlImpl::MaybeOpenOfferScreen}) {
            Platform::Task<void> shown = MaybeShow((this->*next)(), views.enableRoutineInput);
            co_await shown;
        }
    }

    const Model::Players::Player* player = application.player();
    // Reached in any hotel, not only the furthest. A pack still among the items has been bought
    // but its rewards have not been handed out yet.
    if (player && player->items.GetAmount(Model::Players::PlayerItemId::seasonPassOfferPack) > 0) ShowAfterBuyRewards();
}

// The start screen is tried before the over screen, and the first one due is taken, so one call
// shows at most one of them.
std::optional<Platform::Task<void>> SeasonPassCtlImpl::MaybeOpenStartScreen() {
    if (!CommonGate()) return std::nullopt;
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    for (StartScreenType type : {StartScreenType::start, StartScreenType::over}) {
        if (PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(&*happening, now, type))
            return ShowStartScreen(type);
    }
    return std::nullopt;
}

// Needs a running pass, which the gate in MaybeOpenStartScreen ensures.
Platform::Task<void> SeasonPassCtlImpl::ShowStartScreen(StartScreenType type) {
    if (game.startScreenShown) game.startScreenShown(happening->meta->id, Core::Utils::ServerTime::GetUtcNow(), type);
    return views.showStartScreen ? views.showStartScreen(type) : Platform::CompletedTask();
}

std::optional<Platform::Task<void>> SeasonPassCtlImpl::MaybeStartDiscount() {
    // A player who holds the ticket has nothing left to buy at a discount.
    if (!CommonGate() || goldenTicket.Value()) return std::nullopt;
    // Read once, so that the check and the recorded start share one instant. The check takes whole
    // seconds: 5999 ms counts as 5.
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    int32_t skipped = 0;
    if (!PlayerHappeningSeasonPassState::IsDiscountCanBeStarted(*app().player(), &*happening, now.unixMillis / 1000,
                                                                skipped))
        return std::nullopt;
    // The count in skipped was filled in by the check above and is passed on with the start.
    if (game.discountStarted) game.discountStarted(happening->meta->id, now, skipped);
    return views.showDiscountPopup ? views.showDiscountPopup("Discount start") : Platform::CompletedTask();
}

// Built like the discount's start but without the ticket test: holders of the golden ticket get
// the double win too.
std::optional<Platform::Task<void>> SeasonPassCtlImpl::MaybeStartDoubleWin() {
    if (!CommonGate()) return std::nullopt;
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    if (!PlayerHappeningSeasonPassState::IsDoubleWinCanBeStarted(&*happening, now.unixMillis / 1000)) return std::nullopt;
    if (game.doubleWinStarted) game.doubleWinStarted(happening->meta->id, now);
    return views.showDoubleWinPopup ? views.showDoubleWinPopup("Double Win start") : Platform::CompletedTask();
}

std::optional<Platform::Task<void>> SeasonPassCtlImpl::MaybeOpenPopup() {
    if (!CommonGate()) return std::nullopt;
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    // Two separate reasons: the pass's popup is still due its one showing, or a step was unlocked.
    // The second holds until the screen calls UpdateLastPopupState and the state is evaluated
    // again; without that call the popup would open at step after step.
    if (happening->state->IsHappeningPopupCanBeShownOnceAndNotFinished(*happening->meta, now) ||
        current == State::newStepUnlocked)
        return ShowPopup(true);
    return std::nullopt;
}

std::optional<Platform::Task<void>> SeasonPassCtlImpl::MaybeOpenOfferScreen() {
    if (!CommonGate()) return std::nullopt;
    const auto& values = happening->state->seasonPass.values;
    // The automatic offer comes once: a stored date rules it out before anything is saved or
    // reported.
    if (values.lastOfferShownDate) return std::nullopt;
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    // Saved only while no status is kept, so a player who begins to pay later in the pass does not
    // have it replaced here. It is done before the check, which is given the same pass state.
    if (!values.savedPlayerPayingStatus && game.savePayingStatus) game.savePayingStatus(app().player()->tracking.isPayer);
    if (!PlayerHappeningSeasonPassState::IsOfferCanBeShown(*happening, now.unixMillis / 1000)) return std::nullopt;
    if (game.offerScreenShown) game.offerScreenShown(happening->meta->id, now);
    return ShowOfferScreen(true);
}

// A pass with id 7 gives the skin's name followed by _7; without a pass the text is empty.
std::string SeasonPassCtlImpl::SeasonPassIdText() const {
    if (!happening) return {};
    return Model::Happenings::ToString(happening->meta->seasonPass->skin) + "_" + std::to_string(happening->meta->id);
}

Platform::Task<void> SeasonPassCtlImpl::ShowPopup(bool automatic) {
    // Without a pass this is a finished task, so callers can await or forget it as usual.
    if (!happening) return Platform::CompletedTask();
    if (game.reportClick) game.reportClick(automatic ? "seasonPassAutoOpen" : "seasonPassUserOpen", "", SeasonPassIdText());
    // The state goes along as its number, for instance 2 when a newly unlocked step led to the
    // opening.
    if (game.popupShown) game.popupShown(happening->meta->id, static_cast<int32_t>(current));
    return views.showScreen ? views.showScreen(automatic) : Platform::CompletedTask();
}

Platform::Task<void> SeasonPassCtlImpl::ShowOfferScreen(bool automatic) {
    return views.showOfferScreen ? views.showOfferScreen(automatic) : Platform::CompletedTask();
}

void SeasonPassCtlImpl::OnIconBtnClick(Platform::Transform* tooltipAnchor) {
    if (game.isInMaxAvailableHotel && game.isInMaxAvailableHotel()) {
        ShowPopup(false).Forget();
        return;
    }
    // Hotel 1 is named when no callback tells the furthest one. Without the callback that tests
    // for the furthest hotel, a click ends here as well.
    if (views.showHotelTooltip) views.showHotelTooltip(tooltipAnchor, game.maxAvailableHotelId ? game.maxAvailableHotelId() : 1);
}

void SeasonPassCtlImpl::OnOfferIconBtnClick() { ShowOfferScreen(false).Forget(); }

// The lesson is for a first meeting with the pass, so the tutorial mark must still be unset. The
// skin asked for must be the running pass's own and be loaded, since the lesson leads to its icon
// and screen.
bool SeasonPassCtlImpl::CanStartSeasonPassLesson(Model::Happenings::SeasonPassSkin skin) const {
    if (current == State::inactive || !happening) return false;
    const Model::Players::Player* player = app().player();
    const auto passSkin = happening->meta->seasonPass->skin;
    return player && !player->tutorial.seasonPassStart && game.isTutorialAutoStartEnabled &&
           game.isTutorialAutoStartEnabled() && assets.IsSkinLoaded(passSkin) && skin == passSkin;
}

bool SeasonPassCtlImpl::IsDiscountActive(int64_t now) const {
    return happening && happening->state && happening->state->seasonPass.IsDiscountActive(now);
}

bool SeasonPassCtlImpl::IsDoubleWinActive(int64_t now) const {
    return happening && happening->state && happening->state->seasonPass.IsDoubleWinActive(now);
}

// A paying player gets the 12 product until the pass has shown a discount and the 9 product
// afterwards, or when no pass runs. Others go down with the number of discounts shown: 0 gives 6,
// 1 gives 5, 2 gives 3, 3 gives 2, and from 4 on there is no product. A count not stored yet is
// taken as 0, and without a player record the non-paying rules apply.
std::optional<std::string> SeasonPassCtlImpl::GetProductId() const {
    const Model::Players::Player* player = appProxy && appProxy->app() ? appProxy->app()->player() : nullptr;
    const int32_t discounts =
        happening && happening->state ? happening->state->seasonPass.values.discountShownCount.value_or(0) : 0;
    if (player && player->tracking.isPayer)
        return std::string(happening && discounts == 0 ? Products::goldenTicketFor12 : Products::goldenTicketFor9);
    if (!happening) return std::nullopt;
    switch (discounts) {
        case 0: return std::string(Products::goldenTicketFor6);
        case 1: return std::string(Products::goldenTicketFor5);
        case 2: return std::string(Products::goldenTicketFor3);
        case 3: return std::string(Products::goldenTicketFor2);
        default: return std::nullopt;
    }
}

// The label is a fixed text tied to the product, not computed from store prices. A paying player
// after one discount has the 9 product and sees -25%; a non-paying one after three has the 2
// product and sees -75%. The undiscounted products have no label even while the window is open.
std::optional<std::string> SeasonPassCtlImpl::GetCurrentSaleValue() const {
    if (!IsDiscountActive(Core::Utils::ServerTime::GetTimeUnixSeconds())) return std::nullopt;
    const auto product = GetProductId();
    if (!product) return std::nullopt;
    if (*product == Products::goldenTicketFor9 || *product == Products::goldenTicketFor5) return std::string("-25%");
    if (*product == Products::goldenTicketFor3) return std::string("-50%");
    if (*product == Products::goldenTicketFor2) return std::string("-75%");
    return std::nullopt;
}

std::optional<std::string> SeasonPassCtlImpl::GetCurrentFullPrice() const {
    if (!IsDiscountActive(Core::Utils::ServerTime::GetTimeUnixSeconds()) || !game.priceTitle) return std::nullopt;
    const Model::Players::Player* player = app().player();
    // The full price is that of the product the player's group starts with before any discount,
    // the same split as in GetProductId.
    return game.priceTitle(player && player->tracking.isPayer ? Products::goldenTicketFor12 : Products::goldenTicketFor6);
}

// Empty without a pass, a promo, a known purchase or a matching product; AfterOfferBuy then
// finishes without a gift screen.
std::vector<Model::Rewards::Reward> SeasonPassCtlImpl::GetOfferRewards() const {
    if (!happening || !happening->state || !happening->meta->seasonPass->promo) return {};
    const auto& promo = *happening->meta->seasonPass->promo;
    const auto& bought = happening->state->seasonPass.values.lastBoughtOfferPackProductId;
    // Each offer of the definition names its product next to its rewards.
    if (!bought) return {};
    if (*bought == promo.offerBestProductId) return promo.offerBestReward;
    if (*bought == promo.offerPlayersProductId) return promo.offerPlayersChoiceReward;
    return {};
}

void SeasonPassCtlImpl::ShowAfterBuyRewards() {
    // The routine step comes here at each run while the pack is owned. The flag falls at the first
    // attempt, so that neither the rewards are shown twice nor the warning below repeated.
    if (!canShowOfferRewardScreen) return;
    // The pack's product is kept in the running pass; without it the pack stays
    // owned for the pass that knows it rather than being spent for nothing.
    if (!happening || !happening->state || !happening->state->seasonPass.values.lastBoughtOfferPackProductId) {
        canShowOfferRewardScreen = false;
        ctlLog().warn("An offer pack is owned but no running season pass knows its product; it is kept");
        return;
    }
    AfterOfferBuy().Forget();
}

// Looks the active pass up again instead of using happening, since it may run from a gift's
// callback, long after the pass held here was read. With no active pass the ticket is not given
// and the purchase is only logged.
void SeasonPassCtlImpl::ApplyOfferBoughtGoldenTicket(const std::string& productId) {
    Core::App& application = app();
    const auto pass = application.happeningModule
                          ? application.happeningModule->GetFirstActiveEventMetaByType(
                                Model::Happenings::HappeningType::seasonPass, Core::Utils::ServerTime::GetTimeUnixSeconds())
                          : std::nullopt;
    if (!pass || !pass->state) {
        ctlLog().error("There is no active SeasonPass happening for purchased golden ticket! productId: " + productId);
        return;
    }
    pass->state->seasonPass.SetGoldenTicket(application, true);
}

Platform::Task<void> SeasonPassCtlImpl::AfterOfferBuy() {
    // Cleared before the first wait: the pack is still owned while the screens are up, and a
    // routine step in the meantime would otherwise start a second showing.
    canShowOfferRewardScreen = false;
    if (!happening || !happening->state) co_return;
    // A copy, so that the whole sequence works on one product even if the stored one changes
    // during the waits.
    const std::string productId = happening->state->seasonPass.values.lastBoughtOfferPackProductId.value_or("");
    if (productId == Products::offerPlayersChoice) {
        Platform::Task<void> done = Shown(views.showPurchaseDone);
        co_await done;
        if (views.showGift) {
            // The ticket is given through the gift's callback, not when the screen is asked for;
            // without a gift view it is given directly below.
            std::function<void()> grant = [this, productId] { ApplyOfferBoughtGoldenTicket(productId); };
            Platform::Task<void> gift = views.showGift(happening->meta->seasonPass->zeroLevelGoldReward, std::nullopt, grant);
            co_await gift;
        } else {
            ApplyOfferBoughtGoldenTicket(productId);
        }
    }
    const auto rewards = GetOfferRewards();
    // Any product other than the players' choice, also an unknown one, is reported as 0.
    const std::string idText = productId == Products::offerPlayersChoice ? "1" : "0";
    // Holds its own copies of the rewards and the text, so the callback does not depend on the
    // pass still being held when the gift runs it.
    std::function<void()> apply = [this, rewards, idText] {
        if (game.applyOfferRewards) game.applyOfferRewards(rewards, idText);
    };
    // An empty gift closes without a claim; the pack is spent all the same.
    if (rewards.empty() || !views.showGift) {
        apply();
        co_return;
    }
    Platform::Task<void> gift = views.showGift(rewards, std::nullopt, apply);
    co_await gift;
}

void SeasonPassCtlImpl::OnHappeningFinished(const ActiveHappening& finished) { EndSeason(finished, false); }

void SeasonPassCtlImpl::EndSeason(const ActiveHappening& finished, bool finishedAtStart) {
    // The finished event is heard for happenings of all types, so others are turned away here, as
    // is a record without player state.
    if (!finished.meta || finished.meta->tpe != Model::Happenings::HappeningType::seasonPass || !finished.meta->seasonPass ||
        !finished.state)
        return;
    // A season the start-up finished is collected whatever pass runs now.
    if (!finishedAtStart && happening && happening->meta->id != finished.meta->id) return;
    // The same end can arrive both by event and from the start-up's list; its rewards must be
    // credited only once.
    if (endedPassIds.count(finished.meta->id)) return;

    const auto& meta = finished.meta;
    const auto& pass = *meta->seasonPass;
    PlayerHappeningSeasonPassState& state = finished.state->seasonPass;
    std::vector<Model::Rewards::Reward> collected;
    const auto add = [&collected](const std::vector<Model::Rewards::Reward>& rewards) {
        collected.insert(collected.end(), rewards.begin(), rewards.end());
    };
    // Each group is credited and marked at once, so the end of the record is never
    // saved without its rewards.
    if (!state.IsRewardCollected(-1, false) && !pass.zeroLevelFreeReward.empty()) {
        if (game.collectReward) game.collectReward(meta, -1, false, pass.zeroLevelFreeReward);
        add(pass.zeroLevelFreeReward);
    }
    // Level 3 covers the indexes 0, 1 and 2. The cap keeps a level beyond the last one from
    // reading past the pass's levels: 12 with a maximum of 10 ends at index 9.
    const int32_t reached = std::min(state.level(), pass.MaxLevel());
    for (int32_t i = 0; i < reached; ++i) {
        const auto& level = pass.levels[static_cast<size_t>(i)];
        if (!state.IsRewardCollected(i, false) && !level.freeRewards.empty()) {
            if (game.collectReward) game.collectReward(meta, i, false, level.freeRewards);
            add(level.freeRewards);
        }
        // Gold rewards are tracked apart from the free ones of the same level, so a level whose
        // free side was already collected can still yield its gold side.
        if (state.hasGoldenTicket() && !state.IsRewardCollected(i, true) && !level.goldRewards.empty()) {
            if (game.collectReward) game.collectReward(meta, i, true, level.goldRewards);
            add(level.goldRewards);
        }
    }
    if (state.hasGoldenTicket() && state.IsGoldenSafeReached(*meta) && !state.values.goldenSafeCollected.value_or(false) &&
        !pass.goldenSafe.rewards.empty()) {
        if (game.collectGoldenSafe) game.collectGoldenSafe(meta, pass.goldenSafe.rewards);
        add(pass.goldenSafe.rewards);
    }
    // Taken away only now, since the gold levels and the safe above test for the ticket; any
    // earlier and they would be lost.
    if (state.hasGoldenTicket()) state.SetGoldenTicket(app(), false);
    // Noted only after all the crediting: an end that throws midway stays open for another
    // attempt, in which the collected marks keep rewards already given from being given again.
    endedPassIds.insert(finished.meta->id);
    ShowEndOfSeason(std::move(collected), pass.skin).Forget();
}

// Takes its arguments by value because it runs on after EndSeason has returned, when the record of
// the finished season may already have been erased from the start-up's list.
Platform::Task<void> SeasonPassCtlImpl::ShowEndOfSeason(std::vector<Model::Rewards::Reward> rewards,
                                                        Model::Happenings::SeasonPassSkin skin) {
    const std::optional<std::string> title = std::string(endSeasonTitle);
    const std::function<void()> nothing = [] {};
    // The last group takes what is left: with a group size of 4, ten rewards would come as 4, 4
    // and 2. Without rewards the loop is passed over and the over screen follows directly.
    for (size_t first = 0; first < rewards.size(); first += endSeasonGiftGroupSize) {
        const size_t last = std::min(rewards.size(), first + endSeasonGiftGroupSize);
        std::vector<Model::Rewards::Reward> group(rewards.begin() + static_cast<std::ptrdiff_t>(first),
                                                  rewards.begin() + static_cast<std::ptrdiff_t>(last));
        // Already credited: the screen only shows them.
        if (!views.showGift) continue;
        Platform::Task<void> gift = views.showGift(std::move(group), title, nothing);
        co_await gift;
    }
    if (game.enableHotelViewInput) game.enableHotelViewInput();
    if (!views.showOverScreen) co_return;
    // The over screen is the finished pass's; its skin is loaded for it when needed.
    if (!assets.IsSkinLoaded(skin) && SkinConfigPath(skin)) {
        Platform::Task<void> load = assets.LoadAssets(skin, false);
        co_await load;
    }
    Platform::Task<void> over = views.showOverScreen();
    co_await over;
    // Only after the over screen has closed, since it is built from this skin. If a new pass is
    // running by then, MaybeLoadAssets brings in its skin at a later routine step.
    assets.TryUnloadAssets();
}

}  // namespace Core::AppModule::Happenings::SeasonPass
