/*
 * Runs the HUD shown over the hotel between levels. Create builds the screen from its template and
 * passes it to Init, which stores the main controller and the app first, because the helpers after
 * it read both. Taps go out through HudHooks or to the main controller, while the visibility of
 * panes comes from the HUD flags, the app routines and the player's level. Two background loops
 * then keep the side buttons and the hotel income mark current until the object is destroyed. The
 * admin popup shares a flag with the faster loop, so the routines pause while that popup is open.
 */
#include "ui/screens/HotelViewScreen.h"

#include <chrono>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/HudFlags.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/async/Waits.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/hotels/HotelObj.h"
#include "services/achievements/AchievementsModule.h"
#include "services/support/HelpshiftModule.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/adm/AdmPopupMark.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/RoundBtn.h"
#include "ui/framework/layouts/RightScreenButtonsScroll.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/screens/avatar/AvatarPane.h"
#include "ui/screens/hotelview/AchievementBookBtn.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/screens/hotelview/ChapterProgressPane.h"
#include "ui/screens/hotelview/HudHooks.h"
#include "ui/screens/hotelview/StartLevelPane.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/screens/wardrobe/WardrobePromoIconBtn.h"

namespace View::Screen {
namespace {

using Core::AppModule::Routines::HotelViewSideButton;

// Takes null, because template references may be unset; callers pass the result of Get() without
// testing it.
void SetActive(Platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives the game object behind a reference, or null when the reference is empty. The choice is
// made at compile time, so the component branch isn't compiled when the reference already holds a
// GameObject.
template <class T>
Platform::GameObject* ObjectOf(const Platform::Ref<T>& ref) {
    T* component = ref.Get();
    if constexpr (std::is_same_v<T, Platform::GameObject>)
        return component;
    else
        return component ? &component->gameObject() : nullptr;
}

// Binds the subscription to the owner instead of returning it. Actions passed here may capture a
// raw this, so they rely on the subscription not outliving that owner. A missing button is
// skipped.
void OnTap(Platform::Component& owner, Core::Components::Basic::Btn* button, std::function<void()> action) {
    if (button) Platform::ObjectSubscriptions::Bind(owner, button->onClick.Subscribe(std::move(action)));
}

// A hook that isn't installed is skipped, so the tap simply does nothing.
template <class F>
void Call(const F& hook) {
    if (hook) hook();
}

}  // namespace

// Defined here rather than inline because AdmPane and AdmPopupMark are complete types at this
// point, which a unique_ptr needs in order to delete what it holds.
HotelViewScreen::HotelViewScreen() = default;
HotelViewScreen::~HotelViewScreen() = default;

// Init runs before the reference is handed out, so callers receive a screen that is already wired.
HotelViewScreen& HotelViewScreen::Create(Core::Main& main) {
    auto& screen = Core::UI::Templates::Create<HotelViewScreen>();
    screen.Init(main);
    return screen;
}

// Meant to run once per screen: a second call would add another set of subscriptions and start the
// loops again. The two pointers come first because InitButtons, InitFlags and the lambdas below
// use them.
void HotelViewScreen::Init(Core::Main& owner) {
    main = &owner;
    app = &owner.app();
    const HudHooks& hooks = HudHooks::Installed();
    const auto levelCond = app->shortcuts->levelCond();
    const bool isAdm = hooks.isAdm && hooks.isAdm();

    // The admin pane's open button and the admin button show for admins only.
    SetActive(ObjectOf(admPaneBtn), false);
    if (View::Adm::AdmPane::PlayerIsAdm(*app)) {
        adm = std::make_unique<View::Adm::AdmPane>(*app, *this, Platform::Vector2{260, 200}, std::nullopt, admPaneBtn.Get());
        adm->DrawEachPass({});
    }
    // The two admin controls have separate conditions: the pane above asks PlayerIsAdm, this
    // button asks the isAdm hook. Without that hook the button is hidden.
    SetActive(ObjectOf(admBtn), isAdm);
    OnTap(*this, admBtn.Get(), [this] { OpenAdmPopup(false); });

    // The limit is inclusive: a player exactly at avatarMetaLevelCond sees the pane. Below it the
    // object is hidden and its pane component isn't initialised.
    const bool avatarShown = levelCond >= Core::Constants::avatarMetaLevelCond;
    SetActive(avatarPane.Get(), avatarShown);
    if (auto* pane = avatarPane ? avatarPane->GetComponent<View::Components::AvatarPane>() : nullptr; pane && avatarShown)
        pane->Init(*app, false);
    InitButtons();
    MarkForLessons();
    if (auto* pane = chapterProgressPane.Get()) pane->Init(*app);
    InitBuildLabel();

    if (auto* button = advReelIconBtn.Get()) button->Init(*app);
    if (auto* promo = wardrobePromoIconBtn ? wardrobePromoIconBtn->GetComponent<Wardrobe::WardrobePromoIconBtn>() : nullptr)
        promo->Init(*app, [] {
            if (const auto& click = HudHooks::Installed().onWardrobePromoIconClick) click();
        });
    // Called directly so that the buttons are right from the start; the loop's first pass comes
    // only after its 0.1 s delay.
    UpdateSideButtons();

    if (auto* pane = startLevelPane.Get()) {
        Platform::ObjectSubscriptions::Bind(*this, pane->onClick.Subscribe([this] {
            if (main) main->StartButtonClicked();
        }));
        pane->Init(*app);
    }
    InitFlags();
    // The season pass's controller shows its button while its event runs.
    SetActive(seasonPassIconBtn.Get(), false);
    isInitialized = true;

    // Destroying the screen cancels the loop's pending delay. That is its normal end, so the
    // cancellation isn't reported.
    EveryHalfSecond().Forget(Platform::CancelReport::ignore);
}

// Tags the elements that lessons can point at with an id. Both buttons are optional, and a missing
// one is left untagged.
void HotelViewScreen::MarkForLessons() {
    using View::Components::HighlightElemId;
    const auto mark = [](Platform::Component* element, HighlightElemId id) {
        if (!element) return;
        // A marker already on the object is reused, so the element doesn't end up with two markers
        // carrying different ids.
        auto* found = element->GetComponent<View::Components::HighlightElementId>();
        if (!found) found = element->gameObject().AddComponent<View::Components::HighlightElementId>();
        found->SetId(id);
    };
    mark(upgradesBtn.Get(), HighlightElemId::uiUpgradesBtn);
    if (auto* pane = startLevelPane.Get()) mark(pane->mainBtn.Get(), HighlightElemId::uiStartLevelButton);
}

void HotelViewScreen::InitButtons() {
    if (auto* lives = livesPane.Get()) lives->Init(*app);
    if (auto* coins = coinsPane.Get()) coins->Init(*app);
    if (auto* gems = gemsPane.Get()) {
        gems->Init(*app);
        Platform::ObjectSubscriptions::Bind(*this, gems->onClick.Subscribe([] {
            // Nothing opens on a build without payments.
            const auto& bank = HudHooks::Installed().openBankPopup;
            if (Core::Managers::Platform::hasPayments && bank) bank();
        }));
    }
    // Hooks are looked up at the tap, not captured here, so one installed or replaced after Init
    // still takes effect.
    OnTap(*this, upgradesBtn.Get(), [] { Call(HudHooks::Installed().openUpgradePopup); });
    if (auto* book = achievementBookBtn.Get()) book->Init(*app);

    if (auto* settings = settingsBtn.Get()) {
        OnTap(*this, settings->btn.Get(), [] { Call(HudHooks::Installed().openSettingsPopup); });
        if (Platform::GameObject* mark = settings->attentionIcon.Get()) {
            // Without a helpshift module nothing below changes the mark, so it stays hidden.
            mark->SetActive(false);
            if (app->helpshiftModule) {
                // The lambda holds a Ref instead of the raw pointer, so an update that arrives
                // after the mark is gone is ignored.
                Platform::Ref<Platform::GameObject> markRef(mark);
                Platform::ObjectSubscriptions::Bind(*this, app->helpshiftModule->hasUpdates.Subscribe([markRef](bool unread) {
                    if (markRef) markRef->SetActive(unread);
                }));
            }
        }
    }

    // Decided once, at Init. The same answer governs the button and its income loop, so a hidden
    // button costs no polling.
    const bool hotelsVisible = app->shortcuts->levelCond() >= Core::Constants::myHotelsScreenLevelCond;
    SetActive(ObjectOf(hotelsBtn), hotelsVisible);
    OnTap(*this, hotelsBtn.Get(), [] {
        const auto& open = HudHooks::Installed().openMyHotelsScreen;
        if (open) open(false);
    });
    if (hotelsVisible) {
        // Sets the mark at once, since EverySecond waits a full second before its first check.
        UpdateHotelsAttention();
        EverySecond().Forget(Platform::CancelReport::ignore);
    } else {
        SetActive(hotelsBtnAttention.Get(), false);
    }
}

void HotelViewScreen::InitBuildLabel() {
    Platform::Text* label = buildInfoTxt.Get();
    if (!label) return;
    const auto text = Platform::Resources::LoadText("BuildInfo");
    const auto shown = text ? BuildLabel(*text) : std::nullopt;
    // The label is hidden when the resource is missing or BuildLabel can't read it, so no
    // placeholder text from the template shows.
    label->gameObject().SetActive(shown.has_value());
    if (shown) {
        label->key.clear();
        label->SetText(*shown);
    }
}

// Builds the label from the build info, or returns nullopt if a field is missing or the branch
// isn't a string. For example, {"branchName":"main","buildNum":42} gives "Build: main #42".
std::optional<std::string> HotelViewScreen::BuildLabel(std::string_view buildInfoJson) {
    const nlohmann::json info = ::Platform::ParseBoundedJsonOrDiscarded(buildInfoJson);
    // Also covers malformed input: the parser then gives a discarded value, which isn't an object.
    if (!info.is_object()) return std::nullopt;
    const auto branch = info.find("branchName");
    const auto number = info.find("buildNum");
    if (branch == info.end() || !branch->is_string() || number == info.end()) return std::nullopt;
    // A string is taken as it is, because dump() would keep its quotes: "42" and 42 both end as
    // #42.
    const std::string num = number->is_string() ? number->get<std::string>() : number->dump();
    return "Build: " + branch->get<std::string>() + " #" + num;
}

// Without HUD flags the blocker, the group and the two panes keep the state they already have.
void HotelViewScreen::InitFlags() {
    const Core::AppModule::HudFlags* flags = app->hudFlags.get();
    if (!flags) return;
    Platform::Ref<Platform::GameObject> blocker(gameBlockerObj.Get());
    Platform::ObjectSubscriptions::Bind(*this, flags->hotelViewInputBlocked().Subscribe([blocker](bool blocked) {
        if (blocker) blocker->SetActive(blocked);
    }));
    if (auto* group = offScreenGroup.Get()) {
        // The current value is applied right away with the second argument false; later changes
        // pass true. This way the opening state and a later switch are told apart.
        group->Show(flags->uiVisible().Value(), false, nullptr);
        Platform::Ref<View::Components::OffScreen::MoveOffScreenGroup> ref(group);
        Platform::ObjectSubscriptions::Bind(*this, flags->uiVisible().SubscribeChanges([ref](bool visible) {
            if (ref) ref->Show(visible, true, nullptr);
        }));
    }
    Platform::Ref<Platform::GameObject> coins(ObjectOf(coinsPane));
    Platform::ObjectSubscriptions::Bind(*this, flags->coinsPaneVisible().Subscribe([coins](bool visible) {
        if (coins) coins->SetActive(visible);
    }));
    Platform::Ref<Platform::GameObject> gems(ObjectOf(gemsPane));
    Platform::ObjectSubscriptions::Bind(*this, flags->gemsPaneVisible().Subscribe([gems](bool visible) {
        if (gems) gems->SetActive(visible);
    }));
}

// Safe to repeat, since it recomputes visibility from current state. With no app or no routines
// the buttons that depend on them are hidden. The achievement book asks its own module instead of
// the routines.
void HotelViewScreen::UpdateSideButtons() {
    const Core::AppModule::Routines::AppRoutines* routines = app ? app->appRoutines.get() : nullptr;
    auto visible = [routines](HotelViewSideButton button) {
        return routines && routines->IsSideButtonVisible(button);
    };
    SetActive(wardrobePromoIconBtn.Get(), visible(HotelViewSideButton::wardrobeOffer));
    SetActive(goldKittyIconBtn.Get(), visible(HotelViewSideButton::goldKitty));
    SetActive(ObjectOf(achievementBookBtn),
              app && app->achievementModule && app->achievementModule->isAchievementBookBtnAvailable());
    SetActive(ObjectOf(advReelIconBtn), visible(HotelViewSideButton::advReel));
    SetActive(seasonPassOfferIconBtn.Get(), visible(HotelViewSideButton::seasonPassOffer));
    SetActive(cascadeProgressBar.Get(), visible(HotelViewSideButton::cascadeBar));
    // Comes last, so that scrolling is decided after the buttons have their new visibility.
    if (auto* scroll = rightScreenButtonsScroll.Get()) scroll->MaybeEnableScrolling();
}

// Lights the mark when at least one hotel has income ready. No player or no hotels gives false,
// which hides it.
void HotelViewScreen::UpdateHotelsAttention() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    bool ready = false;
    if (player) {
        // The time comes from ServerTime as Unix seconds and is wrapped as a time point, the form
        // IsIncomeReady takes.
        const std::chrono::sys_seconds now{std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())};
        // Once one hotel is ready, the short-circuit skips the check for the rest.
        for (const auto& [id, hotel] : player->progress.hotels.allHotels()) ready = ready || hotel.IsIncomeReady(now);
    }
    SetActive(hotelsBtnAttention.Get(), ready);
}

// One pass of the half-second loop: the routines first, then the buttons that reflect their
// result.
Platform::Task<void> HotelViewScreen::PeriodicallyUpdate() {
    // The screen can be destroyed while the routines are awaited. The Ref reveals that, so no
    // member is touched afterwards.
    Platform::Ref<HotelViewScreen> self(this);
    // The open admin popup holds back only the routines; the side buttons are still refreshed
    // below.
    if (!admPopupOpen && app && app->appRoutines) co_await app->appRoutines->HotelViewPeriodicallyUpdate();
    if (self) UpdateSideButtons();
}

Platform::Task<void> HotelViewScreen::EveryHalfSecond() {
    // Bound to the screen's life, not its activity: the intro deactivates it for a while.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    Platform::Ref<HotelViewScreen> self(this);
    // Keeps the first pass out of Init. Passes start at roughly 0.1 s, 0.6 s, 1.1 s and so on.
    co_await Platform::Delay(0.1f, token);
    while (self) {
        // Not awaited, so a slow pass doesn't delay the next tick. A pass that takes longer than
        // 0.5 s can therefore overlap the following one.
        PeriodicallyUpdate().Forget();
        co_await Platform::Delay(0.5f, token);
    }
}

Platform::Task<void> HotelViewScreen::EverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    Platform::Ref<HotelViewScreen> self(this);
    for (;;) {
        co_await Platform::Delay(1, token);
        // Tested after the wait, because the screen may have gone during it.
        if (!self) co_return;
        UpdateHotelsAttention();
    }
}

// False before Init, as main is still null, and false while a UI task is active, even if the
// screen is visible.
bool HotelViewScreen::IsRunning() const {
    return isActiveAndEnabled() && main && !main->taskManager().GetActive();
}

// Raised whenever the screen is disabled, which includes a temporary deactivation such as the
// intro's. Subscribers shouldn't take it as proof that the screen is destroyed.
void HotelViewScreen::OnDisable() {
    if (onFinish.HasSubscribers()) onFinish.Invoke();
}

void HotelViewScreen::ShowAnimated() {
    if (auto* group = offScreenGroup.Get()) group->ShowAnimated(true);
}

// Fades from clear to the given alpha: ShowBlackVeil(0.8, 0.5) goes from 0 to 0.8 in half a
// second. The veil stays active afterwards, until HideBlackVeil turns it off.
void HotelViewScreen::ShowBlackVeil(float alpha, float seconds) {
    Platform::Image* veil = blackVeil.Get();
    if (!veil) return;
    veil->gameObject().SetActive(true);
    // Resets the colour, so the fade starts from transparent whatever an earlier fade left behind.
    veil->color = Platform::Color{0, 0, 0, 0};
    Platform::Ref<Platform::Image> ref(veil);
    Core::Utils::Engine::TweenKeeper::Sequence(*this).Append(Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
            if (ref) ref->color.a = a;
        },
        alpha, seconds));
}

// Fades from the veil's present alpha, without a reset, so it also suits a veil that is only
// partly dark.
void HotelViewScreen::HideBlackVeil(float seconds) {
    Platform::Image* veil = blackVeil.Get();
    if (!veil) return;
    Platform::Ref<Platform::Image> ref(veil);
    Core::Utils::Engine::TweenKeeper::Sequence(*this)
        .Append(Platform::TweenManager::Main().To<float>(
            [ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            0.0f, seconds))
        .AppendCallback([ref] {
            // Deactivated in a callback after the tween; doing it directly in this method would
            // cut the fade off at once.
            if (ref) ref->gameObject().SetActive(false);
        });
}

void HotelViewScreen::OpenAdmPopup(bool startLevelTab) {
    const auto& open = HudHooks::Installed().openAdmPopup;
    // Leaves before the flag is set. With no popup there would be no closing callback to clear it,
    // and the routines would stay paused.
    if (!open) return;
    // The flag and the mark are set before the hook runs, so they are already in place if the
    // closing callback comes during that call.
    admPopupOpen = true;
    admPopupMark = std::make_unique<View::Adm::AdmPopupMark>();
    Platform::Ref<HotelViewScreen> self(this);
    open(startLevelTab, [self] {
        // The popup can outlive the screen, in which case there is nothing left to reset.
        if (!self) return;
        self->admPopupOpen = false;
        self->admPopupMark.reset();
    });
}

void HotelViewScreen::OpenAdmStartLevel() { OpenAdmPopup(true); }

// Redraws what depends on the player's progress after an admin change. Needs a finished Init,
// since app is used without a test. With runRoutines false only the display is refreshed.
void HotelViewScreen::UpdateFromAdm(bool runRoutines) {
    if (auto* pane = startLevelPane.Get()) pane->Init(*app);
    if (auto* pane = chapterProgressPane.Get()) pane->Init(*app);
    // Brings the hotel in the scene in line with the player's upgrades, if one is loaded.
    if (main && main->hotel()) main->hotel()->SetTiers(app->shortcuts->playerHotel().GetVisualUpgrades());
    UpdateSideButtons();
    if (runRoutines && app->appRoutines)
        app->appRoutines->RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext::admExit).Forget();
}

// Links the template's field names to the members that receive them. The strings are independent
// of the C++ names, so a member can be renamed freely, but a changed string no longer matches the
// template.
void HotelViewScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelViewScreen>("HotelViewScreen")
        .Field("blackVeil", &HotelViewScreen::blackVeil)
        .Field("admBtn", &HotelViewScreen::admBtn)
        .Field("admPaneBtn", &HotelViewScreen::admPaneBtn)
        .Field("avatarPane", &HotelViewScreen::avatarPane)
        .Field("settingsBtn", &HotelViewScreen::settingsBtn)
        .Field("livesPane", &HotelViewScreen::livesPane)
        .Field("coinsPane", &HotelViewScreen::coinsPane)
        .Field("gemsPane", &HotelViewScreen::gemsPane)
        .Field("chapterProgressPane", &HotelViewScreen::chapterProgressPane)
        .Field("upgradesBtn", &HotelViewScreen::upgradesBtn)
        .Field("startLevelPane", &HotelViewScreen::startLevelPane)
        .Field("hotelsBtn", &HotelViewScreen::hotelsBtn)
        .Field("hotelsBtnAttention", &HotelViewScreen::hotelsBtnAttention)
        .Field("offScreenGroup", &HotelViewScreen::offScreenGroup)
        .Field("buildInfoTxt", &HotelViewScreen::buildInfoTxt)
        .Field("cascadeProgressBar", &HotelViewScreen::cascadeProgressBar)
        .Field("achievementBookBtn", &HotelViewScreen::achievementBookBtn)
        .Field("wardrobePromoIconBtn", &HotelViewScreen::wardrobePromoIconBtn)
        .Field("goldKittyIconBtn", &HotelViewScreen::goldKittyIconBtn)
        .Field("seasonPassIconBtn", &HotelViewScreen::seasonPassIconBtn)
        .Field("marathonIconBtnPack", &HotelViewScreen::marathonIconBtnPack)
        .Field("advReelIconBtn", &HotelViewScreen::advReelIconBtn)
        .Field("seasonPassOfferIconBtn", &HotelViewScreen::seasonPassOfferIconBtn)
        .Field("rightScreenButtonsScroll", &HotelViewScreen::rightScreenButtonsScroll)
        .Field("gameBlockerObj", &HotelViewScreen::gameBlockerObj);
}

}  // namespace View::Screen
