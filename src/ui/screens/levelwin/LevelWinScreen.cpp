/*
 * Runs the end of a won level: InitAndShow copies the results and fills the texts, ShowBaseResults
 * resets the numbers and plays the pop-in, and the callback at its end starts BaseRewardsAnim.
 * That count passes its chunks one after another through RewardChunkAnim, which moves the counter,
 * then the flying coins, then the pane. A watched advert doubles the reward and queues
 * RewardForAdsAnim behind the base count. The win is credited to the player before the screen
 * opens, so the pane's earlier numbers are worked out by subtraction.
 */
#include "ui/screens/levelwin/LevelWinScreen.h"

#include <string>

#include "common/App.h"
#include "common/GoalType.h"
#include "common/Main.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelCommandRunner.h"
#include "level/runtime/game/LevelMain.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/gui/Gui.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "services/ads/AdsService.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/levelwin/LevelObjectiveTile.h"
#include "ui/screens/levelwin/MoneyCounter.h"
#include "ui/screens/levelwin/PlayEffectOnce.h"

namespace View::Screen::LevelWin {

namespace {

using Core::Managers::Audio::Sounds;
using Core::Nls::TextId;
using Core::UI::Pref::Tooltips::TooltipArrowDirection;
using Core::Utils::Engine::TweenExtensions;
using Model::Level::GoalType;

// The tween holds a Ref, not the group itself: if the group is destroyed midway, the getter gives
// 0 and the setter does nothing.
Platform::Tween FadeTo(Platform::CanvasGroup& group, float to, float duration) {
    Platform::Ref<Platform::CanvasGroup> ref(&group);
    return Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->alpha : 0.0f; },
        [ref](float alpha) {
            if (auto* g = ref.Get()) g->alpha = alpha;
        },
        to, duration);
}

// The x scale stands for the whole size: x and y are written alike and z stays 1. The Ref guards
// against a transform that goes away midway, as in FadeTo.
Platform::Tween ScaleTo(Platform::Transform& transform, float to, float duration) {
    Platform::Ref<Platform::Transform> ref(&transform);
    return Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->localScale().x : 0.0f; },
        [ref](float scale) {
            if (auto* t = ref.Get()) t->SetLocalScale({scale, scale, 1});
        },
        to, duration);
}

void Show(Core::Components::Basic::BtnText* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Both templates carry the same component, so the caller handles a hard level's screen like the
// normal one.
LevelWinScreen& LevelWinScreen::Create(bool hardLevel) {
    if (hardLevel) return Core::UI::Templates::Create<LevelWinScreen>(hardTemplatePath);
    return Core::UI::Templates::Create<LevelWinScreen>();
}

// This order is also the order in which BaseRewardsAnim counts the tiles.
std::array<Platform::Ref<LevelObjectiveTile>, 6> LevelWinScreen::rewardTiles() const {
    return {likes, smiles, rooms, noBanish, noTrash, noExpire};
}

void LevelWinScreen::Awake() {
    if (auto* button = continueBtn.Get())
        subscriptions += button->onClick.Subscribe([this] {
            // Tested at the press and not at subscription, so taps made during the pop-in are
            // dropped, not kept for later.
            if (shown) continued.Invoke();
        });
    if (auto* button = watchAdsBtn.Get())
        subscriptions += button->onClick.Subscribe([this] {
            if (shown) OnAdsBtn();
        });
}

// Reads the screen's copy, which OnAdvertWatched must refresh after the reward has been doubled.
const Model::Game::GameResults& LevelWinScreen::results() const { return wonResults; }

// Needs app, so it may be called only after InitAndShow has set it.
int32_t LevelWinScreen::RegionCoins() const { return app->shortcuts->hotelCoinAmount(); }

// Throws when there is no main controller or no running level, before anything on the screen is
// changed.
Platform::Task<void> LevelWinScreen::InitAndShow(Core::App& owner) {
    Core::Main* main = owner.main();
    Model::Game::Game* level = main ? main->game() : nullptr;
    if (!level) throw Core::Utils::GameError("The level-win screen needs the level that was won");
    return InitAndShow(owner, *level);
}

LevelWinScreen::LevelWinScreen() = default;
LevelWinScreen::~LevelWinScreen() = default;

Platform::Task<void> LevelWinScreen::InitAndShow(Core::App& owner, Model::Game::Game& level) {
    app = &owner;
    // The pane is made once; a second InitAndShow keeps the one it has.
    if (View::Adm::AdmPane::PlayerIsAdm(owner) && !adm) {
        adm = std::make_unique<View::Adm::AdmPane>(owner, *this, Platform::Vector2{360, 250});
        adm->DrawEachPass([this] {
            if (Platform::Gui::Button("ShowBaseResults", 150)) (void)ShowBaseResults();
            Platform::Gui::SameLine();
            if (Platform::Gui::Button("RewardForAdsAnim", 150)) RewardForAdsAnim().Forget(Platform::CancelReport::ignore);
        });
    }
    game = &level;
    wonResults = level.results;
    const bool hard = level.levelMeta && level.levelMeta->hard();
    if (auto* counter = coinsCounterPane.Get()) counter->Init(owner);
    // Must come before ShowBaseResults, which writes the starting coins into the pane.
    PlaceCoinsPane();
    if (auto* text = titleTxt.Get()) text->SetText(TextId::LevelWinScreen_title.GetText(level.levelNum));
    if (auto* button = watchAdsBtn.Get()) button->SetText(TextId::LevelWinScreen_watchAdsBtn.GetText());
    if (auto* button = continueBtn.Get()) button->SetText(TextId::Universal_next.GetText());
    if (auto* text = difficultyTxt.Get()) text->SetText(hard ? TextId::StartLevelPopup_difficulty_hard.GetText() : "");
    // A hard level never offers the advert; a normal one does so only when the ads service has a
    // double reward available.
    Show(watchAdsBtn.Get(), !hard && owner.adsService && owner.adsService->IsAdsForDoubleRewardAvailable());
    Platform::Sequence popIn = ShowBaseResults();
    // Waits for the pop-in alone. The count is started by the sequence's last callback and is not
    // awaited here.
    co_await TweenExtensions::ToTaskOnComplete(popIn);
}

// Puts the screen back to its state before the count and plays it from there, so it can be run
// again. When the level is gone it returns an empty sequence and leaves the numbers as they are.
Platform::Sequence LevelWinScreen::ShowBaseResults() {
    if (!game) return Core::Utils::Engine::TweenKeeper::Sequence(*this);
    const auto& rewards = results();
    if (auto* counter = coinsCounterPane.Get()) counter->SetValue(0);
    // The win is already in the player's coins, so it is taken off again to show the old amount:
    // with 500 coins now and a total reward of 120, the pane starts at 380.
    ShowPaneCoins(RegionCoins() - rewards.TotalRewardCoins());

    const std::pair<LevelObjectiveTile*, GoalType> goals[] = {
        {likes.Get(), GoalType::likes}, {smiles.Get(), GoalType::smiles}, {rooms.Get(), GoalType::rooms}};
    for (auto [tile, goal] : goals) {
        if (!tile) continue;
        const int32_t reward = rewards.GetCoinsRewardValue(goal);
        tile->SetEnabled(*app, reward > 0);
        // A negative reward is shown as 0, which also keeps it out of the running total.
        tile->SetCoinsCount(reward < 1 ? 0 : reward);
        // The progress number is what the level reached for the goal, not the coins paid for it.
        tile->SetProgressCount(game->values.GetValue(goal));
    }
    const auto& meta = *game->levelMeta;
    const std::tuple<LevelObjectiveTile*, bool, int32_t> restrictions[] = {
        {noBanish.Get(), meta.noBanish(), rewards.rewardForNoBanish},
        {noTrash.Get(), meta.noTrash(), rewards.rewardForNoTrash},
        {noExpire.Get(), meta.noExpire(), rewards.rewardForNoExpire}};
    for (auto [tile, present, reward] : restrictions) {
        if (!tile) continue;
        // A restriction lights up because the level has it, whatever it paid, while a goal lights
        // up only when its reward is above 0.
        tile->SetEnabled(*app, present);
        tile->SetCoinsCount(present ? reward : 0);
    }
    // A tile that pays shows its coins when the count reaches it; one that pays nothing
    // shows its 0 at once.
    for (auto& tile : rewardTiles())
        if (tile) tile->SetCoinsVisible(tile->coinsCount == 0, false);

    const std::pair<LevelObjectiveTile*, const Core::Nls::TextId1*> goalTooltips[] = {
        {likes.Get(), &TextId::Tooltips_likesLevelWinPopup},
        {smiles.Get(), &TextId::Tooltips_smilesLevelWinPopup},
        {rooms.Get(), &TextId::Tooltips_roomsLevelWinPopup}};
    // Matched with goalTooltips by index, so the two lists must keep the same order.
    const GoalType goalOf[] = {GoalType::likes, GoalType::smiles, GoalType::rooms};
    for (int i = 0; i < 3; ++i) {
        if (!goalTooltips[i].first) continue;
        goalTooltips[i]
            .first->SetTooltipText(goalTooltips[i].second->GetText(std::to_string(game->values.GetValue(goalOf[i]))))
            .SetTooltipArrowDirection(TooltipArrowDirection::Top);
    }
    for (auto* tile : {noBanish.Get(), noTrash.Get(), noExpire.Get()})
        if (tile)
            tile->SetTooltipText(TextId::Tooltips_additionalConditionsLevelWinPopup.GetText())
                .SetTooltipArrowDirection(TooltipArrowDirection::Bottom);

    // Closes the buttons again when the show is replayed; the callback below opens them once the
    // new pop-in has ended.
    shown = false;
    Platform::Sequence sequence = ShowAnim();
    // The callback may run when the screen is already destroyed, so it holds a Ref and tests it.
    Platform::Ref<LevelWinScreen> self(this);
    sequence.AppendCallback([self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->shown = true;
        screen->BaseRewardsAnim().Forget(Platform::CancelReport::ignore);
    });
    return sequence;
}

// Sets the hidden starting state at once, then fades in the background, scales up the root and
// fades in the top border, one after another. A missing part is replaced by a pause of the same
// length, so the total stays 0.5 + 0.25 + 0.2 = 0.95 s, equal to popInSeconds.
Platform::Sequence LevelWinScreen::ShowAnim() {
    if (auto* group = background.Get()) group->alpha = 0;
    if (auto* panel = root.Get()) panel->SetLocalScale({0, 0, 1});
    if (auto* group = topBorderUi.Get()) group->alpha = 0;
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    if (auto* group = background.Get()) sequence.Append(FadeTo(*group, 1, 0.5f));
    else sequence.AppendInterval(0.5f);
    if (auto* panel = root.Get()) sequence.Append(ScaleTo(*panel, 1, 0.25f).SetEase(Platform::Ease::outBack));
    else sequence.AppendInterval(0.25f);
    if (auto* group = topBorderUi.Get()) sequence.Append(FadeTo(*group, 1, 0.2f));
    else sequence.AppendInterval(0.2f);
    return sequence;
}

// Counts the served coins, then each paying tile, then the rest of the base reward. coins is the
// counter's running total and panelCoins the pane's; both grow by the same amounts. With a pane
// starting at 380, 50 served coins and tiles of 20 and 30, the counter goes 50, 70, 100 and the
// pane 430, 450, 480.
Platform::Task<void> LevelWinScreen::BaseRewardsAnim() {
    auto token = RoutineToken();
    // Held until the last number is set, because RewardForAdsAnim waits on it and would otherwise
    // move the same counter and pane at the same time.
    countingBase = true;
    if (auto* fx = hardLevelBonusFx.Get()) fx->SetActive(false);
    const auto& rewards = results();
    const int32_t startingPanelCoins = RegionCoins() - rewards.TotalRewardCoins();
    int32_t coins = rewards.rewardForCoins;
    int32_t panelCoins = startingPanelCoins + rewards.rewardForCoins;
    co_await RewardChunkAnim(coins, panelCoins);

    for (auto& ref : rewardTiles()) {
        LevelObjectiveTile* tile = ref.Get();
        // These tiles have shown their 0 since ShowBaseResults and add nothing to the count.
        if (!tile || tile->coinsCount == 0) continue;
        tile->SetCoinsVisible(true, true);
        coins += tile->coinsCount;
        panelCoins += tile->coinsCount;
        co_await RewardChunkAnim(coins, panelCoins);
    }

    // The bonus is whatever the base reward holds beyond the served coins and the tiles: a base of
    // 120 after 100 counted leaves 20, and the pane goes from 480 to 500.
    const int32_t bonus = rewards.BaseRewardCoins() - coins;
    panelCoins += bonus;
    coins = rewards.BaseRewardCoins();
    if (bonus != 0) {
        if (auto* fx = hardLevelBonusFx.Get()) fx->SetActive(true);
        co_await Platform::Delay(hardBonusPauseSeconds, token);
    }
    // With no bonus the counter is already at this total, so the call returns without animating.
    co_await RewardChunkAnim(coins, panelCoins);

    // Sets the final numbers outright, which also covers chunks that RewardChunkAnim skipped, as
    // it does when there is no counter.
    if (auto* counter = coinsCounterPane.Get()) counter->SetValue(rewards.BaseRewardCoins());
    ShowPaneCoins(startingPanelCoins + rewards.BaseRewardCoins());
    countingBase = false;
}

// newCounterCoins is the total to reach, not the chunk; the chunk is its distance from the
// counter's present value. From 50 to 70 the delta is 20. A delta below 1 ends the call before any
// sound, flight or change to the pane.
Platform::Task<void> LevelWinScreen::RewardChunkAnim(int32_t newCounterCoins, int32_t panelCoins) {
    MoneyCounter* counter = coinsCounterPane.Get();
    if (!counter) co_return;
    const int32_t delta = newCounterCoins - counter->value;
    if (delta < 1) co_return;
    const float duration = MoneyCounter::EvalTime(delta);
    if (auto* fx = coinsCounterFx.Get()) PlayEffectOnce(*fx);
    Sounds::PlayMoneyCounterSounds();
    // Marks the sound as running across the wait below, so that OnDestroy can stop it if the
    // screen goes during the count.
    countSoundOn = true;
    co_await TweenExtensions::ToTaskOnComplete(counter->SetValueAnimated(newCounterCoins, duration));
    Sounds::StopMoneyCounterSounds();
    countSoundOn = false;
    // The chunk flies into the pane, which counts up from its old number as it lands.
    Platform::Transform* source = coinsFlyIconSource.Get();
    if (app->flyHub && source && coinsPane) {
        // The flight is given the pane's number before this chunk: for a pane total of 450 and a
        // delta of 20 that is 430. The tag is the one PlaceCoinsPane sets on this screen's own
        // pane.
        Core::Components::Fx::FlyIcons::FlyGroup group = Core::Components::Fx::FlyIcons::FlyGroup::Coins(
            delta, *source, nullptr, panelCoins - delta, std::string(flySlotTag));
        co_await app->flyHub->coins.TriggerAnim(group);
    }
    // Fixes the pane at the chunk's total, also when there was no flight.
    ShowPaneCoins(panelCoins);
}

// Makes a pane only when there is a slot and no pane yet, so later calls reuse the first one.
// Without either, the screen works with no pane.
void LevelWinScreen::PlaceCoinsPane() {
    if (!coinsPane && coinsPaneSlot) {
        auto& pane = Core::UI::Templates::Create<View::Components::CoinsPane>(View::Components::CoinsPane::templatePath);
        pane.transform().SetParent(coinsPaneSlot.Get(), false);
        coinsPane = &pane;
    }
    View::Components::CoinsPane* pane = coinsPane.Get();
    if (!pane) return;
    // The pane, its animators and the fly groups must all carry the same tag for the coins to
    // reach this pane.
    pane->slotTag = flySlotTag;
    for (auto* animator : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        animator->slotTag = flySlotTag;
    if (app->player()) pane->Init(*app);
}

void LevelWinScreen::OnAdsBtn() {
    auto* button = watchAdsBtn.Get();
    if (!button || !button->enabled() || !app || !app->adsService) return;
    // Turned off before the advert starts, so a second tap is stopped by the test above and cannot
    // ask for another one.
    button->SetEnabled(false);
    // The advert may end after the screen has been destroyed; the Ref makes the callback do
    // nothing then.
    Platform::Ref<LevelWinScreen> self(this);
    app->adsService->ShowRewardedVideo(Core::AppModule::AdRewardType::winScreenReward, [self](bool completed) {
        auto* screen = self.Get();
        if (!completed || !screen) return;
        screen->OnAdvertWatched();
    });
}

// The order matters: the reward is doubled first, then copied, and only then animated, since the
// animation takes its target from the copy and from the player's coins.
void LevelWinScreen::OnAdvertWatched() {
    Show(watchAdsBtn.Get(), false);
    Core::Commands::Main::IncrementAdvWatchCounterCommand counter(Core::Commands::Main::AdsCounter::doubleReward,
                                                                  Core::Utils::ServerTime::GetTimeUnixSeconds());
    app->commands->CheckAndExecute(counter);
    if (game && game->main) {
        game->main->commands().DoubleRewardForVideoAds(*game);
        wonResults = game->results;
    }
    // The player's coins already include the extra reward here; the pane is held at the number it
    // had reached, so that the increase is left to the flying coins.
    ShowPaneCoins(currentPanelCoins);
    RewardForAdsAnim().Forget(Platform::CancelReport::ignore);
}

// Waits frame by frame until the base count is over, then counts the rest as one chunk. With a
// base of 120 and a total of 240, the counter goes from 120 to 240 and the pane from 500 to 620.
Platform::Task<void> LevelWinScreen::RewardForAdsAnim() {
    auto token = RoutineToken();
    while (countingBase) co_await Platform::NextFrame(token);
    co_await RewardChunkAnim(results().TotalRewardCoins(), RegionCoins());
    if (auto* counter = coinsCounterPane.Get()) counter->SetValue(results().TotalRewardCoins());
    ShowPaneCoins(RegionCoins());
}

// Both fields are kept even without a pane: one is the number OnAdvertWatched goes back to, the
// other is what paneCoins() reports.
void LevelWinScreen::ShowPaneCoins(int32_t coins) {
    if (auto* pane = coinsPane.Get()) pane->SetValue(coins);
    shownPaneCoins = coins;
    currentPanelCoins = coins;
}

// With no canvas group there is nothing to fade, so the object is destroyed at once and not after
// hideSeconds.
void LevelWinScreen::HideAndDestroy() {
    Platform::CanvasGroup* group = rootCanvasGroup.Get();
    if (!group) {
        Platform::GameObject::Destroy(&gameObject());
        return;
    }
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    Platform::Ref<LevelWinScreen> self(this);
    sequence.Append(FadeTo(*group, 0, hideSeconds)).AppendCallback([self] {
        if (auto* screen = self.Get()) Platform::GameObject::Destroy(&screen->gameObject());
    });
}

bool LevelWinScreen::IsRunning() const {
    // An object waiting to be destroyed already counts as not running.
    return !gameObject().IsPendingDestroy() && isActiveAndEnabled();
}

void LevelWinScreen::OnDestroy() {
    // A count cut short by the destruction has not reached its own stop call, so the sound is
    // stopped here.
    if (countSoundOn) Sounds::StopMoneyCounterSounds();
    countSoundOn = false;
    onFinish.Invoke();
}

// Registers the references that the template fills, by name; the state of a running show is left
// out.
void LevelWinScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LevelWinScreen>("LevelWinScreen")
        .Field("root", &LevelWinScreen::root)
        .Field("rootCanvasGroup", &LevelWinScreen::rootCanvasGroup)
        .Field("topBorderUi", &LevelWinScreen::topBorderUi)
        .Field("background", &LevelWinScreen::background)
        .Field("titleTxt", &LevelWinScreen::titleTxt)
        .Field("continueBtn", &LevelWinScreen::continueBtn)
        .Field("watchAdsBtn", &LevelWinScreen::watchAdsBtn)
        .Field("coinsCounterPane", &LevelWinScreen::coinsCounterPane)
        .Field("likes", &LevelWinScreen::likes)
        .Field("smiles", &LevelWinScreen::smiles)
        .Field("rooms", &LevelWinScreen::rooms)
        .Field("noBanish", &LevelWinScreen::noBanish)
        .Field("noTrash", &LevelWinScreen::noTrash)
        .Field("noExpire", &LevelWinScreen::noExpire)
        .Field("difficultyTxt", &LevelWinScreen::difficultyTxt)
        .Field("coinsPaneSlot", &LevelWinScreen::coinsPaneSlot)
        .Field("coinsPane", &LevelWinScreen::coinsPane)
        .Field("coinsFlyIconSource", &LevelWinScreen::coinsFlyIconSource)
        .Field("hardLevelBonusFx", &LevelWinScreen::hardLevelBonusFx)
        .Field("coinsCounterFx", &LevelWinScreen::coinsCounterFx);
}

}  // namespace View::Screen::LevelWin
