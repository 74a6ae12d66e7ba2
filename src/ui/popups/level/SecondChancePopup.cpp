/*
 * Shows the continue offer for one lost level and handles its two ways out, buying or giving up.
 * Init has to come before the show: it stores the level's state, computes the offer, fills the
 * widgets and subscribes the buttons, and BeforeFirstShow then starts the countdown. Buy either
 * runs the purchase and closes, or opens the bank and leaves the popup up; OnCloseBtn needs two
 * taps, with the give-up view between them. The flags giveUpView and timerVisible and the
 * countdown's generation are shared by these paths and decide what a later tap or tick may still
 * do.
 */
#include "ui/popups/level/SecondChancePopup.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "common/LessonSwitches.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementTriggerId.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/level/PopupGoalPane.h"
#include "ui/screens/level/SecondChanceIconComponent.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace View::Popups {

namespace {

constexpr float tipSeconds = 5;
constexpr const char* timerState = "TimerAnimation";
constexpr auto buySecondChanceAction = Core::AppModule::Tutorial::TutorialActionId::buySecondChance;
constexpr auto playSecondChanceGemFlyAnimAction = Core::AppModule::Tutorial::TutorialActionId::playSecondChanceGemFlyAnim;

using Picture = SecondChanceOffer::Picture;

// A reference that resolves to nothing is skipped, here and in SetText, so a template may lack
// some of the parts.
void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (Platform::Text* t = text.Get()) t->SetText(std::move(value));
}

// Counts 5 down to 0 a second each, then hides the timer; stops once the popup has
// gone or a newer countdown (or a purchase) ended this one.
Platform::Task<void> RunCountdown(Platform::Ref<SecondChancePopup> popup, std::function<bool()> current,
                                  std::function<void(int32_t)> step) {
    // Runs six steps, 5 to 0, each held for one second, so the timer goes about 6 seconds after
    // the start.
    for (int32_t value = SecondChancePopup::countdownFrom; value >= 0; --value) {
        // Both tests are repeated after each wait, since the popup can go or the timer can be
        // hidden meanwhile. The popup is tested first because current() reads its members through
        // a raw pointer.
        if (!popup.Get() || !current()) co_return;
        step(value);
        co_await Platform::Delay(1);
    }
    // A negative value is the signal for CountdownStep to hide the timer; 0 is still a number to
    // show.
    if (popup.Get() && current()) step(-1);
}

// Shows the icon with its one picture, its count text and its tip.
void Apply(View::Components::SecondChanceIconComponent& shown, const SecondChanceOffer::Icon& icon) {
    shown.gameObject().SetActive(icon.picture != Picture::none);
    const std::pair<Platform::Ref<Platform::GameObject>*, Picture> pictures[] = {
        {&shown.speed, Picture::speed}, {&shown.genie, Picture::genie},   {&shown.rocket, Picture::rocket},
        {&shown.time, Picture::time},   {&shown.guests, Picture::guests}, {&shown.newChance, Picture::newChance}};
    // Each picture is switched on or off, not just the chosen one, so nothing from an earlier
    // state stays visible. Picture::none matches no entry and hides them all.
    for (auto& [object, picture] : pictures) SetShown(*object, picture == icon.picture);
    if (Platform::Text* text = shown.countTxt.Get()) {
        text->gameObject().SetActive(!icon.countKey.empty());
        // This text needs a number put into it, so it is built here with timeRewardSeconds (60).
        // The other count texts only receive their key.
        if (icon.countKey == "SecondChancePopup.timeReward$1")
            text->SetText(Core::Nls::TextId::SecondChancePopup_timeReward.GetText(SecondChanceOffer::timeRewardSeconds));
        else if (!icon.countKey.empty())
            text->key = icon.countKey;
    }
    if (auto* b = shown.button.Get()) b->SetInteractable(icon.button);
    shown.tooltipTxt = icon.tooltipKey.empty() ? "" : Core::Nls::NLS::GetText(icon.tooltipKey);
}

}  // namespace

void SecondChancePopup::Register(Platform::ComponentRegistry& registry) {
    // The names given here need not equal the members: "giveUpView" is bound to giveUpGroup, the
    // panel, while the member giveUpView is the bool that says whether the panel is open.
    registry.Add<SecondChancePopup>("SecondChancePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("gemsPane", &SecondChancePopup::gemsPane)
        .Field("firstIcon", &SecondChancePopup::firstIcon)
        .Field("secondIcon", &SecondChancePopup::secondIcon)
        .Field("thirdIcon", &SecondChancePopup::thirdIcon)
        .Field("firstPlusIcon", &SecondChancePopup::firstPlusIcon)
        .Field("secondPlusIcon", &SecondChancePopup::secondPlusIcon)
        .Field("titleTxt", &SecondChancePopup::titleTxt)
        .Field("subTitleTxt", &SecondChancePopup::subTitleTxt)
        .Field("purchaseBtn", &SecondChancePopup::purchaseBtn)
        .Field("closeBtn", &SecondChancePopup::closeBtn)
        .Field("popupGoalPane", &SecondChancePopup::popupGoalPane)
        .Field("timerAnimator", &SecondChancePopup::timerAnimator)
        .Field("timerTxt", &SecondChancePopup::timerTxt)
        .Field("exitPopupTooltipTxt", &SecondChancePopup::exitPopupTooltipTxt)
        .Field("exitMarathonIcon", &SecondChancePopup::exitMarathonIcon)
        .Field("exitMarathonIconLikes", &SecondChancePopup::exitMarathonIconLikes)
        .Field("exitMarathonIconSmiles", &SecondChancePopup::exitMarathonIconSmiles)
        .Field("exitMarathonIconValueTxt", &SecondChancePopup::exitMarathonIconValueTxt)
        .Field("exitCascadeIcon", &SecondChancePopup::exitCascadeIcon)
        .Field("exitCascadeIconLikes", &SecondChancePopup::exitCascadeIconLikes)
        .Field("exitCascadeIconSmiles", &SecondChancePopup::exitCascadeIconSmiles)
        .Field("exitCascadeIconFood", &SecondChancePopup::exitCascadeIconFood)
        .Field("exitCascadeIconRoomCleaned", &SecondChancePopup::exitCascadeIconRoomCleaned)
        .Field("exitCascadeIconRoomColor", &SecondChancePopup::exitCascadeIconRoomColor)
        .Field("exitCascadeIconValueTxt", &SecondChancePopup::exitCascadeIconValueTxt)
        .Field("giveUpView", &SecondChancePopup::giveUpGroup)
        .Field("zidudiAnimator", &SecondChancePopup::zidudiAnimator);
}

SecondChancePopup& SecondChancePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<SecondChancePopup>();
}

void SecondChancePopup::Init(Core::App& owner, const Model::Game::GameGoalsStatus& status,
                             std::shared_ptr<const Model::Level::LevelMeta> meta, int32_t defeat) {
    app = &owner;
    // Kept beyond Init because AddToShowSequence and ShowGiveUpView read the same status later.
    goalsStatus = status;
    levelMeta = std::move(meta);
    defeatNumber = defeat;
    currentOffer = SecondChanceOffer::For(status, defeat);

    // Input stays off until onShown fires. OnCloseBtn also tests isShown, so a close that arrives
    // earlier does nothing.
    SetShowInteractable(false);
    subscriptions += onShown.Subscribe([this] {
        isShown = true;
        SetInteractable(true);
    });

    // PlayTutorialGemFlyAnim passes the same tag with its flight, so the two places have to stay
    // in step.
    for (auto* animator : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        animator->slotTag = flySlotTag;
    if (auto* pane = gemsPane.Get()) {
        pane->slotTag = flySlotTag;
        // Without a player the pane keeps its tag but is not initialised.
        if (app->player()) pane->Init(*app);
    }
    if (auto* goal = popupGoalPane.Get(); goal && levelMeta) goal->Init(*app, *levelMeta, status);

    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OnCloseBtn(); }); });

    if (Platform::Text* text = titleTxt.Get()) text->key = currentOffer.titleKey;
    using View::Components::SecondChanceIconComponent;
    const Platform::Ref<SecondChanceIconComponent>* icons[] = {&firstIcon, &secondIcon, &thirdIcon};
    for (size_t i = 0; i < 3; ++i) {
        SecondChanceIconComponent* icon = icons[i]->Get();
        // A missing icon is passed over, and the others keep their own index in the offer.
        if (!icon) continue;
        Apply(*icon, currentOffer.icons[i]);
        if (auto* button = icon->button.Get()) {
            // The handler holds a reference instead of the raw pointer, so a tap after the icon
            // has gone ends quietly at the check below.
            Platform::Ref<SecondChanceIconComponent> ref(icon);
            subscriptions += button->onClick.Subscribe([ref] {
                SecondChanceIconComponent* shown = ref.Get();
                // The time and guests icons carry no tip text, so they stop here.
                if (!shown || shown->tooltipTxt.empty()) return;
                auto* source = dynamic_cast<Platform::RectTransform*>(&shown->transform());
                if (!source) return;
                using namespace Core::UI::Pref::Tooltips;
                // The result can be null, and then there is no new tip to fill or show.
                if (auto* tip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
                        *source, FlexibleTooltipData{}))
                    tip->Init(shown->tooltipTxt, tipSeconds).ShowTooltip();
            });
        }
    }
    SetShown(firstPlusIcon, currentOffer.firstPlus);
    SetShown(secondPlusIcon, currentOffer.secondPlus);

    if (auto* button = purchaseBtn.Get()) {
        // The label is the gem sprite followed by the price, for instance 40 on the second
        // continue. Buy compares against the same currentOffer.cost, so the price shown and the
        // price tested agree.
        button->SetText(Core::Nls::TextId::SecondChancePopup_continueBtn.GetText(TextSprites::gem +
                                                                                std::to_string(currentOffer.cost)));
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { Buy(); }); });
    }
    if (Platform::Text* text = subTitleTxt.Get()) text->key = "SecondChancePopup.subTitle";
    SetShown(giveUpGroup, false);
    // Also resets the count to -1, so countdownValue() reports nothing until the countdown takes
    // its first step.
    HideTimer();
    using Model::GameEvents::Events::TutorialActionEvent;
    // The lesson's action goes through the same Buy as the button, with the same checks.
    TutorialActionEvent::AddOneHandler(gameObject(), buySecondChanceAction,
                                       [this] { RunGuarded([this] { Buy(); }); });
    TutorialActionEvent::AddOneHandler(gameObject(),
                                       playSecondChanceGemFlyAnimAction,
                                       [this] { PlayTutorialGemFlyAnim(); });
    Initialized();
}

void SecondChancePopup::AddToShowSequence(Platform::Sequence& sequence) {
    // The veil dims the level only when a restriction failed; otherwise it only
    // catches the taps beside the popup.
    if (goalsStatus.IsAnyRestrictionFailed()) {
        WrappedPopup::AddToShowSequence(sequence);
        return;
    }
    // The base class's sequence is not run on this path, so the veil is set directly: full scale
    // to cover its area, and a colour with alpha 0 to stay invisible.
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) {
            veil->transform().SetLocalScale({1, 1, 1});
            if (auto* image = veil->GetComponent<Platform::Image>()) image->color = {0, 0, 0, 0};
        }
}

void SecondChancePopup::BeforeFirstShow() { StartCountdown(); }

void SecondChancePopup::StartCountdown() {
    // Tells this run apart from older ones. If run 1 is still waiting when run 2 starts, the
    // counter is 2, so run 1 finds its own number outdated when it wakes and ends without hiding
    // the new timer.
    const int generation = ++countdownGeneration;
    // The flag and the active object have to be in place before the run begins, because its first
    // check tests both.
    timerVisible = true;
    if (Platform::Animator* timer = timerAnimator.Get()) timer->gameObject().SetActive(true);
    RunCountdown(
        Platform::Ref<SecondChancePopup>(this),
        [this, generation] {
            // Without an animator the count goes on; one that is disabled or inactive in the
            // hierarchy ends it.
            Platform::Animator* timer = timerAnimator.Get();
            return generation == countdownGeneration && timerVisible &&
                   (!timer || (timer->enabled() && timer->gameObject().activeInHierarchy()));
        },
        [this](int32_t value) { CountdownStep(value); })
        .Forget(Platform::CancelReport::ignore);
}

void SecondChancePopup::CountdownStep(int32_t value) {
    if (value < 0) {
        HideTimer();
        return;
    }
    // Stored apart from the text, so countdownValue() works even when the template has no timer
    // text.
    countdown = value;
    SetText(timerTxt, std::to_string(value));
    if (Platform::Animator* timer = timerAnimator.Get())
        if (timer->HasParameter(timerState)) timer->SetTrigger(timerState);
}

std::optional<int32_t> SecondChancePopup::countdownValue() const {
    // The second test covers the time between showing the timer and its first step, when the count
    // is still -1.
    if (!timerVisible || countdown < 0) return std::nullopt;
    return countdown;
}

void SecondChancePopup::HideTimer() {
    // Clearing this flag is also what stops a running countdown: it sees the change at its next
    // check and leaves, so the generation need not change here.
    timerVisible = false;
    countdown = -1;
    if (Platform::Animator* timer = timerAnimator.Get()) timer->gameObject().SetActive(false);
}

void SecondChancePopup::Trigger(const char* name) {
    // An animator without this parameter is left alone, so the popup still works when its
    // controller has no such trigger.
    if (Platform::Animator* a = zidudiAnimator.Get())
        if (a->HasParameter(name)) a->SetTrigger(name);
}

void SecondChancePopup::End(bool purchased) {
    if (!onPurchaseEnd) return;
    // The callback is taken out and the member cleared before the call. A second End, even one
    // made from inside the callback, then finds nothing to run, which keeps the result to a single
    // report.
    auto callback = std::move(onPurchaseEnd);
    onPurchaseEnd = nullptr;
    callback(purchased);
}

void SecondChancePopup::Buy() {
    // Once closing has begun, further taps and lesson actions are dropped, so one popup cannot buy
    // twice.
    if (IsFinishingOrFinished() || !app) return;
    // The timer goes even when the gems turn out to be too few, and coming back from the bank does
    // not restart it, as only BeforeFirstShow does.
    HideTimer();
    // Folds the give-up view away first. If the popup then stays open for the bank, the next tap
    // on close opens that view again and does not give up at once.
    if (giveUpView) {
        Trigger(hideZidudiTrigger);
        SetShown(giveUpGroup, false);
        giveUpView = false;
    }
    // An exact amount is enough: at defeat 3 the cost is 60, so 60 gems buy the continue and 59
    // lead to the bank.
    if (Core::Commands::ShortcutsOf(*app).gemAmount() >= currentOffer.cost) {
        Core::Commands::GameLevel::BuySecondChanceCommand buy(defeatNumber);
        // Runs ahead of End(true), so the owner hears of a purchase only after the command has
        // been carried out.
        app->commands->ExecuteOrFail(buy);
        End(true);
        // A continue that the lesson gives for free does not count towards the achievement.
        if (!Core::AppModule::Tutorial::LessonSwitches(*app).freeSecondChanceAvailable)
            Model::GameEvents::Events::AchievementTriggerEvent::Fire(
                Model::AchievementsModel::AchievementTriggerId::secondChanceUsed);
        HideAndClose();
        return;
    }
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    // With no bank hook set, the tap ends here and the popup stays open with its timer hidden.
    if (!hooks.createBankPopup) return;
    // The name passed on carries the continue's number, such as "SecondChancePopup[2]".
    if (Core::UI::UITaskPtr bank = hooks.createBankPopup(fmt::format("SecondChancePopup[{0}]", defeatNumber)))
        GoIn(bank);
}

void SecondChancePopup::OnCloseBtn() {
    if (!isShown || IsFinishingOrFinished()) return;
    // True only after an earlier tap went through ShowGiveUpView, which sets the flag.
    if (giveUpView) {
        End(false);
        Trigger(hideZidudiTrigger);
        HideAndClose();
        return;
    }
    ShowGiveUpView();
}

void SecondChancePopup::ShowGiveUpView() {
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    // Without an app this is false, and the view then has the plain exit text and no event icons.
    const bool furthest = app && Core::Commands::ShortcutsOf(*app).isInMaxAvailableHotel();
    const SecondChanceGiveUpView view =
        SecondChanceGiveUpView::For(goalsStatus, furthest, hooks.MarathonTarget(), hooks.CascadeTarget());
    if (Platform::Text* text = exitPopupTooltipTxt.Get()) text->key = view.textKey;
    SetShown(exitMarathonIcon, view.marathonIcon);
    // Each image is compared with its own name, so at most one of a group shows; an empty or
    // unlisted name hides them all.
    SetShown(exitMarathonIconLikes, view.marathonImage == "likes");
    SetShown(exitMarathonIconSmiles, view.marathonImage == "smiles");
    SetText(exitMarathonIconValueTxt, std::to_string(view.marathonValue));
    SetShown(exitCascadeIcon, view.cascadeIcon);
    SetShown(exitCascadeIconLikes, view.cascadeImage == "likes");
    SetShown(exitCascadeIconSmiles, view.cascadeImage == "smiles");
    SetShown(exitCascadeIconFood, view.cascadeImage == "foodServed");
    SetShown(exitCascadeIconRoomCleaned, view.cascadeImage == "roomsCleaned");
    SetShown(exitCascadeIconRoomColor, view.cascadeImage == "roomColorMatched");
    SetText(exitCascadeIconValueTxt, std::to_string(view.cascadeValue));
    SetShown(giveUpGroup, true);
    Trigger(showZidudiTrigger);
    // From here the next tap on close gives up, and Buy knows it has a panel to fold away.
    giveUpView = true;
}

void SecondChancePopup::PlayTutorialGemFlyAnim() {
    // The gems themselves come from the lesson; the flight is only a picture.
    auto* button = purchaseBtn.Get();
    // The flight needs both the hub and the purchase button's transform; if either is missing, it
    // is skipped.
    if (!app || !app->flyHub || !button) return;
    using Core::Components::Fx::FlyIcons::FlyGroup;
    app->flyHub->gems.TriggerAnim(FlyGroup::Gems(tutorialFlyGems, button->transform(), nullptr, std::string(flySlotTag)))
        .Forget(Platform::CancelReport::ignore);
}

}  // namespace View::Popups
