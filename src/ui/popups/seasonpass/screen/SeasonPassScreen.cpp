/*
 * Shows a season pass as a road of levels and moves the picture from the state the player last saw
 * to the live one. Init takes the pass and the last seen state, builds the road and draws that old
 * state; after the screen is shown, the top bar and the road bar run together to the live state,
 * and then the last seen state catches up. Reward taps lead to a gift screen whose claim runs the
 * command. A loop refreshes the timer, the tag and the ticket button every second, and closes the
 * screen once the pass has finished.
 */
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"

#include <algorithm>
#include <fmt/format.h>

#include "common/App.h"
#include "common/PopupOpener.h"
#include "data/player/happenings/ActiveHappening.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/InteractContext.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "foundation/texts/TextSprites.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/road/RoadTooltips.h"
#include "ui/popups/seasonpass/road/SeasonPassChainComponent.h"
#include "ui/popups/seasonpass/road/SeasonPassGoldenSafe.h"
#include "ui/popups/seasonpass/road/SeasonPassLevelColumn.h"
#include "ui/popups/seasonpass/road/SeasonPassReward.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardComponent.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreenAnimation.h"

namespace View::Popups::SeasonPass {
namespace {

using Core::Nls::TextId;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using RewardRoad::SeasonPassRewardState;

void ShowObject(const Platform::Ref<Platform::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

void SetText(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->key.clear();
        t->SetText(std::move(value));
    }
}

// Also its starting value: a slider that wakes with the screen's first show takes it.
void SetBar(const Platform::Ref<Platform::Slider>& slider, float value) {
    if (auto* s = slider.Get()) {
        s->startValue = value;
        // Set silently, so that moving the bar from code does not count as the player dragging it.
        s->SetValueWithoutNotify(value);
    }
}

// The start is read from the slider instead of being passed in. A slider destroyed on the way
// reads as 0 and takes no more values, so the tween can run out harmlessly.
Platform::Tween SliderTo(Platform::Ref<Platform::Slider> slider, float to, float seconds) {
    return Platform::TweenManager::Main().To<float>(
        [slider] { return slider.Get() ? slider.Get()->value() : 0.0f; },
        [slider](float value) { SetBar(slider, value); },
        to, seconds);
}

// Only the first number moves; from 4 to 12 with a goal of 12 the text runs from "4/12" to
// "12/12".
Platform::Tween Counter(Platform::Ref<Platform::Text> text, int from, int to, int goal, float seconds) {
    return Platform::TweenManager::Main().FromTo<int>(from, to, seconds, [text, goal](int value) {
        SetText(text, fmt::format("{0}/{1}", value, goal));
    });
}

std::string GemPriceText(int32_t level) {
    return fmt::format("{0} {1}", SeasonPassScreen::State::GetNextLevelGemPrice(level), TextSprites::gem);
}

}  // namespace

// The strings are the names under which a template's fields reach the members. A template may
// leave some of them empty, which is why the methods below test a reference with Get() before they
// use it.
void SeasonPassScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassScreen>("SeasonPassScreen")
        .Extends<Core::UI::Pref::BasePopup>()
        .Field("bg", &SeasonPassScreen::bg)
        .Field("selfGroup", &SeasonPassScreen::selfGroup)
        .Field("contentSelfGroup", &SeasonPassScreen::contentSelfGroup)
        .Field("content", &SeasonPassScreen::content)
        .Field("hideBtn", &SeasonPassScreen::hideBtn)
        .Field("infoBtn", &SeasonPassScreen::infoBtn)
        .Field("buyGoldenTicketBtn", &SeasonPassScreen::buyGoldenTicketBtn)
        .Field("goldTicketCheck", &SeasonPassScreen::goldTicketCheck)
        .Field("goldenRoadTxt", &SeasonPassScreen::goldenRoadTxt)
        .Field("freeRoadTxt", &SeasonPassScreen::freeRoadTxt)
        .Field("titleTxt", &SeasonPassScreen::titleTxt)
        .Field("timerTxt", &SeasonPassScreen::timerTxt)
        .Field("maxLvlTxt", &SeasonPassScreen::maxLvlTxt)
        .Field("goldenTicketTxt", &SeasonPassScreen::goldenTicketTxt)
        .Field("levelsParent", &SeasonPassScreen::levelsParent)
        .Field("hardcodedGoldReward", &SeasonPassScreen::hardcodedGoldReward)
        .Field("hardcodedFreeReward", &SeasonPassScreen::hardcodedFreeReward)
        .Field("goldenSafe", &SeasonPassScreen::goldenSafe)
        .Field("chain", &SeasonPassScreen::chain)
        .Field("nextLvlTxt", &SeasonPassScreen::nextLvlTxt)
        .Field("tokensTxt", &SeasonPassScreen::tokensTxt)
        .Field("tokensProgressBar", &SeasonPassScreen::tokensProgressBar)
        .Field("levelIcon", &SeasonPassScreen::levelIcon)
        .Field("safeIcon", &SeasonPassScreen::safeIcon)
        .Field("tokenInfoScreenBtn", &SeasonPassScreen::tokenInfoScreenBtn)
        .Field("doubleWinTag", &SeasonPassScreen::doubleWinTag)
        .Field("buyTokensBtn", &SeasonPassScreen::buyTokensBtn)
        .Field("roadProgressBar", &SeasonPassScreen::roadProgressBar)
        .Field("topProgressBarAnimator", &SeasonPassScreen::topProgressBarAnimator)
        .Field("trailsAnimator", &SeasonPassScreen::trailsAnimator)
        .Field("chainAnimator", &SeasonPassScreen::chainAnimator)
        .Field("scrollContent", &SeasonPassScreen::scrollContent)
        .Field("scrollRect", &SeasonPassScreen::scrollRect)
        .Field("fpsBtn", &SeasonPassScreen::fpsBtn);
}

// The animations are made from the fields as they are at this moment, so the fields must be filled
// in before this runs. The initial state does nothing because SetInitialState switches the object
// off itself.
void SeasonPassScreen::InitBindings() {
    initialState = [](BasePopup&) {};
    showAnim = SeasonPassScreenAnimation::ShowAnim(selfGroup, contentSelfGroup, content, bg, bgTargetColor, fadeDuration);
    hideAnim = SeasonPassScreenAnimation::HideAnim(selfGroup, contentSelfGroup, bg, fadeDuration);
}

void SeasonPassScreen::SetInitialState() {
    gameObject().SetActive(false);
    BasePopup::SetInitialState();
}

// --- the pass ---------------------------------------------------------------------

const SeasonPassScreen::State* SeasonPassScreen::realState() const { return source.Live(); }

int64_t SeasonPassScreen::Now() const { return Core::Utils::ServerTime::GetTimeUnixSeconds(); }

// Without a pass there are 0 levels, so the loops over the road simply do nothing.
int32_t SeasonPassScreen::Levels() const { return meta && meta->seasonPass ? meta->seasonPass->MaxLevel() : 0; }

bool SeasonPassScreen::IsTopLevel(const State& state) const { return meta && state.IsMaxLevelReached(*meta); }

// The goal at index n is the number of tokens that takes a player from level n to n + 1. Past the
// last index the tokens go towards the golden safe: with 20 levels, level 20 gives the safe's
// goal.
int32_t SeasonPassScreen::GoalOf(int32_t level) const {
    if (!meta || !meta->seasonPass || level < 0 || level >= Levels()) return SafeGoal();
    return meta->seasonPass->levels[static_cast<size_t>(level)].goal;
}

int32_t SeasonPassScreen::SafeGoal() const { return meta && meta->seasonPass ? meta->seasonPass->goldenSafe.goal : 0; }

// The road has levels + 1 segments, and the bar rests half a segment beyond the reached level.
// With 20 levels, level 3 gives 7/42, which is 3/21 plus half of 1/21. At level 20 with the safe
// reached and a ticket held it gives 42/42, the very end of the bar.
float SeasonPassScreen::RoadProgressValue(int32_t level, bool safeReachedWithTicket, int32_t levels) {
    const int32_t s = safeReachedWithTicket ? 1 : 0;
    return static_cast<float>(2 * (level + s) + (1 - s)) / static_cast<float>(2 * (levels + 1));
}

// --- initialisation -------------------------------------------------------------

SeasonPassScreen& SeasonPassScreen::Init(Core::App& owner, Ctl& controller, std::shared_ptr<SeasonPassPopupFactory> popups) {
    app = &owner;
    ctl = &controller;
    factory = std::move(popups);
    // The screen keeps its own hold on the pass, so the levels and goals stay readable after the
    // controller has let go of it.
    meta = ctl->ah() ? ctl->ah()->meta : nullptr;
    // A copy of what the player saw last. The first picture and the start of the animations come
    // from it, so it must be taken before anything is drawn.
    last = ctl->lastPopupScreenState();
    source.meta = meta;
    // Asks the controller anew on every call, so the answer follows the live record and turns null
    // once the pass is gone. The pointer leads into that record: use it before a wait, and fetch
    // it again afterwards.
    source.liveState = [c = ctl]() -> const State* {
        const auto& ah = c->ah();
        return ah && ah->state ? &ah->state->seasonPass : nullptr;
    };

    // Buttons that the template lacks are skipped, and the subscriptions are kept in the screen's
    // own collection.
    const auto bind = [this](const auto& button, auto work) {
        if (auto* b = button.Get()) subscriptions += b->onClick.Subscribe([this, work] { RunGuarded(work); });
    };
    bind(hideBtn, [this] { HideAndClose(); });
    bind(buyGoldenTicketBtn, [this] { BuyGoldenTicket(); });
    bind(infoBtn, [this] { OpenTutorial(); });
    bind(buyTokensBtn, [this] { TryBuyNextLevel(); });
    bind(tokenInfoScreenBtn, [this] { OpenTokenInfo(); });
    bind(doubleWinTag, [this] { OpenDoubleWin(); });

    if (auto* reward = hardcodedFreeReward.Get())
        reward->Init(owner, meta && meta->seasonPass ? meta->seasonPass->zeroLevelFreeReward : std::vector<Model::Rewards::Reward>{},
                     [this] { RunGuarded([this] { CollectZeroLevelReward(); }); });
    // The gold reward of the zero level has nothing to claim by a tap; the tap only explains that
    // a ticket is needed.
    if (auto* gold = hardcodedGoldReward.Get())
        if (auto* button = gold->selfBtn.Get())
            subscriptions += button->onClick.Subscribe([this] {
                // Tested at the tap and not when subscribing, as the ticket may be bought while
                // the screen is open.
                if (!ctl->hasGoldenTicket().Value())
                    if (auto* g = hardcodedGoldReward.Get()) g->ShowBuyGoldenTicketTooltip();
            });

    // The frame counter shows for admins only, and counts only for them.
    const bool isAdm = ::View::Adm::AdmPane::PlayerIsAdm(owner);
    ShowObject(Platform::Ref<Platform::GameObject>(fpsBtn.Get() ? &fpsBtn.Get()->gameObject() : nullptr), isAdm);
    if (isAdm && fpsBtn) UpdateFps().Forget(Platform::CancelReport::ignore);
    // The columns must exist before the last seen state is drawn below, since that step places the
    // road and its chain.
    InitLevels();
    InitGoldenSafe();
    UpdateTexts();
    UpdateButtons();
    UpdateTimer();
    InitLastStateVisualProgress();

    // The progress waits until the screen is visible, or the player would miss it. Scrolling comes
    // back here because drawing the last seen state has switched it off.
    subscriptions += onShown.Subscribe([this] {
        StartProgressAnimation();
        SetHorizontalScroll(true);
    });
    RunEverySecond().Forget(Platform::CancelReport::ignore);

    MarkLessonElements();
    using namespace Model::GameEvents::Events;
    // The tutorial can trigger these two actions without a tap, so they run the same methods as
    // the buttons.
    TutorialActionEvent::AddOneHandler(gameObject(), static_cast<TutorialActionEvent::ActionId>(goldenTicketAction),
                                       [this] { RunGuarded([this] { BuyGoldenTicket(); }); });
    TutorialActionEvent::AddOneHandler(gameObject(), static_cast<TutorialActionEvent::ActionId>(firstRewardAction),
                                       [this] { RunGuarded([this] { CollectZeroLevelReward(); }); });
    events.On<Core::Commands::Happenings::BeforeBuySeasonPassEvent>([this](const Core::Commands::Happenings::BeforeBuySeasonPassEvent&) { UpdateButtons(); });
    // A change that arrives while Init is still building must not start an animation over a
    // half-made road; onShown starts the first one anyway.
    events.On<SeasonPassStateChangeEvent>([this](const SeasonPassStateChangeEvent&) {
        if (inited) StartProgressAnimation();
    });
    Initialized();
    // Set last, as OnEnable and the state change handler do nothing until it is true.
    inited = true;
    return *this;
}

// A part that the template does not have is left unmarked, so a tutorial step can find no element
// for it.
void SeasonPassScreen::MarkLessonElements() {
    using View::Components::HighlightElemId;
    using View::Components::TutorialKit::HighlightElementId;
    // The roads are the rows from their labels across the visible road; a template without
    // them marks the labels' panes.
    const auto row = [this](std::string_view name, const auto& label) -> Platform::GameObject* {
        if (auto* area = content.Get())
            if (auto* found = area->Find(name)) return &found->gameObject();
        auto* text = label.Get();
        auto* parent = text ? text->transform().parent() : nullptr;
        return parent ? &parent->gameObject() : nullptr;
    };
    if (auto* free = row("FreeRoadRow", freeRoadTxt))
        HighlightElementId::Mark(*free, HighlightElemId::SeasonPassFreeRewardsRoad);
    if (auto* gold = row("GoldRoadRow", goldenRoadTxt))
        HighlightElementId::Mark(*gold, HighlightElemId::SeasonPassGoldRewardsRoad);
    if (auto* reward = hardcodedFreeReward.Get())
        HighlightElementId::Mark(reward->gameObject(), HighlightElemId::seasonPassFirstFreeReward);
    if (auto* buy = buyGoldenTicketBtn.Get())
        HighlightElementId::Mark(buy->gameObject(), HighlightElemId::SeasonPassBuyGoldenPassBtn);
}

// The columns are added in level order, so columns[n] belongs to the level with index n. The road
// animation relies on that when it looks up the column of a level it reaches.
void SeasonPassScreen::InitLevels() {
    columns.clear();
    Platform::RectTransform* parent = levelsParent.Get();
    if (!parent) return;
    for (int32_t levelIdx = 0; levelIdx < Levels(); ++levelIdx) {
        RewardRoad::SeasonPassLevelColumn& column = factory->CreateSeasonPassLevelColumn(*parent);
        // A column starts from the last seen state although it also gets the live source;
        // otherwise it would show the new levels before the bar has reached them.
        column.Init(*app, source, levelIdx,
                    [this](RewardRoad::SeasonPassLevelColumn& c, bool isGold) {
                        RunGuarded([this, &c, isGold] { CollectReward(c, isGold); });
                    },
                    last);
        columns.emplace_back(&column);
    }
    // The columns were added after the chain, so it has to move behind them to be the last child
    // again.
    if (auto* c = chain.Get()) c->transform().SetAsLastSibling();
    // The road bar's segments are the zero column's last step and one per level column.
    if (auto* bar = roadProgressBar.Get())
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(&bar->transform()))
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::horizontal,
                                            -distanceBetweenLevels * static_cast<float>(Levels() + 1));
    // Lays the road out now instead of at the next layout pass, so that the sizes hold when Init
    // goes on to place the content.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// The safe gets two callbacks, one for buying the ticket and one for collecting, and both end in
// the same methods as the screen's own taps.
void SeasonPassScreen::InitGoldenSafe() {
    if (auto* safe = goldenSafe.Get())
        safe->Init(*app, source, [this] { RunGuarded([this] { BuyGoldenTicket(); }); },
                   [this] { RunGuarded([this] { CollectGoldenSafe(); }); });
}

// Averages the frames over at least one second: 61 frames in 1.01 seconds show "60.4". It uses
// unscaled time, so a slowed or paused game clock does not distort the figure.
Platform::Task<void> SeasonPassScreen::UpdateFps() {
    Platform::Ref<SeasonPassScreen> self(this);
    auto token = gameObject().DestroyToken();
    float timeDeltaSum = 0;
    int timeDeltaIterations = 0;
    // The screen is looked up again after every frame's wait, as it may have been destroyed in the
    // meantime.
    while (auto* screen = self.Get()) {
        timeDeltaSum += Platform::Time::unscaledDeltaTime();
        ++timeDeltaIterations;
        if (timeDeltaSum >= 1) {
            screen->lastFps = float(timeDeltaIterations) / timeDeltaSum;
            if (auto* button = screen->fpsBtn.Get()) button->SetText(fmt::format("{:.1f}", screen->lastFps));
            timeDeltaSum = 0;
            timeDeltaIterations = 0;
        }
        co_await Platform::NextFrame(token);
    }
}

// The end of the pass and of the double win come with the clock and not with a tap, so they are
// checked on a timer.
Platform::Task<void> SeasonPassScreen::RunEverySecond() {
    Platform::Ref<SeasonPassScreen> self(this);
    auto token = gameObject().DestroyToken();
    while (true) {
        if (auto* screen = self.Get()) {
            screen->UpdateTimer();
            screen->UpdateDoubleWinTag();
            screen->UpdateButtons();
        } else {
            co_return;
        }
        co_await Platform::Delay(1, token);
    }
}

// --- the static view ------------------------------------------------------------

void SeasonPassScreen::UpdateTexts() {
    SetText(goldenRoadTxt, TextId::SeasonPassScreen_goldenTicket.GetText());
    SetText(goldenTicketTxt, TextId::SeasonPassScreen_goldenTicket.GetText());
    SetText(freeRoadTxt, TextId::SeasonPassScreen_freeRoad.GetText());
    if (meta && meta->seasonPass)
        SetText(titleTxt, TextIdFn::SeasonPassTitle(Model::Happenings::ToString(meta->seasonPass->skin)).GetText());
    if (auto* button = buyGoldenTicketBtn.Get()) button->SetText(TextId::Universal_buy.GetText());
    SetText(maxLvlTxt, std::to_string(Levels()));
}

// The button and the check mark exclude each other. Without a controller the player counts as
// having no ticket.
void SeasonPassScreen::UpdateButtons() {
    const bool ticket = ctl && ctl->hasGoldenTicket().Value();
    if (auto* button = buyGoldenTicketBtn.Get()) button->gameObject().SetActive(!ticket);
    ShowObject(goldTicketCheck, ticket);
}

void SeasonPassScreen::UpdateTimer() {
    // Comes before the early returns and makes its own checks, so every tick can notice the end of
    // the pass.
    TryScheduleClose();
    if (!ctl) return;
    const auto& ah = ctl->ah();
    if (!ah || !ah->meta || !ah->state) return;
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    // The finish depends on when this player activated the pass, so two players can see different
    // times for the same one.
    const auto end = ah->meta->GetDisplayFinishTime(ah->state->activated);
    SetText(timerTxt, Core::Utils::TimeFormatUtils::GetTimerTextShort(now, end, [] { return std::string(); }));
}

// Called every second and on each showing again; the flag lets only the first call that finds the
// pass finished start the closing.
void SeasonPassScreen::TryScheduleClose() {
    if (closing || !ctl) return;
    const auto& ah = ctl->ah();
    if (!ah || !ah->meta || !ah->state || !ah->meta->IsFinished(*ah->state, Now())) return;
    // Raised before the wait begins, so that the next tick does not start a second closing.
    closing = true;
    CloseWhenRunning().Forget(Platform::CancelReport::ignore);
}

// The pass can finish while the screen's task is not running, for instance during its opening. The
// closing is therefore held back until it runs. A destroyed screen also ends the wait, and then
// nothing is left to close.
Platform::Task<void> SeasonPassScreen::CloseWhenRunning() {
    Platform::Ref<SeasonPassScreen> self(this);
    co_await Platform::WaitUntil([self] {
        auto* screen = self.Get();
        return !screen || screen->state() == Core::UI::UITaskState::running;
    }, gameObject().DestroyToken());
    if (auto* screen = self.Get()) screen->HideAndClose();
}

void SeasonPassScreen::UpdateDoubleWinTag() {
    if (auto* tag = doubleWinTag.Get()) tag->gameObject().SetActive(ctl && ctl->IsDoubleWinActive(Now()));
}

void SeasonPassScreen::OnEnable() {
    BasePopup::OnEnable();
    // Only a showing again (after a popup over it): the first one animates once shown.
    const bool again = shownOnce;
    // Noted before the test below, so the first enabling counts even when it comes before Init is
    // done.
    shownOnce = true;
    if (!inited || !again) return;
    TryScheduleClose();
    // Draws the last seen state again and then animates from it, so that whatever changed while
    // the screen was covered plays out in front of the player.
    InitLastStateVisualProgress();
    StartProgressAnimation();
}

// Puts every part at the start of the coming animation. Most of it comes from the last seen state,
// but the rewards of the zero level read the live one.
void SeasonPassScreen::InitLastStateVisualProgress() {
    UpdateTopProgressBar();
    UpdateContentPosition();
    UpdateBuyLevelBtn(last.level());
    UpdateRoadProgressBar();
    UpdateHardcodedRewards(false);
    UpdateChain(last);
}

// At the top level there is no next number, so the safe's icon takes the place of the level's.
void SeasonPassScreen::ShowTopBarLevel(int32_t level, bool topLevel) {
    SetText(nextLvlTxt, std::to_string(level));
    if (auto* text = nextLvlTxt.Get()) text->gameObject().SetActive(!topLevel);
    ShowObject(safeIcon, topLevel);
    ShowObject(levelIcon, !topLevel);
}

// With 4 tokens at level 3 and a goal of 12, the text is "4/12", the bar stands at a third and the
// next level shows as 4.
void SeasonPassScreen::UpdateTopProgressBar() {
    const bool top = IsTopLevel(last);
    const int32_t goal = top ? SafeGoal() : GoalOf(last.level());
    // A full safe shows its goal as the token count, for example "60/60", whatever number the
    // state holds.
    const bool full = top && ctl && ctl->IsGoldenSafeReached();
    const int32_t tokens = full ? goal : last.tokens();
    // A goal of 0 gives a full bar instead of a division by zero, and the clamp keeps surplus
    // tokens from pushing the bar past its end.
    SetBar(tokensProgressBar, goal > 0 ? std::clamp(static_cast<float>(tokens) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f);
    SetText(tokensTxt, fmt::format("{0}/{1}", tokens, goal));
    ShowTopBarLevel(last.level() + 1, top);
}

// Moves the road sideways to the last seen level and keeps its height. Scrolling goes off with it,
// so the player cannot drag the road away before the progress is shown; whoever calls this must
// see that it is switched on again.
void SeasonPassScreen::UpdateContentPosition() {
    if (auto* rect = scrollContent.Get()) {
        const Platform::Vector3 at = rect->localPosition();
        rect->SetLocalPosition({ContentX(last.level()), at.y, 0});
    }
    SetHorizontalScroll(false);
}

void SeasonPassScreen::SetHorizontalScroll(bool on) {
    if (auto* scroll = scrollRect.Get()) scroll->horizontal = on;
}

void SeasonPassScreen::UpdateBuyLevelBtn(int32_t level) {
    auto* button = buyTokensBtn.Get();
    if (!button) return;
    button->SetText(GemPriceText(level));
    // With the ticket held and the safe reached there is nothing left to buy, so the button goes.
    // Without the ticket it stays even at the top level, where a tap explains the locked safe.
    button->gameObject().SetActive(!(last.hasGoldenTicket() && meta && last.IsGoldenSafeReached(*meta)));
}

void SeasonPassScreen::UpdateRoadProgressBar() {
    const bool full = last.hasGoldenTicket() && meta && last.IsGoldenSafeReached(*meta);
    SetBar(roadProgressBar, RoadProgressValue(last.level(), full, Levels()));
}

// Reads the live state, unlike the other drawing steps. The gold reward counts as collected as
// soon as the ticket is held. The free one needs no level, so it is ready until collected; its
// index is -1, as in CollectZeroLevelReward.
void SeasonPassScreen::UpdateHardcodedRewards(bool withAnim) {
    const State* real = realState();
    const bool ticket = real && real->hasGoldenTicket();
    if (auto* gold = hardcodedGoldReward.Get()) {
        ShowObject(gold->collectedObj, ticket);
        ShowObject(gold->lockObj, !ticket);
    }
    if (auto* free = hardcodedFreeReward.Get())
        free->SetState(real && real->IsRewardCollected(-1, false) ? SeasonPassRewardState::collected
                                                                  : SeasonPassRewardState::readyToCollect,
                       withAnim);
}

// The chain is open when the given state has both the top level and the ticket; either one alone
// keeps it shut.
void SeasonPassScreen::UpdateChain(const State& shownState) {
    const bool open = IsTopLevel(shownState) && shownState.hasGoldenTicket();
    if (auto* c = chain.Get()) c->SetUnlocked(open);
    const State* real = realState();
    // The opening plays only while the live state is open and the last seen one is not. Once the
    // last seen state has caught up, the chain is shown open without the trigger.
    if (real && IsTopLevel(*real) && real->hasGoldenTicket() && !(IsTopLevel(last) && last.hasGoldenTicket()))
        if (auto* animator = chainAnimator.Get(); animator && animator->isActiveAndEnabled())
            animator->SetTrigger(chainOpenParam);
}

// --- the progress animation ---------------------------------------------------------

void SeasonPassScreen::StartProgressAnimation() { AnimateVisualProgressToRealState().Forget(Platform::CancelReport::ignore); }

// Both bars move first, then the rewards change, and the new state is recorded as seen at the very
// end. Input stays off throughout, so the player cannot claim or buy in the middle of it.
Platform::Task<void> SeasonPassScreen::AnimateVisualProgressToRealState() {
    Platform::Ref<SeasonPassScreen> self(this);
    Interacts::Disable(InteractContext::seasonPassProgressAnimation);
    // Given back however the animation ends: completed, or cut off with the screen.
    struct GiveBack {
        ~GiveBack() { Interacts::Enable(InteractContext::seasonPassProgressAnimation); }
    } giveBack;
    // Both animations take their start from the last seen state, so it must not change before both
    // are through.
    co_await Platform::WhenAll(UpdateTopProgressBarWithAnim(), UpdateRoadProgressBarAnim());
    SeasonPassScreen* screen = self.Get();
    if (!screen) co_return;
    // Fetched afresh after the wait, since the pass may have ended during the animation; then the
    // columns are left as they are.
    if (const State* real = screen->realState()) {
        for (const auto& column : screen->columns)
            if (auto* c = column.Get()) c->UpdateState(*real, true);
        screen->UpdateHardcodedRewards(true);
    }
    // The controller takes its snapshot first and the screen copies it after, so both agree on
    // where the next animation starts.
    screen->ctl->UpdateLastPopupState();
    screen->last = screen->ctl->lastPopupScreenState();
}

// Fills the bar once for each level gained and then runs to the live token count. With goals of
// 12, 14 and 16, going from level 3 with 4 tokens to level 5 with 6 plays 4 to 12, then 0 to 14,
// then 0 to 6 of 16.
Platform::Task<void> SeasonPassScreen::UpdateTopProgressBarWithAnim() {
    const State* real = realState();
    if (!real) co_return;
    const bool realTop = IsTopLevel(*real);
    const int32_t finalGoal = realTop ? SafeGoal() : GoalOf(real->level());
    const int32_t levels = Levels();
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(gameObject());
    Platform::Ref<SeasonPassScreen> self(this);
    const int32_t fromLevel = last.level();
    for (int32_t b = fromLevel; b < real->level(); ++b) {
        const int32_t goal = GoalOf(b);
        sequence.Append(SliderTo(tokensProgressBar, 1, stepSeconds).SetEase(Platform::Ease::linear));
        // Only the first step starts from tokens already seen; each later level starts empty.
        Platform::Tween counter = Counter(tokensTxt, b == fromLevel ? last.tokens() : 0, goal, goal, stepSeconds);
        // The tween may outlive the screen, so the callback holds a weak reference and plain
        // numbers. The live state's pointer must not be captured here.
        counter.SetEase(Platform::Ease::linear).OnComplete([self, b, levels] {
            SeasonPassScreen* screen = self.Get();
            if (!screen) return;
            const bool top = b + 1 >= levels;
            SetText(screen->tokensTxt, fmt::format("{0}/{1}", 0, screen->GoalOf(top ? b : b + 1)));
            SetBar(screen->tokensProgressBar, 0);
            // Finishing level index b means that level b + 1 is reached and b + 2 comes next:
            // after index 3 the bar shows 5.
            screen->ShowTopBarLevel(top ? b + 1 : b + 2, top);
            if (auto* animator = screen->topProgressBarAnimator.Get(); animator && animator->isActiveAndEnabled())
                animator->SetTrigger(newLevelReachedParam);
        });
        // Joined and not appended, so that the number counts up while the bar fills.
        sequence.Join(counter);
    }
    // With nothing gained the sequence stays empty, and the bar does not move when the screen is
    // merely shown again.
    if (real->level() != last.level() || real->tokens() != last.tokens()) {
        const float to = finalGoal > 0 ? static_cast<float>(std::clamp(real->tokens(), 0, finalGoal)) / static_cast<float>(finalGoal) : 1.0f;
        sequence.Append(SliderTo(tokensProgressBar, to, stepSeconds));
        // After a level gain the bar was just emptied, so the count starts at 0; within the same
        // level it goes on from the tokens last seen.
        sequence.Join(Counter(tokensTxt, real->level() > last.level() ? 0 : last.tokens(), real->tokens(), finalGoal, stepSeconds));
    }
    co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(sequence);
}

// Moves the road bar one segment per level gained and brings each column to its new state as the
// bar arrives. It ends where RoadProgressValue would put the bar, so a later redraw causes no
// jump.
Platform::Task<void> SeasonPassScreen::UpdateRoadProgressBarAnim() {
    const State* real = realState();
    if (!real) co_return;
    const int32_t levels = Levels();
    const float segments = static_cast<float>(levels + 1);
    Platform::Ref<SeasonPassScreen> self(this);
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(gameObject());
    // At the start the highlight of the next level goes off on all columns, because the target is
    // about to change, and the trails run for as long as the bar moves.
    sequence.InsertCallback(0, [self] {
        SeasonPassScreen* screen = self.Get();
        if (!screen) return;
        for (const auto& column : screen->columns)
            if (auto* c = column.Get()) c->SetNextLevelAnimation(false);
        if (auto* trails = screen->trailsAnimator.Get(); trails && trails->isActiveAndEnabled()) trails->SetBool(trailsParam, true);
    });
    // The callbacks below work on this copy, which keeps the state the animation started from.
    const State lastSeen = last;
    const bool realHasTicket = real->hasGoldenTicket();
    // With 20 levels, going from level 3 to 5 stops at 4/21 and 5/21, and then moves half a
    // segment on to 11/42.
    for (int32_t i = lastSeen.level() + 1; i <= real->level(); ++i) {
        Platform::Tween step = SliderTo(roadProgressBar, static_cast<float>(i) / segments, stepSeconds);
        step.SetEase(Platform::Ease::linear).OnComplete([self, i, lastSeen, levels, realHasTicket] {
            SeasonPassScreen* screen = self.Get();
            if (!screen) return;
            // Level i belongs to the column with index i - 1, since level 0 has no column in this
            // list.
            if (i - 1 < static_cast<int32_t>(screen->columns.size()))
                if (auto* column = screen->columns[static_cast<size_t>(i - 1)].Get()) {
                    column->PlayLevelReachedAnimation();
                    // The column is shown as if the player had just reached level i, with
                    // everything else as last seen. The full live state follows for all columns
                    // once both bars are done.
                    State reached = lastSeen;
                    reached.values.level = i;
                    column->UpdateState(reached, true);
                }
            if (auto* button = screen->buyTokensBtn.Get()) button->SetText(GemPriceText(i));
            // The chain waits until the bar reaches the last level. The state is asked for again
            // here, as the pass may be gone by then.
            if (i == levels && realHasTicket)
                if (const State* now = screen->realState()) screen->UpdateChain(*now);
        });
        sequence.Append(step);
        if (i == real->level())
            sequence.Append(SliderTo(roadProgressBar, static_cast<float>(i) / segments + 1.0f / (2.0f * segments), stepSeconds)
                                .SetEase(Platform::Ease::linear));
    }
    // The safe can become complete by tokens or by buying the ticket after the tokens were earned;
    // comparing both conditions before and now covers either way.
    const bool safeNow = realHasTicket && meta && real->IsGoldenSafeReached(*meta);
    const bool safeBefore = lastSeen.hasGoldenTicket() && meta && lastSeen.IsGoldenSafeReached(*meta);
    // Runs the last half segment only the first time, as the bar already stands at its end when
    // the safe was complete before.
    if (safeNow && !safeBefore) {
        Platform::Tween fill = SliderTo(roadProgressBar, 1, stepSeconds);
        fill.SetEase(Platform::Ease::linear).OnComplete([self] {
            if (auto* screen = self.Get())
                if (auto* button = screen->buyTokensBtn.Get()) button->gameObject().SetActive(false);
        });
        sequence.Append(fill);
    }
    // Plain copies for the callback below, which runs when the live state's pointer may no longer
    // hold.
    const int32_t realLevel = real->level();
    const bool realTop = IsTopLevel(*real);
    sequence.OnComplete([self, realLevel, realTop] {
        SeasonPassScreen* screen = self.Get();
        if (!screen) return;
        // The column index equals the level here because it is the next one to reach: at level 5
        // that is columns[5], the sixth. At the top level no column is next.
        if (!realTop && realLevel < static_cast<int32_t>(screen->columns.size()))
            if (auto* column = screen->columns[static_cast<size_t>(realLevel)].Get()) column->SetNextLevelAnimation(true);
        if (auto* trails = screen->trailsAnimator.Get(); trails && trails->isActiveAndEnabled()) trails->SetBool(trailsParam, false);
    });
    co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(sequence);
}

// --- taps -------------------------------------------------------------------------

void SeasonPassScreen::ShowTextTooltip(Platform::RectTransform& at, const std::string& text) {
    RewardRoad::ShowRoadTextTooltip(at, text);
}

// The claim callback runs when the player claims in the gift screen, not at the tap that opens it.
// If the factory gives no gift, nothing is shown and nothing is collected.
void SeasonPassScreen::ShowGift(std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaim) {
    Core::UI::UITaskPtr gift = factory->CreateGift(std::move(rewards), std::move(onClaim));
    if (gift) GoInSubtask(gift);
}

// The order of the tests decides the answer: a gold reward without a ticket gets the buy hint
// whatever its level, a collected one stays silent, a reached one opens the gift, and the rest ask
// for more tokens.
void SeasonPassScreen::CollectReward(RewardRoad::SeasonPassLevelColumn& column, bool isGold) {
    if (isGold && !ctl->hasGoldenTicket().Value()) {
        column.ShowTooltip(true, TextId::SeasonPassScreen_tooltip_buyGoldTicket.GetText());
        return;
    }
    const State* real = realState();
    const int32_t levelIdx = column.levelIdx();
    if (!real || real->IsRewardCollected(levelIdx, isGold)) return;
    // Level indices start at 0, so a player at level 3 can claim indices 0, 1 and 2.
    if (levelIdx < real->level() && levelIdx < Levels()) {
        const auto& level = meta->seasonPass->levels[static_cast<size_t>(levelIdx)];
        std::vector<Model::Rewards::Reward> rewards = isGold ? level.goldRewards : level.freeRewards;
        // The callback holds the app, the pass and the rewards but not the screen, so a claim does
        // not depend on the screen still being there. The command gets the same rewards that the
        // gift shows.
        ShowGift(rewards, [owner = app, m = meta, levelIdx, isGold, rewards] {
            Core::Commands::Happenings::CollectSeasonPassRewardCommand collect(m, levelIdx, isGold, rewards);
            owner->commands->ExecuteOrFail(collect);
        });
        return;
    }
    column.ShowTooltip(isGold, TextId::SeasonPassScreen_tooltip_earnScore.GetText());
}

void SeasonPassScreen::CollectZeroLevelReward() {
    if (!meta || !meta->seasonPass) return;
    std::vector<Model::Rewards::Reward> rewards = meta->seasonPass->zeroLevelFreeReward;
    ShowGift(rewards, [owner = app, m = meta, rewards] {
        // The index -1 with false stands for the free reward before the first level, and
        // UpdateHardcodedRewards asks for it in the same way.
        Core::Commands::Happenings::CollectSeasonPassRewardCommand collect(m, -1, false, rewards);
        owner->commands->ExecuteOrFail(collect);
    });
}

// The safe belongs to no level, so it has a command of its own without an index; otherwise it
// takes the same path as the other rewards.
void SeasonPassScreen::CollectGoldenSafe() {
    if (!meta || !meta->seasonPass) return;
    std::vector<Model::Rewards::Reward> rewards = meta->seasonPass->goldenSafe.rewards;
    ShowGift(rewards, [owner = app, m = meta, rewards] {
        Core::Commands::Happenings::CollectSeasonPassGoldenSafeCommand collect(m, rewards);
        owner->commands->ExecuteOrFail(collect);
    });
}

void SeasonPassScreen::TryBuyNextLevel() {
    const State* real = realState();
    if (!real || !meta) return;
    // At the top level without a ticket, buying is refused, and a tooltip at the button explains
    // the locked safe.
    if (IsTopLevel(*real) && !real->hasGoldenTicket()) {
        if (auto* button = buyTokensBtn.Get())
            if (auto* rect = dynamic_cast<Platform::RectTransform*>(&button->transform()))
                ShowTextTooltip(*rect, TextId::SeasonPassScreen_goldenSafe_locked_description.GetText());
        return;
    }
    // Exactly enough gems passes the test; one gem short leads to the bank and buys nothing.
    if (Core::Commands::ShortcutsOf(*app).gemAmount() < real->GetNextLevelGemPrice()) {
        if (app->popupOpener)
            app->popupOpener->MaybeBankPopup("SeasonPassScreen", [this](Core::UI::UITaskPtr bank) {
                if (bank) GoInSubtask(bank);
            }, false);
        return;
    }
    Core::Commands::Happenings::BuyLevelSeasonPass buy(meta);
    app->commands->ExecuteOrFail(buy);
    // Comes after the command, so that the icon takes over the state the purchase has just
    // changed.
    ctl->SyncIconDataToReal();
}

// Only stops taps on the content; it stays visible.
void SeasonPassScreen::BlockContent(bool block) {
    if (auto* group = contentSelfGroup.Get()) group->blocksRaycasts = !block;
}

// Call this before the task is started, so that its finish cannot be missed, and only with a task
// that exists. The content is released before the follow-up step runs, and a screen destroyed
// meanwhile is left alone.
void SeasonPassScreen::BlockContentUntilFinished(const Core::UI::UITaskPtr& task,
                                                 std::function<void(SeasonPassScreen&)> after) {
    BlockContent(true);
    Platform::Ref<SeasonPassScreen> self(this);
    subscriptions += task->onFinish().Subscribe([self, after = std::move(after)] {
        if (auto* screen = self.Get()) {
            screen->BlockContent(false);
            after(*screen);
        }
    });
}

void SeasonPassScreen::BuyGoldenTicket() {
    Core::UI::UITaskPtr popup = factory->CreateGoldenTicketOffer("seasonPassScreen");
    // Without a popup the method must leave before blocking, as no finish would ever come to
    // release the content. The other openers below do the same.
    if (!popup) return;
    BlockContentUntilFinished(popup, [](SeasonPassScreen& screen) { screen.UpdateButtons(); });
    GoIn(popup);
}

// Unlike the other windows, the tutorial replaces the screen, which is switched off while it runs
// and on again when it finishes.
void SeasonPassScreen::OpenTutorial() {
    Core::UI::UITaskPtr tutorial = factory->CreateGoldScreenTutorial();
    if (!tutorial) return;
    BlockContentUntilFinished(tutorial, [](SeasonPassScreen& screen) {
        screen.gameObject().SetActive(true);
        // Must follow the activation: switching the object on runs OnEnable, which redraws the
        // last seen state and turns scrolling off.
        screen.SetHorizontalScroll(true);
        screen.UpdateButtons();
    });
    gameObject().SetActive(false);
    GoInSubtask(tutorial);
}

void SeasonPassScreen::OpenTokenInfo() {
    Core::UI::UITaskPtr info = factory->CreateSeasonPassInfoTokenScreen();
    if (!info) return;
    BlockContentUntilFinished(info, [](SeasonPassScreen& screen) { screen.UpdateButtons(); });
    GoInSubtask(info);
}

void SeasonPassScreen::OpenDoubleWin() {
    Core::UI::UITaskPtr popup = factory->CreateDoubleWinPopup("seasonPassScreen");
    if (!popup) return;
    // The double win may have changed or run out while its popup was open, so the tag is checked
    // at once instead of at the next tick.
    BlockContentUntilFinished(popup, [](SeasonPassScreen& screen) { screen.UpdateDoubleWinTag(); });
    GoInSubtask(popup);
}

}  // namespace View::Popups::SeasonPass
