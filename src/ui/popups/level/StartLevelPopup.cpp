#include "ui/popups/level/StartLevelPopup.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/EnumNames.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/GameStatsModule.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/BoosterInfoPopup.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/popups/level/NoLivesPopup.h"

namespace View::Popups {

using Model::Players::PlayerItemId;
using View::Components::Tooltips::SimpleTextTooltip;

namespace {

constexpr float tipSeconds = 5;
constexpr std::string_view upgradeTipTemplate = "Components/Tooltips/FixedLeftUpTippedTooltip";
constexpr std::string_view boosterTipTemplate = "Components/Tooltips/FlexibleTopTippedTooltip";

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

template <class T>
T* Part(Platform::GameObject* pane, std::string_view name) {
    if (!pane) return nullptr;
    Platform::Transform* child = pane->transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetActive(Platform::GameObject* pane, std::string_view name, bool active) {
    if (!pane) return;
    if (Platform::Transform* child = pane->transform().Find(name)) child->gameObject().SetActive(active);
}

int CoinFlip() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 1)(generator);
}

bool IsCoinsGoal(const Model::Level::LevelMeta* meta) { return meta && meta->goal().type == Model::Level::GoalType::coins; }

}  // namespace

void StartLevelPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<StartLevelPopup>("StartLevelPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &StartLevelPopup::titleTxt)
        .Field("closeBtn", &StartLevelPopup::closeBtn)
        .Field("boosterInfoBtn", &StartLevelPopup::boosterInfoBtn)
        .Field("upgradesBtn", &StartLevelPopup::upgradesBtn)
        .Field("upgradesBtnTooltipAnchor", &StartLevelPopup::upgradesBtnTooltipAnchor)
        .Field("goalsTxt", &StartLevelPopup::goalsTxt)
        .Field("goalTxt", &StartLevelPopup::goalTxt)
        .Field("popupGoalPane", &StartLevelPopup::popupGoalPane)
        .Field("boostersTxt", &StartLevelPopup::boostersTxt)
        .Field("startBtn", &StartLevelPopup::startBtn)
        .Field("speedBoosterPane", &StartLevelPopup::speedBoosterPane)
        .Field("timeBoosterPane", &StartLevelPopup::timeBoosterPane)
        .Field("moneyBoosterPane", &StartLevelPopup::moneyBoosterPane)
        .Field("difficultyTxt", &StartLevelPopup::difficultyTxt)
        .Field("doubleWinTag", &StartLevelPopup::doubleWinTag);
}

StartLevelPopup& StartLevelPopup::Create(bool hard) {
    RegisterSystemPopups();
    return hard ? Core::UI::Pref::PopupWrapper::Create<StartLevelPopup>(hardTemplatePath)
                : Core::UI::Pref::PopupWrapper::Create<StartLevelPopup>();
}

void StartLevelPopup::Init(Core::App& owner, std::shared_ptr<const Model::Level::LevelMeta> meta, int32_t number,
                           Cause why, bool afterLose) {
    app = &owner;
    levelMeta = std::move(meta);
    level = number;
    cause = why;
    openAfterLose = afterLose;

    boosterState.Refresh(*app);
    for (PlayerItemId id : StartLevelBoosters::order) {
        if (auto* button = Part<Core::Components::Basic::Btn>(PaneOf(id), "Button"))
            subscriptions += button->onClick.Subscribe([this, id] { ToggleBooster(id); });
    }
    RefreshBoosterPanes();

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
    if (auto* button = upgradesBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnUpgradesBtn(); });
    if (auto* button = startBtn.Get()) subscriptions += button->onClick.Subscribe([this] { TryStartLevel(); });

    using Core::Nls::TextId;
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
    if (auto* text = goalTxt.Get()) text->SetText(levelMeta ? std::to_string(levelMeta->goal().value) : "");
    if (levelMeta) {
        SetActive(popupGoalPane.Get(), "NoBanish", levelMeta->noBanish());
        SetActive(popupGoalPane.Get(), "NoTrash", levelMeta->noTrash());
        SetActive(popupGoalPane.Get(), "NoExpire", levelMeta->noExpire());
    }

    tips.clear();
    if (openAfterLose) ShowAfterLoseTip();
    else ShowUpgradeTip();

    // At every showing, after the tip of the first one, so its id is counted.
    subscriptions += onShown.Subscribe([this] {
        RefreshBoosterPanes();
        if (pendingTip) {
            auto tip = std::move(pendingTip);
            pendingTip = nullptr;
            if (!LevelPopupHooks::Get().TutorialBusy() && state() == Core::UI::UITaskState::running) tip();
        }
        if (auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get())) {
            Core::Managers::Analytics::ClickContext context;
            context.cause = CauseName(cause);
            context.tooltips = tips;
            stats->OnClick(Core::Managers::Analytics::ButtonId::levelStartPopupOpen, context);
        }
    });
    Initialized();
}

Platform::GameObject* StartLevelPopup::PaneOf(PlayerItemId boosterId) const {
    switch (boosterId) {
        case PlayerItemId::speedBooster: return speedBoosterPane.Get();
        case PlayerItemId::timeBooster: return timeBoosterPane.Get();
        case PlayerItemId::moneyBooster: return moneyBoosterPane.Get();
        default: return nullptr;
    }
}

void StartLevelPopup::RefreshBoosterPanes() {
    if (!app || !app->player()) return;
    boosterState.Refresh(*app);
    for (PlayerItemId id : StartLevelBoosters::order) {
        const StartLevelBoosters::Slot& slot = boosterState.slot(id);
        Platform::GameObject* pane = PaneOf(id);
        SetActive(pane, "Lock", slot.locked);
        SetActive(pane, "Check", !slot.locked && slot.activated);
        SetActive(pane, "Plus", !slot.locked && slot.amount() < 1);
        SetActive(pane, "Count", !slot.locked && slot.amount() > 0);
        if (auto* count = Part<Platform::Text>(pane, "Count/Text")) count->SetText(std::to_string(slot.amount()));
        if (auto* button = Part<Core::Components::Basic::Btn>(pane, "Button")) button->SetInteractable(!slot.locked);
    }
}

void StartLevelPopup::ToggleBooster(PlayerItemId boosterId) {
    if (state() != Core::UI::UITaskState::running) return;
    switch (boosterState.OnTap(boosterId)) {
        case StartLevelBoosters::Tap::ignored: return;
        case StartLevelBoosters::Tap::toggled: RefreshBoosterPanes(); return;
        case StartLevelBoosters::Tap::notEnough: OpenBuyBoosterPopup(boosterId); return;
    }
}

Model::Game::ActiveBoosters StartLevelPopup::GetActiveBoosters() const { return boosterState.Active(); }

void StartLevelPopup::TryStartLevel() {
    if (IsFinishingOrFinished() || !app) return;
    if (app->shortcuts->LivesContextNow().IsZeroLives()) {
        NoLivesPopup& noLives = NoLivesPopup::Create();
        noLives.Init(*app);
        GoIn(noLives.task());
        return;
    }
    boosterState.Refresh(*app);
    const Model::Game::ActiveBoosters chosen = boosterState.Spend(*app);
    onStartLevel(chosen);
    HideAndClose();
}

void StartLevelPopup::CancelPopup() {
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
    if (!upgrades) return;
    GoIn(upgrades);
    if (auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get()))
        stats->OnClick(Core::Managers::Analytics::ButtonId::levelStartPopupUpgradePopupClick);
}

void StartLevelPopup::ShowTipOnce(std::function<void()> tip) { pendingTip = std::move(tip); }

void StartLevelPopup::ShowUpgradeTip() {
    Model::Players::Player* player = app->player();
    if (!player) return;
    const int32_t coins = app->shortcuts->hotelCoinAmount();
    const int32_t gems = app->shortcuts->gemAmount();
    if (!app->shortcuts->playerHotel().CanBuyRecommendedUpgrade(coins, gems)) return;
    ShowTipOnce([this] {
        Platform::Transform* anchor = upgradesBtnTooltipAnchor.Get();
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
    if (app->shortcuts->playerHotel().currentLevelAttempt % 2 == 0) return;
    ShowTipOnce([this] {
        const PlayerItemId chosen = IsCoinsGoal(levelMeta.get()) ? PlayerItemId::moneyBooster
                                    : CoinFlip() == 1 ? PlayerItemId::timeBooster
                                                                            : PlayerItemId::speedBooster;
        if (!boosterState.slot(chosen).locked) ShowBoosterAfterLoseTooltip(chosen);
    });
}

void StartLevelPopup::ShowBoosterAfterLoseTooltip(PlayerItemId boosterId) {
    const char* id = nullptr;
    switch (boosterId) {
        case PlayerItemId::moneyBooster: id = "levelLoseMoneyBooster"; break;
        case PlayerItemId::timeBooster: id = "levelLoseTimeBooster"; break;
        case PlayerItemId::speedBooster: id = "levelLoseSpeedBooster"; break;
        default: throw std::invalid_argument("Unknown boosterId " + std::string(Core::Utils::EnumName(boosterId)));
    }
    if (state() != Core::UI::UITaskState::running) return;
    tips.emplace_back(id);
    Platform::GameObject* pane = PaneOf(boosterId);
    if (!pane) return;
    Platform::Transform* anchor = pane->transform().Find("TooltipAnchor");
    SimpleTextTooltip::ShowAndHideAt(anchor ? *anchor : pane->transform(),
                                     Core::Nls::NLS::GetText(std::string("Tooltips.") + id), tipSeconds,
                                     boosterTipTemplate);
}

}  // namespace View::Popups
