/*
 * Drives the popup shown before a level starts. Init binds panes, buttons and texts; from then on
 * the button handlers start the level, cancel, or open another popup inside this one. The panes
 * own the switched-on state of the boosters, so both the spending in TryStartLevel and the result
 * of GetActiveBoosters are read from them through PaneOf. Init also queues at most one tip in
 * pendingTip; the onShown handler consumes it and then reports the opening together with the ids
 * in tips. Handlers use app and levelMeta, so Init has to run before the popup is shown.
 */
#include "ui/popups/level/StartLevelPopup.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "common/App.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/EnumNames.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/gui/Gui.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "services/achievements/AchievementTriggerId.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/GameStatsModule.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/BoosterInfoPopup.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/screens/hotelview/StartLevelBoosterPane.h"
#include "ui/screens/level/PopupGoalPane.h"

namespace View::Popups {

using Model::Players::PlayerItemId;
using View::Components::Tooltips::SimpleTextTooltip;

namespace {

constexpr float tipSeconds = 5;
constexpr std::string_view upgradeTipTemplate = "Components/Tooltips/FixedLeftUpTippedTooltip";
constexpr std::string_view boosterTipTemplate = "Components/Tooltips/FlexibleTopTippedTooltip";

// The return after the switch covers a value outside the enumerators, which is then reported as
// playButton. The switch has no default, so a compiler can warn when a new cause lacks a name.
const char* CauseName(StartLevelCause cause) {
    switch (cause) {
        case StartLevelCause::playButton: return "playButton";
        case StartLevelCause::customLevel: return "customLevel";
        case StartLevelCause::retryAfterLose: return "retryAfterLose";
        case StartLevelCause::tutorial: return "tutorial";
        case StartLevelCause::achievements: return "achievements";
        case StartLevelCause::marathonQualification: return "marathonQualification";
        case StartLevelCause::cascadeStartPopup: return "cascadeStartPopup";
    }
    return "playButton";
}

constexpr auto closeStartLevelPopupAction = Core::AppModule::Tutorial::TutorialActionId::closeStartLevelPopup;

// Init, TryStartLevel and the adm pane all walk this list. A booster left out of it gets no pane
// Init and is not spent, while GetActiveBoosters names its three boosters separately and has to be
// extended by hand.
constexpr PlayerItemId boosterOrder[] = {PlayerItemId::speedBooster, PlayerItemId::timeBooster,
                                         PlayerItemId::moneyBooster};

// The default branch stands for the money booster. That holds because the one caller passes ids
// from boosterOrder only.
Model::AchievementsModel::AchievementTriggerId UsedTrigger(PlayerItemId id) {
    using Model::AchievementsModel::AchievementTriggerId;
    switch (id) {
        case PlayerItemId::speedBooster: return AchievementTriggerId::speedBoosterUsed;
        case PlayerItemId::timeBooster: return AchievementTriggerId::timeBoosterUsed;
        default: return AchievementTriggerId::moneyBoosterUsed;
    }
}

int CoinFlip() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive, so the result is 0 or 1 with equal chance.
    return std::uniform_int_distribution<int>(0, 1)(generator);
}

// A null meta counts as a goal other than coins, so callers need no check of their own.
bool IsCoinsGoal(const Model::Level::LevelMeta* meta) { return meta && meta->goal().type == Model::Level::GoalType::coins; }

}  // namespace

void StartLevelPopup::Register(Platform::ComponentRegistry& registry) {
    // The registered names equal the member names. A Ref added to the class needs its own line
    // here too.
    registry.Add<StartLevelPopup>("StartLevelPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &StartLevelPopup::titleTxt)
        .Field("closeBtn", &StartLevelPopup::closeBtn)
        .Field("boosterInfoBtn", &StartLevelPopup::boosterInfoBtn)
        .Field("upgradesBtn", &StartLevelPopup::upgradesBtn)
        .Field("upgradesBtnTooltipAnchor", &StartLevelPopup::upgradesBtnTooltipAnchor)
        .Field("goalsTxt", &StartLevelPopup::goalsTxt)
        .Field("popupGoalPane", &StartLevelPopup::popupGoalPane)
        .Field("boostersTxt", &StartLevelPopup::boostersTxt)
        .Field("startBtn", &StartLevelPopup::startBtn)
        .Field("speedBoosterPane", &StartLevelPopup::speedBoosterPane)
        .Field("timeBoosterPane", &StartLevelPopup::timeBoosterPane)
        .Field("moneyBoosterPane", &StartLevelPopup::moneyBoosterPane)
        .Field("difficultyTxt", &StartLevelPopup::difficultyTxt)
        .Field("doubleWinTag", &StartLevelPopup::doubleWinTag)
        .Field("freeLifeTag", &StartLevelPopup::freeLifeTag);
}

// A hard level passes its template path explicitly; the other case passes no path.
StartLevelPopup& StartLevelPopup::Create(bool hard) {
    RegisterSystemPopups();
    return hard ? Core::UI::Pref::PopupWrapper::Create<StartLevelPopup>(hardTemplatePath)
                : Core::UI::Pref::PopupWrapper::Create<StartLevelPopup>();
}

void StartLevelPopup::ShowDoubleWinPopup() {
    // Requires the running state, whereas TryStartLevel and OnUpgradesBtn only rule out a popup
    // that is finishing or finished.
    if (state() != Core::UI::UITaskState::running) return;
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    // An unset hook and a hook that returns null end the same way: nothing opens.
    if (auto popup = hooks.createDoubleWinPopup ? hooks.createDoubleWinPopup("StartLevelPopup") : nullptr) GoIn(popup);
}

// Call it once per popup: handlers are added to the subscription bag, so a second call would make
// each tap act twice. The app is kept as a pointer and must outlive the popup. A null levelMeta is
// accepted: the level then counts as not hard, the free-life tag is off, the goal pane is left
// alone and the tips treat the goal as one other than coins.
void StartLevelPopup::Init(Core::App& owner, std::shared_ptr<const Model::Level::LevelMeta> meta, int32_t number,
                           Cause why, bool afterLose) {
    app = &owner;
    levelMeta = std::move(meta);
    level = number;
    cause = why;
    openAfterLose = afterLose;

    for (PlayerItemId id : boosterOrder) {
        View::Components::StartLevelBoosterPane* pane = PaneOf(id);
        // Each scene reference is checked before use, so a template may lack a pane or a button.
        if (!pane) continue;
        pane->Init(*app, id);
        // The id is captured by value because the loop variable is gone when the signal fires.
        subscriptions += pane->onNotEnoughBooster.Subscribe([this, id] { RunGuarded([this, id] { OpenBuyBoosterPopup(id); }); });
    }

    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { CancelPopup(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { CancelPopup(); });
    if (auto* button = boosterInfoBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] {
            if (state() != Core::UI::UITaskState::running) return;
            BoosterInfoPopup& info = BoosterInfoPopup::Create();
            info.Init(*app);
            GoInSubtask(info.task());
        });
    }
    if (auto* button = upgradesBtn.Get()) subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OnUpgradesBtn(); }); });
    if (auto* button = startBtn.Get()) subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { TryStartLevel(); }); });

    using Core::Nls::TextId;
    // The title contains the level number, so it is set as finished text; the labels below only
    // receive a key.
    if (auto* text = titleTxt.Get()) text->SetText(TextId::Universal_level.GetText(level));
    if (auto* text = goalsTxt.Get()) text->key = "Universal.goals";
    if (auto* text = boostersTxt.Get()) text->key = "Universal.boosters";
    if (auto* button = startBtn.Get())
        if (auto* label = button->buttonText.Get()) label->key = "StartLevelPopup.startBtn";
    if (auto* text = difficultyTxt.Get()) {
        const bool hard = levelMeta && levelMeta->hard();
        text->key = hard ? "StartLevelPopup.difficulty.hard" : "";
        if (!hard) text->SetText("");
    }
    // Set in both directions, so a tag left active in the template is switched off for a level
    // that costs a life.
    if (auto* tag = freeLifeTag.Get()) tag->SetActive(levelMeta && levelMeta->tutorialLife());
    if (auto* goal = popupGoalPane.Get(); goal && levelMeta) goal->Init(*app, *levelMeta, std::nullopt);
    // The hook is tested first because calling an empty std::function throws. The callback runs
    // later, on the tag's tap, and ShowDoubleWinPopup looks up its own hook at that time.
    if (auto* place = doubleWinTag.Get(); place && LevelPopupHooks::Get().createDoubleWinTag)
        LevelPopupHooks::Get().createDoubleWinTag(place->transform(), *app,
                                                  [this] { RunGuarded([this] { ShowDoubleWinPopup(); }); });

    // The lesson closes the popup its own way, without onCancel.
    Model::GameEvents::Events::TutorialActionEvent::AddOneHandler(
        gameObject(), closeStartLevelPopupAction,
        [this] { CloseByTutorial(); });

    // Tips add their ids when they appear, not when they are queued, so the list is still empty at
    // the end of Init.
    tips.clear();
    // One branch or the other runs, and each queues a tip only if its own condition holds. After a
    // loss the upgrade tip is not tried, even when no booster tip comes up.
    if (openAfterLose) ShowAfterLoseTip();
    else ShowUpgradeTip();

    // At every showing, after the tip of the first one, so its id is counted.
    subscriptions += onShown.Subscribe([this] {
        if (pendingTip) {
            // The tip is taken out and the member cleared before the check below, so it gets one
            // chance. If a tutorial is busy or the popup is not running at that moment, the tip is
            // dropped, not kept for the next showing. The explicit nullptr is needed because a
            // moved-from std::function may still hold a target.
            auto tip = std::move(pendingTip);
            pendingTip = nullptr;
            if (!LevelPopupHooks::Get().TutorialBusy() && state() == Core::UI::UITaskState::running) tip();
        }
        // The cast gives null for a missing stats object as well as for one of another type, and
        // the report is then skipped.
        if (auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get())) {
            Core::Managers::Analytics::ClickContext context;
            context.cause = CauseName(cause);
            // The list is not emptied between showings. After an upgrade tip on the first showing,
            // the second one reports needUpgrade again.
            context.tooltips = tips;
            stats->OnClick(Core::Managers::Analytics::ButtonId::levelStartPopupOpen, context);
        }
    });
    if (View::Adm::AdmPane::PlayerIsAdm(owner)) {
        adm = std::make_unique<View::Adm::AdmPane>(owner, task(), Platform::Vector2{260, 250});
        // These buttons call the tooltip directly, so they skip the attempt count, the random
        // choice and the lock check of ShowAfterLoseTip.
        adm->DrawEachPass([this] {
            for (const PlayerItemId booster : boosterOrder)
                if (Platform::Gui::Button("Show " + std::string(Core::Utils::EnumName(booster)) + " tooltip after lose", 250))
                    RunGuarded([this, booster] { ShowBoosterAfterLoseTooltip(booster); });
        });
    }
    // Comes last, when the handlers and the pending tip are in place.
    Initialized();
}

StartLevelPopup::StartLevelPopup() = default;
// Defined here and not in the header, where AdmPane is only forward declared: destroying the
// unique_ptr needs the complete type.
StartLevelPopup::~StartLevelPopup() = default;

// Null means either an id that is not one of the three boosters or a pane reference that is not
// set. Callers treat both alike and must check.
View::Components::StartLevelBoosterPane* StartLevelPopup::PaneOf(PlayerItemId boosterId) const {
    switch (boosterId) {
        case PlayerItemId::speedBooster: return speedBoosterPane.Get();
        case PlayerItemId::timeBooster: return timeBoosterPane.Get();
        case PlayerItemId::moneyBooster: return moneyBoosterPane.Get();
        default: return nullptr;
    }
}

void StartLevelPopup::ToggleBooster(PlayerItemId boosterId) {
    if (state() != Core::UI::UITaskState::running) return;
    if (View::Components::StartLevelBoosterPane* pane = PaneOf(boosterId))
        if (auto* button = pane->mainBtn.Get()) button->Press();
}

Model::Game::ActiveBoosters StartLevelPopup::GetActiveBoosters() const {
    const auto on = [this](PlayerItemId id) {
        const View::Components::StartLevelBoosterPane* pane = PaneOf(id);
        // A missing pane counts as switched off.
        return pane && pane->isActivated();
    };
    Model::Game::ActiveBoosters active;
    active.speedBooster = on(PlayerItemId::speedBooster);
    // The field is called timerBooster here, but it takes the state of timeBooster.
    active.timerBooster = on(PlayerItemId::timeBooster);
    active.moneyBooster = on(PlayerItemId::moneyBooster);
    return active;
}

// The order matters: lives first, then spending, then the signal, then closing. A player without
// lives therefore loses no boosters, and the popup stays open under the no-lives popup so that
// start can be pressed again.
void StartLevelPopup::TryStartLevel() {
    if (IsFinishingOrFinished() || !app) return;
    if (Core::Commands::ShortcutsOf(*app).LivesContextNow().IsZeroLives()) {
        NoLivesPopup& noLives = NoLivesPopup::Create();
        noLives.Init(*app);
        GoIn(noLives.task());
        return;
    }
    for (PlayerItemId id : boosterOrder) {
        const View::Components::StartLevelBoosterPane* pane = PaneOf(id);
        // Being switched on and having to be paid for are separate questions. With speed on and to
        // be spent, and time on but granted, one item is spent while both reach onStartLevel.
        if (!pane || !pane->shouldSpendItem()) continue;
        Core::Commands::Main::SpendItemCommand spend(id, 1);
        app->commands->ExecuteOrFail(spend);
        // Fires after the spend command, so a spend that throws counts no use and also keeps the
        // level from starting.
        Model::GameEvents::Events::AchievementTriggerEvent::Fire(UsedTrigger(id));
    }
    // Listeners run before the popup begins to close; CancelPopup does it the other way round,
    // closing first and signalling after.
    onStartLevel(GetActiveBoosters());
    HideAndClose();
}

void StartLevelPopup::CancelPopup() {
    // The close button and the veil share this method, so the guard keeps a second tap during the
    // closing from emitting onCancel again.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
    onCancel();
}

void StartLevelPopup::CloseByTutorial() {
    if (!IsFinishingOrFinished()) HideAndClose();
}

void StartLevelPopup::OpenBuyBoosterPopup(PlayerItemId boosterId) {
    if (IsFinishingOrFinished() || !app) return;
    BuyBoosterPopup& buy = BuyBoosterPopup::Create();
    buy.Init(*app, boosterId, "StartLevelPopup");
    GoIn(buy.task());
}

void StartLevelPopup::OnUpgradesBtn() {
    if (IsFinishingOrFinished() || !app) return;
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    Core::UI::UITaskPtr upgrades = hooks.createUpgradePopup ? hooks.createUpgradePopup() : nullptr;
    // Without a popup the tap is not counted either; the click is reported only after GoIn.
    if (!upgrades) return;
    GoIn(upgrades);
    if (auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get()))
        stats->OnClick(Core::Managers::Analytics::ButtonId::levelStartPopupUpgradePopupClick);
}

// There is a single slot: queuing a second tip before the first showing would replace the first.
void StartLevelPopup::ShowTipOnce(std::function<void()> tip) { pendingTip = std::move(tip); }

void StartLevelPopup::ShowUpgradeTip() {
    Model::Players::Player* player = app->player();
    if (!player) return;
    const int32_t coins = Core::Commands::ShortcutsOf(*app).hotelCoinAmount();
    const int32_t gems = Core::Commands::ShortcutsOf(*app).gemAmount();
    // Coins and gems are read during Init, so whether the tip is due is settled then. The wording
    // is chosen later, when the tip runs.
    if (!Core::Commands::ShortcutsOf(*app).playerHotel().CanBuyRecommendedUpgrade(coins, gems)) return;
    ShowTipOnce([this] {
        Platform::Transform* anchor = upgradesBtnTooltipAnchor.Get();
        // Returning here also leaves out the id, since needUpgrade is added only after the tooltip
        // is shown.
        if (!anchor) return;
        SimpleTextTooltip::ShowAndHideAt(*anchor,
                                         Core::Nls::NLS::GetText(IsCoinsGoal(levelMeta.get())
                                                                     ? "Tooltips.startLevelCoinsUpgrades"
                                                                     : "Tooltips.startLevelOtherUpgrades"),
                                         tipSeconds, upgradeTipTemplate);
        tips.emplace_back("needUpgrade");
    });
}

void StartLevelPopup::ShowAfterLoseTip() {
    // Only odd attempts get a tip: attempt 1 does, attempt 2 does not, attempt 3 does again.
    if (Core::Commands::ShortcutsOf(*app).playerHotel().currentLevelAttempt % 2 == 0) return;
    ShowTipOnce([this] {
        // A coins goal picks the money booster without a draw. For other goals a 1 gives time and
        // a 0 gives speed.
        const PlayerItemId chosen = IsCoinsGoal(levelMeta.get()) ? PlayerItemId::moneyBooster
                                    : CoinFlip() == 1 ? PlayerItemId::timeBooster
                                                                            : PlayerItemId::speedBooster;
        // When the chosen booster is locked there is no tip at all; no other booster is tried in
        // its place.
        if (const auto* pane = PaneOf(chosen); pane && !pane->isLocked()) ShowBoosterAfterLoseTooltip(chosen);
    });
}

void StartLevelPopup::ShowBoosterAfterLoseTooltip(PlayerItemId boosterId) {
    const char* id = nullptr;
    switch (boosterId) {
        case PlayerItemId::moneyBooster: id = "levelLoseMoneyBooster"; break;
        case PlayerItemId::timeBooster: id = "levelLoseTimeBooster"; break;
        case PlayerItemId::speedBooster: id = "levelLoseSpeedBooster"; break;
        // Thrown ahead of the state check, so a wrong id fails even while the popup is not
        // running.
        default: throw std::invalid_argument("Unknown boosterId " + std::string(Core::Utils::EnumName(boosterId)));
    }
    if (state() != Core::UI::UITaskState::running) return;
    tips.emplace_back(id);
    const View::Components::StartLevelBoosterPane* pane = PaneOf(boosterId);
    if (!pane) return;
    // The id doubles as the end of the text key: timeBooster gives levelLoseTimeBooster and reads
    // Tooltips.levelLoseTimeBooster.
    SimpleTextTooltip::ShowAndHideAt(pane->TooltipAnchor(),
                                     Core::Nls::NLS::GetText(std::string("Tooltips.") + id), tipSeconds,
                                     boosterTipTemplate);
}

}  // namespace View::Popups
