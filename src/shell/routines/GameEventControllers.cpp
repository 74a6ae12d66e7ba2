/*
 * Builds the controllers for the live events, the wardrobe offer and the ad reel, and plugs them
 * into the routine chain and the hotel view's side buttons. Each Make function fills a set of
 * callbacks through which a controller shows screens or asks about the app, then creates the
 * controller around them. InstallGameEventControllers gathers the results in one shared bundle and
 * gives the chain steps and button callbacks that look the bundle up weakly on each call. The app
 * is mostly reached through its proxy at call time, because the proxy does not have it yet while
 * the controllers are being installed.
 */
#include "shell/routines/GameEventControllers.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/App.h"
#include "common/TutorialIds.h"
#include "common/TutorialModule.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Main.h"
#include "events/cascade/CascadeCtlImpl.h"
#include "events/goldkitty/GoldKittyCtlImpl.h"
#include "events/marathon/MarathonCtlImpl.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/EnumNames.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "progress/commands/happenings/CascadeGameCommands.h"
#include "progress/commands/happenings/CommandsHappeningRunner.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"
#include "shell/adreel/AdvReelCtl.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/GameMarathonParts.h"
#include "shell/routines/RoutineControllers.h"
#include "shell/routines/RoutineTasks.h"
#include "shell/wardrobe/WardrobeOfferCtl.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/adreel/AdvReelPopups.h"
#include "ui/popups/cascade/GameCascadeViews.h"
#include "ui/popups/goldkitty/GoldKittyViews.h"
#include "ui/popups/marathon/GameMarathonViews.h"
#include "ui/popups/seasonpass/SeasonPassSetup.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/screens/gift/GiftScreenTask.h"
#include "ui/screens/wardrobe/WardrobeOpeners.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"

namespace Core::AppModule::Routines {

namespace {

constexpr const char* advReelTooltipTemplate = "Components/Tooltips/FixedLeftUpTippedTooltip";
constexpr float advReelTooltipSeconds = 2;

using Core::AppLifetime::AppProxy;
using Model::Rewards::Reward;

// A controller's routine step in a chain slot.
class RoutineStep final : public Modules::EventRoutineCtl {
public:
    explicit RoutineStep(std::function<Platform::Task<void>()> step) : step(std::move(step)) {}
    // The context is dropped here, which suits controllers whose RunRoutineUpdate takes no
    // argument; one that needs the reason for the pass goes in a ContextRoutineStep instead.
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext) override { return step(); }

private:
    std::function<Platform::Task<void>()> step;
};

// A routine step that hears why the chain runs.
class ContextRoutineStep final : public Modules::EventRoutineCtl {
public:
    explicit ContextRoutineStep(std::function<Platform::Task<void>(AppRoutinesContext)> step) : step(std::move(step)) {}
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext context) override { return step(context); }

private:
    std::function<Platform::Task<void>(AppRoutinesContext)> step;
};

// Only builds the task and queues nothing, so the caller can either put it on the UI queue through
// ShowQueued or hand it to a popup that opens it itself. With no title given, titleText stays
// unset.
Core::UI::UITaskPtr GiftTask(Core::App& app, std::vector<Reward> rewards, View::Screen::Gift::GiftSkin skin,
                             std::function<void()> onClaim, std::optional<std::string> title = std::nullopt) {
    View::Screen::Gift::GiftScreenOptions options;
    options.rewards = std::move(rewards);
    options.skin = skin;
    options.titleText = std::move(title);
    options.onClaim = std::move(onClaim);
    return View::Screen::Gift::CreateGiftScreenTask(app, std::move(options));
}

// Queued on the app's UI queue; ends when it has left the queue.
Platform::Task<void> ShowQueued(std::shared_ptr<AppProxy> proxy, Core::UI::UITaskPtr task) {
    Core::App* app = proxy->app();
    // A missing app, main or task ends the coroutine at once, so a caller that awaits it carries
    // on just as it does after a screen has closed. The claim callback inside the task is not run
    // in that case.
    if (!app || !app->main() || !task) co_return;
    auto shown = EnqueueAndWait(app->main()->taskManager(), std::move(task));
    co_await shown;
}

// Answers false while the app or its main part is still missing, so controllers can ask at any
// time, even during start-up.
bool HotelViewUp(const std::shared_ptr<AppProxy>& proxy) {
    Core::App* app = proxy->app();
    return app && app->main() && app->main()->hasHotelViewScreen();
}

std::shared_ptr<Modules::AdvReelCtlImpl> MakeAdvReel(std::shared_ptr<AppProxy> proxy, std::shared_ptr<AppFlags> flags) {
    // The views have to call the controller, but the controller is created from the finished
    // views. This shared slot breaks the circle: the lambdas copy it while it is empty, and it is
    // filled once the controller exists. It holds a weak pointer so that the controller does not
    // keep itself alive through its own callbacks.
    auto self = std::make_shared<std::weak_ptr<Modules::AdvReelCtlImpl>>();
    Modules::AdvReelViews views;
    views.showGift = [proxy](std::vector<Reward> rewards,
                             std::function<void(const std::vector<Reward>&)> onClaimed) -> Platform::Task<void> {
        Core::App* app = proxy->app();
        if (!app) co_return;
        // The gift screen's claim callback takes no arguments while onClaimed wants the list, so
        // the lambda keeps its own copy. For the same reason rewards is copied, not moved, into
        // the task below.
        auto claim = [rewards, onClaimed] {
            if (onClaimed) onClaimed(rewards);
        };
        auto task = GiftTask(*app, rewards, View::Screen::Gift::GiftSkin::red, std::move(claim));
        auto shown = ShowQueued(proxy, std::move(task));
        co_await shown;
    };
    views.showPopup = [proxy, self](std::vector<Modules::AdvReelSlotData> slots) -> Platform::Task<void> {
        Core::App* app = proxy->app();
        if (!app) co_return;
        View::Popups::AdvReel::AdvReelPopupHost host;
        // Once the controller is gone the lock fails and the answer is false, so the popup treats
        // the slot as not skipped.
        host.isCurrentSlotSkipped = [self] {
            auto ctl = self->lock();
            return ctl && ctl->isCurrentSlotSkipped();
        };
        host.clearCurrentSlotSkipped = [self] {
            if (auto ctl = self->lock()) ctl->ClearCurrentSlotSkipped();
        };
        // Returns the gift task without queueing it, unlike showGift above, so the popup decides
        // when the screen opens. The result is null when there is no app.
        host.createGiftScreen = [proxy](std::vector<Reward> rewards, std::function<void()> onClaim) -> Core::UI::UITaskPtr {
            Core::App* owner = proxy->app();
            return owner ? GiftTask(*owner, std::move(rewards), View::Screen::Gift::GiftSkin::red, std::move(onClaim))
                         : nullptr;
        };
        auto shown = View::Popups::AdvReel::ShowAdvReelPopup(*app, std::move(host), std::move(slots));
        co_await shown;
    };
    // In a lower hotel the icon names the hotel where the reel runs.
    views.showHotelTooltip = [](Platform::Transform* anchor, int32_t hotelId) {
        // The tooltip call takes the anchor by reference, so a null pointer has to be turned away
        // before it is dereferenced.
        if (!anchor) return;
        ::View::Components::Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(
            *anchor, Core::Nls::TextId::Tooltops_eventActiveInHotel.GetText(::TextIdFn::HotelName(hotelId).GetText()),
            advReelTooltipSeconds, advReelTooltipTemplate);
    };
    // The stand-in advert provider needs no network.
    views.isNetworkReachable = [] { return true; };
    views.hasHotelViewScreen = [proxy] { return HotelViewUp(proxy); };
    // A missing app or tutorial module counts as no lesson running, so it does not hold the reel
    // back.
    views.isLessonRunning = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->isBusy();
    };
    auto ctl = std::make_shared<Modules::AdvReelCtlImpl>(proxy, std::move(flags), std::move(views));
    *self = ctl;
    return ctl;
}

// Uses the same weak slot as MakeAdvReel, since the promo screen has to reach a controller that is
// created only after its views.
std::shared_ptr<Modules::WardrobeOfferCtlImpl> MakeWardrobeOffer(std::shared_ptr<AppProxy> proxy) {
    auto self = std::make_shared<std::weak_ptr<Modules::WardrobeOfferCtlImpl>>();
    Modules::WardrobeOfferViews views;
    // Stores the function itself and not its result, so the packs are worked out when the
    // controller asks for them.
    views.catalogue = &Modules::WardrobeOfferPacks::FromSkins;
    views.showPromo = [proxy, self]() -> Platform::Task<void> {
        Core::App* app = proxy->app();
        if (!app) co_return;
        View::Screen::Wardrobe::WardrobePromoCtl promo{
            [self]() -> std::optional<std::string> {
                // The product is read through the controller on each call, not fixed when the
                // promo opens; an empty result means that the controller has gone or has no
                // product.
                auto ctl = self->lock();
                return ctl ? ctl->productId() : std::nullopt;
            },
            [self] {
                // This callback returns nothing and cannot await, so the gift screen's task is
                // started and left to run on its own.
                if (auto ctl = self->lock()) ctl->ShowGiftScreen().Forget();
            }};
        auto shown = View::Screen::Wardrobe::ShowWardrobePromo(*app, std::move(promo));
        co_await shown;
    };
    views.showGift = [proxy](std::vector<Reward> rewards, std::function<void()> onClaimed) -> Platform::Task<void> {
        Core::App* app = proxy->app();
        if (!app) co_return;
        auto task = GiftTask(*app, std::move(rewards), View::Screen::Gift::GiftSkin::empty, std::move(onClaimed));
        auto shown = ShowQueued(proxy, std::move(task));
        co_await shown;
    };
    views.hasHotelViewScreen = [proxy] { return HotelViewUp(proxy); };
    views.isLessonRunning = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->isBusy();
    };
    auto ctl = std::make_shared<Modules::WardrobeOfferCtlImpl>(proxy, std::move(views));
    *self = ctl;
    return ctl;
}

// Takes the app directly as well as through the proxy, because the screen views are set up with an
// app reference and the proxy cannot supply one during installation.
std::shared_ptr<Happenings::SeasonPass::SeasonPassCtlImpl> MakeSeasonPass(Core::App& owner, std::shared_ptr<AppProxy> proxy,
                                                                          std::shared_ptr<AppFlags> flags) {
    using namespace Happenings::SeasonPass;
    SeasonPassViews views;
    views.showGift = [proxy](std::vector<Reward> rewards, std::optional<std::string> titleKey,
                             std::function<void()> onClaimed) -> Platform::Task<void> {
        Core::App* app = proxy->app();
        if (!app) co_return;
        std::optional<std::string> title;
        // The controller passes a text key, which is looked up only when the gift is shown.
        // Without a key the title stays empty and GiftTask leaves the option unset.
        if (titleKey) title = Core::Nls::NLS::GetText(*titleKey);
        auto task = GiftTask(*app, std::move(rewards), ::View::Screen::Gift::GiftSkin::empty, std::move(onClaimed),
                             std::move(title));
        auto shown = ShowQueued(proxy, std::move(task));
        co_await shown;
    };
    SeasonPassGame game;
    // This check and the two after it answer false while the app or the tutorial module is
    // missing, so the season pass sees a tutorial that is neither enabled, busy nor starting by
    // itself.
    game.isTutorialEnabled = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->enabled();
    };
    game.isTutorialBusy = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->isBusy();
    };
    game.isTutorialAutoStartEnabled = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->autoStartEnabled();
    };
    game.tryStartLesson = [proxy](const std::string& trigger) {
        Core::App* a = proxy->app();
        // The trigger arrives as text and is matched to an event name. Text that matches none
        // leaves event empty, and the call returns false before TryStartTutorial is reached.
        const auto event = Core::Utils::TryParse<Tutorial::LessonStartTriggerEvent>(trigger);
        return a && a->tutorialModule && event && a->tutorialModule->TryStartTutorial(*event);
    };
    // The screen views need the finished controller, so they are added in a callback that receives
    // both the controller and the views to fill. It captures owner by reference, so the app must
    // still exist whenever the callback runs.
    return ::View::Popups::InstallSeasonPassCtl(
        proxy, std::move(views), std::move(game), [&owner, proxy, flags](SeasonPassCtlImpl& ctl, SeasonPassViews& filled) {
            ::View::Popups::SeasonPass::SeasonPassScreenParts parts;
            parts.createGift = [proxy](std::vector<Reward> rewards, std::function<void()> onClaimed) -> Core::UI::UITaskPtr {
                Core::App* app = proxy->app();
                return app ? GiftTask(*app, std::move(rewards), ::View::Screen::Gift::GiftSkin::empty, std::move(onClaimed))
                           : nullptr;
            };
            parts.showHud = [flags] {
                if (flags) flags->uiVisibleForTaskManager.SetValueAndForceNotify(true);
            };
            ::View::Popups::SeasonPass::AddSeasonPassScreenViews(owner, ctl, filled, std::move(parts));
        });
}

// Takes the ready-made cascade commands and adds the lesson check, which needs the tutorial
// module. The controller comes before its views here, because MakeCascadeViews takes the
// controller as an argument; SetViews then joins the two.
std::shared_ptr<Happenings::Cascade::CascadeCtlImpl> MakeCascade(std::shared_ptr<AppProxy> proxy, RoutinesFlags& flags) {
    using namespace Happenings::Cascade;
    CascadeGame game = Core::Commands::Happenings::MakeCascadeGame(proxy);
    game.isLessonRunning = [proxy] {
        const Core::App* a = proxy->app();
        return a && a->tutorialModule && a->tutorialModule->isBusy();
    };
    auto ctl = std::make_shared<CascadeCtlImpl>(proxy, std::move(game));
    ::View::Popups::Cascade::CascadePopupHost host;
    // The flags are captured by reference, so the object they belong to must outlive every copy of
    // this hook.
    host.skipUpgradesPopupNextTime = [&flags] { flags.openUpgradesPopupSkipNextTime = true; };
    ctl->SetViews(::View::Popups::Cascade::MakeCascadeViews(proxy, ctl, std::move(host)));
    return ctl;
}

}  // namespace

// Does nothing when the bundle holds no such controller, so a level win can call it without
// checking first.
void GameEventControllers::MaybeStartWardrobeOffer() {
    if (wardrobeOffer) wardrobeOffer->MaybeStartOffer();
}

void GameEventControllers::MaybeFirstStartAdvReel() {
    if (advReel) advReel->MaybeFirstStartAdvReel();
}

void GameEventControllers::ClearMarathonMainPopupShown() {
    if (marathon) marathon->SetMainPopupShown(false);
}

// The order matters: the controllers are made first, then the weak handle to their bundle, then
// the steps and buttons that use the handle. The chain is passed in already built, since the
// cascade needs its flags before any slot is filled.
std::shared_ptr<GameEventControllers> InstallGameEventControllers(Core::App& app, std::shared_ptr<AppProxy> appProxy,
                                                                  std::shared_ptr<AppFlags> appFlags, AppRoutinesImpl& chain,
                                                                  AppSignals& appSignals) {
    auto controllers = std::make_shared<GameEventControllers>();
    controllers->advReel = MakeAdvReel(appProxy, appFlags);
    controllers->wardrobeOffer = MakeWardrobeOffer(appProxy);
    controllers->seasonPass = MakeSeasonPass(app, appProxy, appFlags);
    controllers->seasonPass->ListenForMain(appSignals);
    controllers->goldKitty = std::make_shared<Happenings::GoldKitty::GoldKittyCtlImpl>(
        appProxy, std::make_shared<Core::Commands::Happenings::CommandsHappeningRunner>(appProxy));
    controllers->cascade = MakeCascade(appProxy, chain.routinesFlags());
    // The views are given the controller, so they can be set only after it has been stored in the
    // bundle.
    controllers->goldKitty->SetViews(std::make_shared<View::Popups::GoldKitty::GameGoldKittyViews>(appProxy, controllers->goldKitty));
    // The shortcuts' golden ticket is the running pass's (the app is not behind its proxy yet).
    if (app.shortcuts) {
        // A weak pointer keeps the shortcuts from prolonging the controller's life; once it has
        // gone the player simply counts as holding no ticket.
        std::weak_ptr<Happenings::SeasonPass::SeasonPassCtlImpl> pass = controllers->seasonPass;
        app.shortcuts->SetGoldenTicketSource([pass] {
            auto held = pass.lock();
            return held && held->HoldsGoldenTicket();
        });
    }

    // The callbacks given to the chain capture this handle. Strong captures would keep the whole
    // bundle alive for as long as the chain kept its slots.
    std::weak_ptr<GameEventControllers> weak = controllers;
    // Turns a pointer to a bundle member into a chain step. For example,
    // step(&GameEventControllers::goldKitty) locks the bundle, reads goldKitty at that moment and
    // runs its update. If the bundle or the member is missing it returns a completed task, so
    // awaiting that slot ends at once.
    const auto step = [weak](auto member) {
        return std::make_shared<RoutineStep>([weak, member]() -> Platform::Task<void> {
            auto held = weak.lock();
            if (!held || !((*held).*member)) return Platform::CompletedTask();
            return ((*held).*member)->RunRoutineUpdate();
        });
    };
    AppRoutinesImpl::SideButtons buttons;
    buttons.isVisible = [weak](HotelViewSideButton button) {
        auto held = weak.lock();
        if (!held) return false;
        // Each button asks its own controller, and a missing controller hides the button. The
        // season pass is asked about its offer icon, not about the pass as a whole.
        switch (button) {
            case HotelViewSideButton::advReel: return held->advReel && held->advReel->isIconBtnVisible();
            case HotelViewSideButton::wardrobeOffer: return held->wardrobeOffer && held->wardrobeOffer->isIconBtnVisible();
            case HotelViewSideButton::goldKitty: return held->goldKitty && held->goldKitty->isIconBtnVisible();
            case HotelViewSideButton::seasonPassOffer:
                return held->seasonPass && held->seasonPass->isOfferIconBtnVisible();
            case HotelViewSideButton::cascadeBar: return held->cascade && held->cascade->isProgressBarVisible();
        }
        // Reached for a button that has no case above, which therefore stays hidden until one is
        // added.
        return false;
    };
    buttons.onAdvReelClick = [weak](Platform::Transform& anchor) {
        if (auto held = weak.lock(); held && held->advReel) held->advReel->OnIconBtnClick(&anchor);
    };
    buttons.setAdvReelInactive = [weak] {
        if (auto held = weak.lock(); held && held->advReel) held->advReel->SetStateInactive();
    };
    // Has three answers: nullopt when there is no controller to ask, false when the reel exists in
    // some state other than active, and true when it is active. Callers should not fold the first
    // two together.
    buttons.isAdvReelActive = [weak]() -> std::optional<bool> {
        auto held = weak.lock();
        if (!held || !held->advReel) return std::nullopt;
        return held->advReel->state() == Modules::AdvReelState::active;
    };
    buttons.setAdvReelSkippedCurrentSlotId = [weak](int32_t slot) {
        if (auto held = weak.lock(); held && held->advReel) held->advReel->SetSkippedCurrentSlotId(slot);
    };
    // The position of an argument decides its slot. All four steps have the same type, so swapping
    // two of them would still compile and would run the wrong controller in a slot.
    chain.SetEventControllers(step(&GameEventControllers::goldKitty), step(&GameEventControllers::wardrobeOffer),
                              step(&GameEventControllers::seasonPass), step(&GameEventControllers::advReel),
                              std::move(buttons));
    chain.SetSeasonPassCtl(controllers->seasonPass);
    chain.SetGoldKittyCtl(controllers->goldKitty);
    // The cascade's update depends on why the chain runs, so its step passes the context on where
    // the steps above drop it.
    chain.SetCascadeCtl(controllers->cascade,
                        std::make_shared<ContextRoutineStep>([weak](AppRoutinesContext context) -> Platform::Task<void> {
                            auto held = weak.lock();
                            if (!held || !held->cascade) return Platform::CompletedTask();
                            return held->cascade->RunRoutineUpdate(context);
                        }));
    controllers->marathon = std::make_shared<Happenings::Marathon::MarathonCtlImpl>(appProxy, MakeGameMarathonParts(appProxy));
    controllers->marathon->SetViews(View::Popups::Marathon::MakeGameMarathonViews(appProxy, controllers->marathon));
    // Picks the start button's badge. A hidden badge or a marathon without a target gives none; a
    // target of likes gives likes, and every other target gives smiles, so a new kind of target
    // would show as smiles until it is handled here.
    chain.SetMarathonController(step(&GameEventControllers::marathon), [weak] {
        auto held = weak.lock();
        if (!held || !held->marathon || !held->marathon->isStartBtnBadgeVisible()) return StartButtonBadge::none;
        const auto target = held->marathon->maybeTarget();
        if (!target) return StartButtonBadge::none;
        return *target == Model::Happenings::MarathonTarget::likes ? StartButtonBadge::likes : StartButtonBadge::smiles;
    }, controllers->marathon);
    // The same bundle goes to the app for level wins and back to the caller. The weak handles
    // above need some owner to keep it alive; without one, steps finish at once and buttons
    // disappear.
    app.levelWinRoutines = controllers;
    return controllers;
}

}  // namespace Core::AppModule::Routines
