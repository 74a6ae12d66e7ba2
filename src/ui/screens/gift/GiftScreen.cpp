/*
 * Runs a reward popup from closed box to claimed rewards. Init fills the cards and panes, then
 * waits for the box to emerge, or opens at once for the empty skin. Open reveals the cards;
 * ShowSlotsAnimated pops them in and plays the token cards' turns, raising ready when they are
 * done. RunClaim waits for ready, sends the rewards flying, invokes onClaim and closes once the
 * flights are over. The flags opening and claiming let each stage start once, and the coroutines
 * check a Ref to the screen after their waits.
 */
#include "ui/screens/gift/GiftScreen.h"

#include <utility>

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialIds.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/engine/animation/AnimatorExtensions.h"
#include "foundation/engine/animation/FlyMover.h"
#include "foundation/engine/TaskTrigger.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/container/LifetimeScope.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSortOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tweens/UiTweens.h"
#include "ui/screens/avatar/AvatarPane.h"
#include "ui/screens/fly/AbstractValuePane.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/screens/gift/GiftCard.h"
#include "ui/screens/gift/GiftScreenSeasonPassIcon.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace View::Screen::Gift {
namespace {

using Core::UI::Tweens::FadeGroup;

using Core::Components::Fx::FlyIcons::FlyGroup;
using Core::Utils::Engine::TweenExtensions;
using Core::Utils::Engine::TweenKeeper;
using Model::GameEvents::Events::TutorialOverlayEnterEvent;
using Model::GameEvents::Events::TutorialOverlayExitEvent;
using Model::GameEvents::Events::TutorialStartTriggerEvent;
using Model::GameEvents::Events::TutorialTriggerEvent;
using Model::Players::PlayerItemId;

// Cards start one step apart but last two steps, so neighbours overlap while popping in.
constexpr float cardShowStep = 0.075f;
constexpr float cardShowDuration = 0.15f;
// Delay between the starts of successive token cards; flipToFill and fillToCollect are the pauses
// inside one card's turn.
constexpr float tokenCardStep = 0.2f;
constexpr float flipToFill = 0.1f;
constexpr float fillToCollect = 0.3f;
constexpr float veilAlpha = 0.5f;
constexpr float veilTime = 0.25f;
// A collected card grows to 1.2 in 0.2, then shrinks to nothing in 0.5, so it is gone after 0.7.
constexpr float popOutScale = 1.2f;
constexpr float popOutGrow = 0.2f;
constexpr float popOutShrink = 0.5f;
constexpr float startPaneFadeIn = 0.5f;
constexpr float startPaneFadeOut = 0.3f;
constexpr float startPaneHideWait = 0.2f;
constexpr float spawnScale = 0.5f;
constexpr float spawnRotation = 45;
// Unlimited lives are counted in minutes on the reward, but their flight works in seconds.
constexpr int secondsPerMinute = 60;

// The lesson's triggers the screen fires.
constexpr auto giftOpenStart = Core::AppModule::Tutorial::LessonStartTriggerEvent::giftOpenStart;
constexpr auto giftOpened = Core::AppModule::Tutorial::TutorialTriggerId::giftOpened;
constexpr auto giftCollected = Core::AppModule::Tutorial::TutorialTriggerId::giftCollected;
constexpr auto cardRotatedAndTokenFilled = Core::AppModule::Tutorial::TutorialTriggerId::cardRotatedAndTokenFilled;

const Core::Utils::Log& Logger() {
    static const auto instance = Core::Utils::Log::create<GiftScreen>();
    return *instance;
}

// Switches the game object that holds the part; an unset part is skipped, so callers need no null
// check.
template <class T>
void SetActive(const Platform::Ref<T>& part, bool active) {
    if (auto* each = part.Get()) each->gameObject().SetActive(active);
}

void SetCaption(Core::Components::Basic::BtnText* button, std::string_view key) {
    if (!button) return;
    if (auto* label = button->buttonText.Get()) label->key = std::string(key);
}

// Clears the label's key before setting literal text, the opposite of SetCaption, which sets only
// a key. A missing value gives an empty label rather than leaving the old text.
void ShowText(Platform::Text* text, const std::optional<std::string>& value) {
    if (!text) return;
    text->key.clear();
    text->SetText(value.value_or(std::string()));
}

// The tween holds a Ref instead of the reference passed in, because it can outlive the card: once
// the target is gone, the getter gives a zero vector and the setter does nothing. Scale on z
// always ends at 1.
Platform::Tween ScaleTo(Platform::Transform& transform, float to, float duration, Platform::Ease ease) {
    Platform::Ref<Platform::Transform> target(&transform);
    return Platform::TweenManager::Main()
        .To<Platform::Vector3>([target] { return target ? target->localScale() : Platform::Vector3{}; },
                               [target](Platform::Vector3 value) {
                                   if (target) target->SetLocalScale(value);
                               },
                               Platform::Vector3{to, to, 1}, duration)
        .SetEase(ease);
}

bool IsCoin(PlayerItemId item) {
    return item == PlayerItemId::coin1 || item == PlayerItemId::coin2 || item == PlayerItemId::rewardCoin;
}

// Whole boosters only. Tokens are kept apart in IsToken because they fly to the same target only
// when they complete a booster.
bool IsBooster(PlayerItemId item) {
    return item == PlayerItemId::confetti || item == PlayerItemId::superBloom || item == PlayerItemId::speedBooster ||
           item == PlayerItemId::timeBooster || item == PlayerItemId::moneyBooster;
}

bool IsToken(PlayerItemId item) {
    return item == PlayerItemId::timeBoosterToken || item == PlayerItemId::speedBoosterToken ||
           item == PlayerItemId::moneyBoosterToken;
}

// A flight that ends early because its source or target went is no failure of the claim.
Platform::Task<void> Landed(Platform::Task<void> flight) {
    // Only cancellation is swallowed; any other error still reaches RunClaim. Without this, one
    // cancelled flight would end the claim before the popup closes.
    try {
        co_await std::move(flight);
    } catch (const Platform::OperationCanceledError&) {
    }
}

}  // namespace

// The names are also the tail of the animator's trigger, so chest1 gives "skin_chest1" in Init.
// Changing a name here changes the trigger that is set.
const char* ToString(GiftSkin skin) {
    switch (skin) {
        case GiftSkin::empty: return "empty";
        case GiftSkin::blue: return "blue";
        case GiftSkin::red: return "red";
        case GiftSkin::chest1: return "chest1";
        case GiftSkin::chest2: return "chest2";
        case GiftSkin::chest3: return "chest3";
    }
    // Reached only by a value outside the enumerators, which then shows as the blue box.
    return "blue";
}

// Asks for the shared coins and gems panes to be off while this popup is up; the screen has its
// own coinsPane and gemsPane, set up in Init.
std::shared_ptr<Core::UI::UIOptions> GiftScreen::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    options->deactivateGemsPane = true;
    options->deactivateCoinsPane = true;
    return options;
}

void GiftScreen::Awake() {
    BasePopup::Awake();
    // The item count equals the delta, so a reward of three boosters asks for three flying items.
    if (auto* flights = boostersGroupAnimator.Get()) flights->itemsFromDelta = [](int value) { return value; };
    if (auto* canvas = selfCanvas.Get()) canvas->SetSortOrder(Platform::CanvasSortOrder::popup);
}

// Order matters here: panes and cards are prepared before the skin is handled, because the empty
// skin opens at once and opening reveals the cards. The owner is kept in app and is used again
// while claiming, so it has to outlive the screen.
GiftScreen& GiftScreen::Init(Core::App& owner, std::vector<Model::Rewards::Reward> rewards, GiftSkin skin,
                             std::optional<std::string> titleText, std::optional<std::string> mainText,
                             Platform::Transform* boxFlyFrom, bool showClaimBtn, bool isCascadeRewards) {
    app = &owner;
    shownRewards = std::move(rewards);
    shownSkin = skin;
    showClaim = showClaimBtn;
    cascade = isCascadeRewards;
    // May stay empty when there is no resolver or no flags are registered; the wait before the
    // token flips then counts as not held.
    if (owner.resolver) tutorFlags = owner.resolver->TryResolve<Core::AppModule::Tutorial::TutorAppFlags>();

    // Left uninitialised as well as hidden: AddCollectAnim sets it up when a skin or avatar is
    // first claimed.
    SetActive(avatarPane, false);
    // Every flight target of the screen takes only the screen's own flights.
    for (auto* pane : gameObject().GetComponentsInChildren<View::Components::AbstractValuePane>(true))
        pane->slotTag = slotTag;
    for (auto* target : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        target->slotTag = slotTag;
    if (auto* pane = coinsPane.Get()) pane->Init(owner);
    if (auto* pane = gemsPane.Get()) pane->Init(owner);
    if (auto* pane = livesPane.Get()) pane->Init(owner);
    // These two targets appear only when a delivery or season pass reward is claimed.
    SetActive(upgradesBtnFlyGroupAnimator, false);
    SetActive(seasonPassBtnFlyGroupAnimator, false);
    if (auto* pane = startLevelPane.Get()) {
        pane->Init(owner);
        // The pane is just a landing place for boosters here, so it takes no input and stays
        // hidden until ShowStartLevelPane.
        pane->SetInteraction(false);
        pane->gameObject().SetActive(false);
    }

    bool seasonPass = false;
    for (const auto& reward : shownRewards) seasonPass = seasonPass || reward.itemId == PlayerItemId::seasonPassTokens;
    if (auto* icon = giftScreenSeasonPassIcon.Get()) {
        icon->gameObject().SetActive(seasonPass);
        if (seasonPass) icon->Init(owner);
    }

    ShowText(titleTxt.Get(), titleText);
    ShowText(mainTxt.Get(), mainText);
    SetCaption(tapToOpenBtn.Get(), Core::Nls::TextId::Universal_tapToOpen.key);
    SetCaption(claimBtn.Get(), Core::Nls::TextId::Universal_tapToContinue.key);
    if (auto* button = tapToOpenBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnOpenBtn(); }));
    if (auto* button = giftBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            // A tap on the box itself counts only while the tap button is visible, so tapping
            // before the box has emerged opens nothing.
            auto* open = tapToOpenBtn.Get();
            if (open && open->gameObject().activeInHierarchy()) OnOpenBtn();
        }));
    if (auto* button = claimBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnClaimBtn(); }));
    SetActive(tapToOpenBtn, false);
    SetActive(claimBtn, false);
    SetActive(giftContainer, false);

    // Cards and rewards are paired by index. With two rewards, cards 0 and 1 are active and
    // initialised and the rest are switched off; later loops tell used cards by that active state.
    for (std::size_t i = 0; i < giftCards.size(); ++i) {
        GiftCard* card = giftCards[i].Get();
        if (!card) continue;
        const bool used = i < shownRewards.size();
        card->gameObject().SetActive(used);
        if (used) card->Init(owner, shownRewards[i], cascade);
    }
    // The booster lessons point at the second card or the third, and the token lesson
    // at the second card's token bar.
    using View::Components::HighlightElemId;
    // Reuses a highlight component that is already on the object, so marking it again changes the
    // id instead of adding a second one.
    const auto mark = [](Platform::GameObject& object, HighlightElemId id) {
        auto* marked = object.GetComponent<View::Components::HighlightElementId>();
        if (!marked) marked = object.AddComponent<View::Components::HighlightElementId>();
        marked->SetId(id);
    };
    if (giftCards.size() > 1)
        if (GiftCard* second = giftCards[1].Get()) {
            mark(second->gameObject(), HighlightElemId::giftScreenSecondGift);
            if (auto* bar = second->progressSlider.Get()) mark(bar->gameObject(), HighlightElemId::giftScreenSecondGiftTokenProgress);
        }
    if (giftCards.size() > 2)
        if (GiftCard* third = giftCards[2].Get()) mark(third->gameObject(), HighlightElemId::giftScreenThirdGift);

    if (auto* veil = blackVeil.Get()) {
        // Starts fully transparent, so the tween darkens the background from 0 to half black in
        // 0.25.
        veil->color = {0, 0, 0, 0};
        Platform::Ref<Platform::Image> target(veil);
        TweenKeeper::Add(gameObject(), Platform::TweenManager::Main().To<Platform::Color>(
                                           [target] { return target ? target->color : Platform::Color{}; },
                                           [target](Platform::Color value) {
                                               if (target) target->color = value;
                                           },
                                           Platform::Color{0, 0, 0, veilAlpha}, veilTime));
    }

    // The skin trigger has to be set before OnOpenBtn below, which can set the open trigger on the
    // same animator.
    if (auto* a = animator.Get()) a->SetTrigger(std::string("skin_") + ToString(skin));
    // The empty skin has no box to wait for, so it skips the tap button and goes straight to the
    // cards.
    if (skin == GiftSkin::empty)
        OnOpenBtn();
    else
        WaitForBox().Forget(Platform::CancelReport::ignore);

    FollowTutorialOverlay();

    if (boxFlyFrom) {
        // Only a caller that gives a start transform gets the flying box.
        if (auto* a = animator.Get()) a->SetBool(flyingFlag, true);
        if (auto* mover = boxesFlyMover.Get()) mover->SetStartPos(*boxFlyFrom);
    }

    if (shownRewards.empty()) {
        Logger().error("Started with empty rewards, closing");
        OnClaimBtn();
    }
    Initialized();
    return *this;
}

// Freezes the screen's tweens while a tutorial overlay is up. The handlers are added to the game
// object, as they capture this.
void GiftScreen::FollowTutorialOverlay() {
    using Model::GameEvents::GameEventHandler;
    GameEventHandler::AddTo<TutorialOverlayEnterEvent>(gameObject(),
                                                       [this](const TutorialOverlayEnterEvent&) { SetTweensRunning(false); });
    GameEventHandler::AddTo<TutorialOverlayExitEvent>(gameObject(),
                                                      [this](const TutorialOverlayExitEvent&) { SetTweensRunning(true); });
}

void GiftScreen::SetTweensRunning(bool running) {
    // A time scale of 0 holds each tween where it stands and 1 lets it go on, so nothing restarts.
    // Only tweens kept for the screen's own object are touched; the pop-out tweens in
    // AddCollectAnim are kept for the cards.
    for (Platform::Tween& tween : TweenKeeper::GetFor(gameObject()).GetActiveTweens()) tween.SetTimeScale(running ? 1.0f : 0.0f);
}

// Shows the tap button once the box has emerged. The wait is bounded by signalTimeout, so an
// animation that does not signal cannot keep the player from opening the box.
Platform::Task<void> GiftScreen::WaitForBox() {
    const Platform::Ref<GiftScreen> self(this);
    if (auto* a = animator.Get()) {
        auto& emerged = Core::Utils::Engine::AnimationTools::AnimatorExtensions::GetTaskTrigger(*a, "emerged");
        co_await emerged.TaskOrTimeout(signalTimeout);
    } else {
        co_await Platform::Delay(signalTimeout, gameObject().DestroyToken());
    }
    // The screen may have gone during the wait, and if opening has begun, the tap button must stay
    // hidden.
    if (!self || opening) co_return;
    SetActive(tapToOpenBtn, true);
}

void GiftScreen::OnOpenBtn() {
    // A second tap while the box opens opens nothing more.
    if (opening) return;
    opening = true;
    Open().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> GiftScreen::Open() {
    const Platform::Ref<GiftScreen> self(this);
    // The claim button appears below before the cards have finished, so ready is lowered first: an
    // early claim then waits in RunClaim until ShowSlotsAnimated raises it.
    ready = false;
    TutorialStartTriggerEvent::Fire(giftOpenStart);
    SetActive(tapToOpenBtn, false);
    if (auto* a = animator.Get()) {
        a->SetTrigger(openTrigger);
        auto& opened = Core::Utils::Engine::AnimationTools::AnimatorExtensions::GetTaskTrigger(*a, "opened");
        // Gives up waiting after signalTimeout, so the cards appear even without the signal.
        co_await opened.TaskOrTimeout(signalTimeout);
    }
    if (!self) co_return;
    // Screens started without a claim button keep it hidden; Claim can still be called from
    // outside.
    SetActive(claimBtn, showClaim);
    SetActive(giftContainer, true);
    ShowSlotsAnimated().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> GiftScreen::ShowSlotsAnimated() {
    const Platform::Ref<GiftScreen> self(this);
    // Taken before any wait, so the later waits can use it without touching the screen.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    Platform::Sequence pop = TweenKeeper::Sequence(gameObject());
    for (std::size_t i = 0; i < giftCards.size(); ++i) {
        GiftCard* card = giftCards[i].Get();
        if (!card || !card->gameObject().activeSelf()) continue;
        // Shrunk to nothing before the tween starts, so the card does not show at full size first.
        card->transform().SetLocalScale({0, 0, 1});
        // The delay follows the slot index plus one: card 2 starts at 3 × 0.075 = 0.225 and ends
        // at 0.375.
        pop.Insert(static_cast<float>(i + 1) * cardShowStep,
                   ScaleTo(card->transform(), 1, cardShowDuration, Platform::Ease::outBack));
    }
    pop.AppendCallback([] { TutorialTriggerEvent::Fire(giftOpened); });
    // The task is made before the tutorial hold below, so the pop plays during the hold and its
    // completion is not missed.
    Platform::Task<void> popped = TweenExtensions::ToTaskOnComplete(pop);

    // Copies the flags pointer rather than this, so the check does not depend on the screen being
    // alive. A lesson holds back the token flips for as long as disableTokensFlip is set.
    std::function<bool()> holding = [flags = tutorFlags] { return flags && flags->disableTokensFlip; };
    auto flipAllowed = Platform::WaitWhile(std::move(holding), token);
    co_await flipAllowed;
    co_await std::move(popped);
    if (!self) co_return;

    Platform::Sequence turns = TweenKeeper::Sequence(gameObject());
    int tokenCards = 0;
    for (const auto& ref : giftCards) {
        GiftCard* card = ref.Get();
        if (!card || !card->gameObject().activeSelf()) continue;
        Platform::Sequence flip = card->PlayFlipAnim();
        Platform::Sequence fill = card->PlayFillAnim();
        // Cards without tokens give empty handles here and take no place in the stagger.
        if (!flip || !fill) continue;
        Platform::Sequence collect = card->PlayBoosterCollectAnimation();
        // One card's turn is flip, pause of 0.1, fill, tutorial trigger, and, only when a booster
        // is complete, a pause of 0.3 and the collect animation.
        Platform::Sequence one = Platform::TweenManager::Main().CreateSequence();
        // Counts token cards, not slots: the first starts at 0, the second at 0.2, the third at
        // 0.4, whatever lies between them.
        one.AppendInterval(static_cast<float>(tokenCards) * tokenCardStep);
        one.Append(flip);
        one.AppendInterval(flipToFill);
        one.Append(fill);
        // Told from the card's own sequence: a completion handler on the nested fill is
        // not reached.
        one.AppendCallback([] { TutorialTriggerEvent::Fire(cardRotatedAndTokenFilled); });
        if (collect) {
            one.AppendInterval(fillToCollect);
            one.Append(collect);
        }
        // Each turn is inserted at 0 and carries its own leading delay, so turns overlap;
        // appending them would play one card after another.
        turns.Insert(0, one);
        ++tokenCards;
    }
    // With no turns to play, the empty sequence is dropped and ready is raised here instead of in
    // a completion handler.
    if (tokenCards == 0) {
        turns.Kill();
        ready = true;
        co_return;
    }
    // Ready rises only after the longest turn ends, which is what lets a pending claim go on.
    turns.OnComplete([self] {
        if (self) self->ready = true;
    });
}

void GiftScreen::Claim() { OnClaimBtn(); }

void GiftScreen::OnClaimBtn() {
    // The first request claims; taps that follow, in the same frame or later, do not.
    if (claiming) return;
    claiming = true;
    RunClaim().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> GiftScreen::RunClaim() {
    const Platform::Ref<GiftScreen> self(this);
    const Platform::CancellationToken token = gameObject().DestroyToken();
    // Input stops and the button goes before the first wait, so the player cannot act on the
    // screen while the cards finish.
    SetInteractable(false);
    SetActive(claimBtn, false);
    // A destroyed screen also ends the wait; the check after it then leaves the coroutine.
    std::function<bool()> cardsReady = [self] { return !self || self->ready; };
    auto allReady = Platform::WaitUntil(std::move(cardsReady), token);
    co_await allReady;
    if (!self) co_return;

    std::vector<Platform::Task<void>> flights;
    // Flights are all requested before any is awaited, so the cards collect together. Hidden cards
    // have no reward and are skipped.
    for (const auto& ref : giftCards)
        if (GiftCard* card = ref.Get(); card && card->gameObject().activeInHierarchy()) AddCollectAnim(*card, flights);
    // Invoked after the flights are built, since AddCollectAnim reads the seconds last held by the
    // lives pane, and before they land.
    onClaim.Invoke();
    for (auto& flight : flights) co_await Landed(std::move(flight));
    // Landed hides cancellation, so a screen that went away during a flight is noticed only by
    // this check.
    if (!self) co_return;
    TutorialTriggerEvent::Fire(giftCollected);

    Platform::CanvasGroup* paneGroup = nullptr;
    if (auto* pane = startLevelPane.Get()) paneGroup = pane->selfGroup.Get();
    // Only a pane that boosters brought up is faded out; otherwise the claim closes without this
    // delay.
    if (startLevelPaneShown && paneGroup) {
        Platform::Sequence fade = TweenKeeper::Sequence(gameObject());
        fade.Append(FadeGroup(*paneGroup, 0, startPaneFadeOut));
        co_await TweenExtensions::ToTaskOnComplete(fade);
        co_await Platform::Delay(startPaneHideWait, token);
        if (!self) co_return;
        SetActive(startLevelPane, false);
    }
    if (auto* pane = startLevelPane.Get())
        if (auto* group = pane->selfGroup.Get()) group->alpha = 0;
    GiftCard::CloseAllTooltips();
    HideAndClose();
}

// Several booster cards may call this in one claim; the flag makes only the first call start the
// fade, and RunClaim reads it to know whether to fade the pane out.
void GiftScreen::ShowStartLevelPane() {
    View::Components::StartLevelPane* pane = startLevelPane.Get();
    if (!pane || startLevelPaneShown) return;
    startLevelPaneShown = true;
    // With its animator off, the group's alpha is left to the fade below.
    if (auto* a = pane->animator.Get()) a->SetEnabled(false);
    pane->gameObject().SetActive(true);
    if (auto* group = pane->selfGroup.Get()) {
        group->alpha = 0;
        TweenKeeper::Add(gameObject(), FadeGroup(*group, 1, startPaneFadeIn));
    }
}

// Picks a flight by item and adds it to the list RunClaim awaits. A missing target adds no flight,
// so the claim still goes on. Tokens short of a whole booster match no branch: the card neither
// flies nor pops out.
void GiftScreen::AddCollectAnim(GiftCard& card, std::vector<Platform::Task<void>>& flights) {
    const Model::Rewards::Reward& reward = card.reward();
    if (reward.count < 1) return;
    Platform::Transform* source = card.iconFlySource.Get();
    // Without a fly source of its own, the card itself is where the items start.
    if (!source) source = &card.transform();
    const PlayerItemId item = reward.itemId;

    auto popOut = [&card] {
        Platform::Sequence sequence = TweenKeeper::Sequence(card.gameObject());
        sequence.Append(ScaleTo(card.transform(), popOutScale, popOutGrow, Platform::Ease::inOutQuint));
        sequence.Append(ScaleTo(card.transform(), 0, popOutShrink, Platform::Ease::inQuint));
    };
    // Builds a flight starting at the card, with the card's spawn icon. The flags choose half-size
    // items turned by up to 45, and whether the source hides as its items leave.
    auto spawned = [&card, source](int delta, bool halfSize, bool hideSource) {
        FlyGroup group(delta, *source);
        group.spawnIconOverride = card.itemSpawnIcon;
        if (halfSize) {
            group.spawnIconScale = spawnScale;
            group.maxRotation = spawnRotation;
        }
        if (hideSource) group.hideSource = Platform::Ref<Platform::GameObject>(&source->gameObject());
        return group;
    };

    if (IsCoin(item)) {
        if (app->flyHub)
            flights.push_back(app->flyHub->coins.TriggerAnim(FlyGroup::Coins(reward.count, *source, nullptr,
                                                                             std::nullopt, std::string(slotTag))));
        popOut();
    } else if (item == PlayerItemId::gem) {
        if (app->flyHub)
            flights.push_back(
                app->flyHub->gems.TriggerAnim(FlyGroup::Gems(reward.count, *source, nullptr, std::string(slotTag))));
        popOut();
    } else if (IsBooster(item) || (IsToken(item) && card.boosterReadyForCollect())) {
        // Brought up before the flight is requested, as boosters fly to the start level pane's
        // side of the screen.
        ShowStartLevelPane();
        if (auto* target = boostersGroupAnimator.Get())
            flights.push_back(target->RunItemsAnim(spawned(IsToken(item) ? 1 : reward.count, true, false)));
        popOut();
    } else if (item == PlayerItemId::unlimitedLives) {
        if (auto* pane = livesPane.Get()) {
            // Minutes become seconds: a reward of 30 flies as 1800.
            FlyGroup group = spawned(reward.count * secondsPerMinute, false, false);
            // Drops the card's icon that spawned has just set, so this flight goes without an
            // override.
            group.spawnIconOverride = {};
            group.maxRotation = spawnRotation;
            // Carries the seconds last held by the pane, read before onClaim runs.
            group.numberOverride = static_cast<int>(pane->lastUnlimitedSeconds);
            flights.push_back(pane->RunItemsAnim(group));
        }
        popOut();
    } else if (item == PlayerItemId::skin || item == PlayerItemId::avatar || item == PlayerItemId::goldenPassAvatar) {
        if (auto* pane = avatarPane.Get()) {
            // A second skin or avatar finds the pane already active and does not initialise it
            // again.
            if (!pane->gameObject().activeSelf()) {
                pane->gameObject().SetActive(true);
                pane->Init(*app, true);
            }
            // The picture itself leaves the card, so the source is hidden and there is no pop-out.
            // The lives and delivery rewards of the golden pass below work the same way.
            flights.push_back(pane->RunItemsAnim(spawned(1, false, true)));
        }
    } else if (item == PlayerItemId::goldenPassLives) {
        if (auto* pane = livesPane.Get()) {
            FlyGroup group = spawned(1, false, true);
            group.numberOverride = static_cast<int>(pane->lastUnlimitedSeconds);
            flights.push_back(pane->RunBigHeartAnim(group));
        }
    } else if (item == PlayerItemId::goldenPassDelivery) {
        if (auto* target = upgradesBtnFlyGroupAnimator.Get()) {
            // The target was switched off in Init, so it has to be on before its flight is
            // requested.
            target->gameObject().SetActive(true);
            flights.push_back(target->RunItemsAnim(spawned(1, false, true)));
        }
    } else if (item == PlayerItemId::seasonPassTokens) {
        if (auto* target = seasonPassBtnFlyGroupAnimator.Get()) {
            target->gameObject().SetActive(true);
            // Flies as many tokens as the reward counts, at half size, and the card pops out since
            // its source is not hidden.
            flights.push_back(target->RunItemsAnim(spawned(reward.count, true, false)));
        }
        popOut();
    }
}

void GiftScreen::Register(Platform::ComponentRegistry& registry) {
    // Fields are registered under string names, so renaming a member does not change the name the
    // registry knows.
    registry.Add<GiftScreen>("GiftScreen")
        .Extends<BasePopup>()
        .Field("blackVeil", &GiftScreen::blackVeil)
        .Field("animator", &GiftScreen::animator)
        .Field("selfCanvas", &GiftScreen::selfCanvas)
        .Field("boostersGroupAnimator", &GiftScreen::boostersGroupAnimator)
        .Field("boxesFlyMover", &GiftScreen::boxesFlyMover)
        .Field("avatarPane", &GiftScreen::avatarPane)
        .Field("livesPane", &GiftScreen::livesPane)
        .Field("coinsPane", &GiftScreen::coinsPane)
        .Field("gemsPane", &GiftScreen::gemsPane)
        .Field("titleTxt", &GiftScreen::titleTxt)
        .Field("mainTxt", &GiftScreen::mainTxt)
        .Field("giftContainer", &GiftScreen::giftContainer)
        .Field("giftCards", &GiftScreen::giftCards)
        .Field("tapToOpenBtn", &GiftScreen::tapToOpenBtn)
        .Field("giftBtn", &GiftScreen::giftBtn)
        .Field("claimBtn", &GiftScreen::claimBtn)
        .Field("giftScreenSeasonPassIcon", &GiftScreen::giftScreenSeasonPassIcon)
        .Field("seasonPassBtnFlyGroupAnimator", &GiftScreen::seasonPassBtnFlyGroupAnimator)
        .Field("upgradesBtnFlyGroupAnimator", &GiftScreen::upgradesBtnFlyGroupAnimator)
        .Field("startLevelPane", &GiftScreen::startLevelPane);
}

}  // namespace View::Screen::Gift
