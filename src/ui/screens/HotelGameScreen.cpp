/*
 * Drives the interface shown during a hotel level: goal progress, guest count, hands, boosters,
 * restrictions, pause and the admin controls. Create makes the screen and at once calls Init,
 * which hands it the level and subscribes to game events, button clicks and tutorial flags; Update
 * polls the guest count alone. Input is decided in one place, UpdateInputState, from the game's
 * state and the tutorial flags. The briefing coroutine opens the level and unlocks leaving it,
 * while LoseGame and HideHighlights control a separate overlay at its end. Work that runs on after
 * a wait holds a Ref or the object's destroy token, as the screen may be gone by then.
 */
#include "ui/screens/HotelGameScreen.h"

#include <string>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialIds.h"
#include "data/tables/Boosters.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/start/Init.h"
#include "platform/async/Waits.h"
#include "platform/container/LifetimeScope.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSortOrder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "scene/views/HotelItemSprites.h"
#include "platform/gui/Gui.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/screens/hotelview/BoosterPane.h"
#include "ui/screens/hotelview/FlyIcon.h"
#include "ui/screens/level/GameTimer.h"
#include "ui/screens/level/GoalTypeIcon.h"
#include "ui/screens/level/HighlightsOverlay.h"
#include "ui/screens/level/LevelScreenPopups.h"
#include "ui/screens/level/UiTaskLevelPopup.h"

namespace View::Screen {
namespace {

using Model::GameEvents::GameEventHandler;
using namespace Model::GameEvents::Events;
using Core::AppModule::Tutorial::TutorialTriggerId;

const Core::Utils::Log& ScreenLog() {
    static const Core::Utils::Log log("HotelGameScreen");
    return log;
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void SetTooltip(const Platform::Ref<View::Components::Tooltips::SimpleTextTooltipBtn>& btn, std::string text) {
    if (auto* b = btn.Get()) b->SetText(std::move(text));
}

}  // namespace

// Init follows creation directly, because the other methods expect main and game to be set; the
// caller gets a screen that is already wired.
HotelGameScreen& HotelGameScreen::Create(Core::Main& main, Model::Game::Game& game) {
    auto& screen = Core::UI::Templates::Create<HotelGameScreen>();
    screen.Init(main, game);
    return screen;
}

HotelGameScreen::HotelGameScreen() = default;
HotelGameScreen::~HotelGameScreen() = default;

// Without an app there is no player to ask about, and the answer is no. A yes therefore also
// proves that app() is not null, which InitAdm relies on.
bool HotelGameScreen::IsAdm() const {
    const Core::App* a = app();
    return a && View::Adm::AdmPane::PlayerIsAdm(*a);
}

Core::App* HotelGameScreen::app() const { return main ? &main->app() : nullptr; }

// Both owner and level must outlive this call, as their addresses are kept. The flags are settled
// before the subscriptions that read them, and the goal is stored by InitGoal before its value
// handler can run.
void HotelGameScreen::Init(Core::Main& owner, Model::Game::Game& level) {
    main = &owner;
    game = &level;
    if (Core::App* a = app(); a && a->resolver)
        tutorFlags = a->resolver->TryResolve<Core::AppModule::Tutorial::TutorAppFlags>();
    // When the app offers no tutorial flags the screen makes its own set, so that the
    // subscriptions below and the briefing can use the pointer without a special case.
    if (!tutorFlags) tutorFlags = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();

    if (auto* timer = levelGameTimer.Get()) timer->Init(level);
    UpdateGuests();
    InitGoal();
    InitRestrictions();
    if (auto* pause = pauseBtn.Get()) subscriptions += pause->onClick.Subscribe([this]() { OnPauseClicked(); });
    InitHands();
    InitAdm();
    InitBoosters();
    if (auto* text = bottomDebugTxt.Get()) text->SetText("");

    // The right to see the tick number is checked again on each tick, so the text follows a change
    // of the player's admin state, unlike the pane built once in InitAdm.
    GameEventHandler::AddTo<GameTickEvent>(gameObject(), [this](const GameTickEvent&) {
        if (!bottomDebugTxt || !game || !IsAdm()) return;
        bottomDebugTxt->SetText(std::to_string(game->ticks()));
    });
    GameEventHandler::AddTo<GameStateChangedEvent>(gameObject(), [this](const GameStateChangedEvent&) { UpdateInputState(); });
    subscriptions += tutorFlags->disableGameInput.SubscribeChanges([this](const bool&) { UpdateInputState(); });
    subscriptions += tutorFlags->disableUiBtnInput.SubscribeChanges([this](const bool&) { UpdateInputState(); });
    // The subscriptions report changes from here on; this call applies the state that holds
    // already.
    UpdateInputState();

    // Leaving stays locked until ShowLevelBriefingStrip has run to its end.
    userCanExit = false;
    InitHighlights();
}

// Prefers the goal from cs and falls back to the level's own, then keeps a copy in goal. The
// slider, the delayed updates and the tick test work from that copy, so they agree on one type and
// one target for the whole level.
void HotelGameScreen::InitGoal() {
    goal = game->cs ? game->cs->goal() : game->levelMeta->goal();
    if (auto* icon = goalTypeIcon.Get()) {
        if (Core::App* a = app()) icon->SetGoalType(*a, goal.type);
        else icon->SetGoalType(goal.type);
    }
    if (auto* slider = goalSlider.Get()) {
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(goal.value);
    }
    if (auto* target = goalTargetTxt.Get()) {
        target->SetText(std::to_string(goal.value));
        target->gameObject().SetActive(true);
    }
    if (auto* tick = goalCheckIcon.Get()) tick->gameObject().SetActive(false);
    if (game->levelMeta) SetTooltip(goalTooltipBtn, ::TextIdFn::GetGoalTooltip(game->levelMeta->goal()));
    SetTooltip(guestCountTooltipBtn, Core::Nls::TextId::Tooltips_guestCounter.GetText());
    // The starting value appears without delay, and if it already meets the target the tick shows
    // straight away.
    ShowGoalValue(game->values.GetValue(goal.type));

    // The value is read when the change happens and carried through the delay. Two quick changes,
    // say to 4 and then 5, thus show as two steps instead of both showing 5. A coin goal with the
    // money booster uses a delay of its own.
    GameEventHandler::AddTo<GameValuesChangedEvent>(gameObject(), [this](const GameValuesChangedEvent&) {
        if (!game) return;
        const int32_t value = game->values.GetValue(goal.type);
        const bool moneyGoal = goal.type == Model::Level::GoalType::coins && game->boosters.moneyBooster();
        ShowGoalValueLater(value, moneyGoal ? goalDisplayDelayMoneyBooster : goalDisplayDelay)
            .Forget(Platform::CancelReport::ignore);
    });
}

// Waits through the level's own timer and stops when the screen's object is destroyed. The Ref is
// tested after the wait because the members may be gone by then.
Platform::Task<void> HotelGameScreen::ShowGoalValueLater(int32_t value, float delay) {
    const Platform::Ref<HotelGameScreen> self(this);
    Platform::Task<void> wait = Model::Game::GameExtensions::WaitForSecondsTask(*game, delay, gameObject().DestroyToken());
    co_await std::move(wait);
    if (self) self->ShowGoalValue(value);
}

void HotelGameScreen::ShowGoalValue(int32_t value) {
    shownGoal = value;
    if (auto* slider = goalSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(value));
    if (auto* text = goalProgressTxt.Get()) text->SetText(std::to_string(value));
    // The tick is latched by tickShown. With a target of 10, a value of 9 changes the number and
    // slider, 10 swaps the target text for the tick, and 12 changes just the number and slider
    // again. A later drop below 10 does not bring the target back.
    if (value < goal.value || tickShown) return;
    tickShown = true;
    if (auto* target = goalTargetTxt.Get()) target->gameObject().SetActive(false);
    Platform::RectTransform* tick = goalCheckIcon.Get();
    if (!tick) return;
    tick->gameObject().SetActive(true);
    // Starts at nothing in x and y, grows to tickPopScale and then settles at 1; z stays 1
    // throughout. The sequence is registered on the tick's own object, whose transform the lambdas
    // use directly.
    tick->SetLocalScale({0, 0, 1});
    const auto scaleTo = [tick](float to) {
        return Platform::TweenManager::Main().To<Platform::Vector3>(
            [tick]() { return tick->localScale(); }, [tick](Platform::Vector3 s) { tick->SetLocalScale(s); },
            Platform::Vector3{to, to, 1}, tickPopSeconds);
    };
    Core::Utils::Engine::TweenKeeper::Sequence(tick->gameObject()).Append(scaleTo(tickPopScale)).Append(scaleTo(1));
}

// Needs levelMeta to be set. The tooltips get their texts whether or not the restriction applies,
// while the icon's visibility tells the player which ones do.
void HotelGameScreen::InitRestrictions() {
    const auto& meta = *game->levelMeta;
    SetActive(noBanishIcon, meta.noBanish());
    SetActive(noTrashIcon, meta.noTrash());
    SetActive(noExpireIcon, meta.noExpire());
    using Core::Nls::TextId;
    SetTooltip(noBanishIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noBanish.GetText());
    SetTooltip(noTrashIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noTrash.GetText());
    SetTooltip(noExpireIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noExpire.GetText());
}

// Ignored unless the level is being played, so a pause cannot open a popup over a finished level
// or one that is already stopped.
void HotelGameScreen::OnPauseClicked() {
    if (!game || !game->isPlaying() || !main) return;
    auto& popups = LevelScreenPopups::Get();
    Core::UI::UITaskPtr popup = popups.gameSettings ? popups.gameSettings(*main, userCanExit) : nullptr;
    if (!popup) {
        // Without the settings popup the pause offers what it would: leaving the level.
        if (userCanExit) main->AskExitLevel();
        return;
    }
    // Disabled until the popup reports its finish, which keeps a second click from queuing another
    // settings popup.
    if (auto* button = pauseBtn.Get()) button->SetInteractable(false);
    // Subscribed before the popup is moved into the level's task below, after which the local
    // pointer no longer holds it. The callback keeps a Ref because the popup may finish when this
    // screen is already destroyed.
    Core::UI::SubscribeOnce(popup->onFinish(), [self = Platform::Ref<HotelGameScreen>(this)]() {
        if (self && self->pauseBtn) self->pauseBtn->SetInteractable(true);
    });
    game->ShowPopup(std::make_shared<UiTaskLevelPopup>(std::move(popup)));
}

// Both hands start empty, and from then on the event brings the contents of both together, so a
// change in one hand redraws the other as well.
void HotelGameScreen::InitHands() {
    UpdateHand(leftHandBtn.Get(), leftHandItemContainer.Get(), std::nullopt);
    UpdateHand(rightHandBtn.Get(), rightHandItemContainer.Get(), std::nullopt);
    GameEventHandler::AddTo<HandsUpdateEvent>(gameObject(), [this](const HandsUpdateEvent& ev) {
        UpdateHand(leftHandBtn.Get(), leftHandItemContainer.Get(), ev.leftHandItem);
        UpdateHand(rightHandBtn.Get(), rightHandItemContainer.Get(), ev.rightHandItem);
    });
    if (auto* left = leftHandBtn.Get()) subscriptions += left->onClick.Subscribe([this]() { DropHandItem(true); });
    if (auto* right = rightHandBtn.Get()) subscriptions += right->onClick.Subscribe([this]() { DropHandItem(false); });
}

// An empty hand hides its button and stops there. For a held item the button shows first and the
// picture is tried afterwards, so an item without a picture can still be dropped by clicking.
void HotelGameScreen::UpdateHand(Btn* button, Platform::RectTransform* container,
                                 std::optional<Model::Director::ItemId> item) {
    if (button) button->gameObject().SetActive(item.has_value());
    if (!item || !container || !game || !game->hotel || !game->hotel->itemSprites) return;
    try {
        game->hotel->itemSprites->MakeImagesFromSprites(*container, game->activeUpgrades,
                                                        View::Components::HotelItemSprites::LevelEntityInfo(*game),
                                                        *item, true);
    } catch (const std::exception& error) {
        // A hand holds what the hotel has no picture of: the hand shows empty.
        ScreenLog().warn(error.what());
    }
}

// The level decides whether the item may be dropped, and its answer picks the sound. The hand is
// not redrawn here; that is left to the HandsUpdateEvent handler from InitHands.
void HotelGameScreen::DropHandItem(bool left) {
    if (!game || !game->zev) return;
    const bool dropped = left ? game->zev->TryDropLeftItemIfAny() : game->zev->TryDropRightItemIfAny();
    Core::Managers::Audio::Sounds::PlayDropItemOrDisabled(dropped);
}

// The admin state is read once, so a player who gains it during the level gets no pane until the
// next screen. For others adm stays empty and the two buttons are left without subscriptions.
void HotelGameScreen::InitAdm() {
    const bool isAdm = IsAdm();
    SetActive(admPaneTop, isAdm);
    if (!isAdm) return;
    adm = std::make_unique<View::Adm::AdmPane>(*app(), *this, Platform::Vector2{400, 350});
    adm->bgColor = Platform::Color{0, 0, 0, 0.7f};
    adm->DrawEachPass([this] { DrawAdmControls(); });
    BtnText* first = admBtn1.Get();
    BtnText* second = admBtn2.Get();
    if (!first || !second) return;
    // The button callbacks hold a Ref to the level instead of this screen, and do nothing once the
    // level is gone.
    const Platform::Ref<Model::Game::Game> level = game;
    // The same two buttons serve both kinds of level: an ordinary one is won or lost, a custom one
    // is ended quickly, with true for a restart and false for a plain finish.
    if (!game->customLevel) {
        first->SetText("Win");
        second->SetText("Lose");
        subscriptions += first->onClick.Subscribe([level]() {
            if (level) level->over.SetAdmGameWin();
        });
        subscriptions += second->onClick.Subscribe([level]() {
            if (level) level->over.SetAdmGameLose();
        });
    } else {
        first->SetText("Restart");
        second->SetText("Finish");
        subscriptions += first->onClick.Subscribe([level]() {
            if (level) level->over.AdmQuickFinishLevel(true).Forget(Platform::CancelReport::ignore);
        });
        subscriptions += second->onClick.Subscribe([level]() {
            if (level) level->over.AdmQuickFinishLevel(false).Forget(Platform::CancelReport::ignore);
        });
    }
}

// Called on each drawing pass, so the controls follow the level's current state. A button's branch
// runs on the pass in which it is pressed.
void HotelGameScreen::DrawAdmControls() {
    using Platform::Gui;
    Model::Game::Game* level = game.Get();
    if (!level) return;
    Model::Game::GameValues& values = level->values;
    // The amounts are added before the win is declared, so that they are already in the values
    // when the level's result is drawn up.
    const auto addThenWin = [level](auto add) {
        add();
        level->over.SetAdmGameWin();
    };
    Gui::Text("--- Finish ---");
    if (Gui::Button("Win", 90)) level->over.SetAdmGameWin();
    Gui::SameLine();
    if (Gui::Button("Lose", 90)) level->over.SetAdmGameLose();
    // Add takes seven amounts by position. By the labels used here the second is coloured rooms,
    // the fourth likes, the fifth smiles, the sixth food and the seventh cleaner; a shifted
    // argument would compile and raise the wrong counter.
    if (Gui::Button("Win +3 likes", 130)) addThenWin([&] { values.Add(0, 0, 0, 3, 0, 0, 0); });
    Gui::SameLine();
    if (Gui::Button("Win +3 smiles", 130)) addThenWin([&] { values.Add(0, 0, 0, 0, 3, 0, 0); });
    if (Gui::Button("+3 ColoredRoom", 130)) values.Add(0, 3, 0, 0, 0, 0, 0);
    if (Gui::Button("+3 Cleaner", 130)) values.Add(0, 0, 0, 0, 0, 0, 3);
    Gui::SameLine();
    if (Gui::Button("+3 Food", 130)) values.Add(0, 0, 0, 0, 0, 3, 0);

    // Empty both when no cascade is active and when the level has no main; the two cases show the
    // same line of text.
    const auto cascade = level->main ? level->main->CascadeTarget() : std::nullopt;
    if (cascade) {
        Gui::Text("Win with current cascade targets:");
        bool first = true;
        // The same-line call comes before each button except the first, which puts the four in one
        // row below the heading.
        for (const int32_t count : {5, 10, 20, 50}) {
            if (!first) Gui::SameLine();
            first = false;
            if (Gui::Button("Win +" + std::to_string(count), 80))
                addThenWin([&] { values.AddValuesByCascadeTarget(*cascade, count); });
        }
    } else {
        Gui::Text("No active cascades");
    }

    Gui::Space(5);
    Gui::Text("--- Fails ---");
    // A fail is counted and the end of the game checked at once, so the loss goes through the
    // level's ordinary rules instead of being declared directly as by the Lose button.
    if (Gui::Button("noBanish fail", 90)) {
        values.IncrementNoBanishFails();
        level->over.CheckGameOver();
    }
    Gui::SameLine();
    if (Gui::Button("noTrash fail", 90)) {
        values.IncrementNoTrashFails();
        level->over.CheckGameOver();
    }
    Gui::SameLine();
    if (Gui::Button("noExpire fail", 90)) {
        values.IncrementNoExpireFails();
        level->over.CheckGameOver();
    }

    Gui::Space(5);
    Gui::Text("--- Command guests ---");
    // The guests are copied first: a command may end a guest and change the list.
    const auto everyGuest = [level](void (Model::Game::Guest::GuestCtl::*command)()) {
        // The copies share ownership, so a guest that its command removes from the level still
        // exists until the loop is over.
        const std::vector<std::shared_ptr<Model::Game::Guest::GuestCtl>> guests = level->guests.all;
        for (const auto& guest : guests)
            if (guest) (guest.get()->*command)();
    };
    if (Gui::Button("Checkout with smile", 150)) everyGuest(&Model::Game::Guest::GuestCtl::AdmCheckoutWithSmile);
    // Without a main the id is 0, which matches neither hotel below. The id is tested before the
    // button is drawn, so the two special commands appear just in hotels 2 and 8.
    const int32_t hotelId = level->main ? level->main->CurrentHotelId() : 0;
    if (hotelId == 2 && Gui::Button("Goto taxi stand", 150)) everyGuest(&Model::Game::Guest::GuestCtl::AdmGotoTaxiStand);
    if (hotelId == 8 && Gui::Button("Goto photo area", 150)) everyGuest(&Model::Game::Guest::GuestCtl::AdmGotoPhotoArea);
}

// Whether a booster's pane is visible is settled here once for the level; nothing in this screen
// revisits it later.
void HotelGameScreen::InitBoosters() {
    using Model::Players::PlayerItemId;
    // With a player the conditions come from the player's progress. Without one, the level number
    // is checked together with the level's hotel, or with hotel 1 if there is no main.
    const auto available = [this](PlayerItemId item) {
        Core::App* a = app();
        if (a && a->shortcuts && a->player()) return Model::GameData::Boosters::IsBoosterAvailable(item, a->shortcuts->levelCond());
        const int32_t hotelId = game->main ? game->main->CurrentHotelId() : 1;
        return Model::GameData::Boosters::IsBoosterAvailable(item, hotelId, game->levelNum);
    };
    const Platform::Ref<Model::Game::Game> level = game;
    // This helper captures locals by reference and must not be kept beyond this method. The use
    // callbacks passed to it are kept, which is why they hold their own Ref to the level.
    const auto initPane = [&](View::Components::BoosterPane* pane, PlayerItemId item, std::function<void()> use) {
        if (!pane) return;
        pane->gameObject().SetActive(available(item));
        if (main) pane->Init(*main, item);
        subscriptions += pane->onClick.Subscribe(std::move(use));
    };
    initPane(fireworksPane.Get(), PlayerItemId::confetti, [level]() {
        if (level) level->boosters.UseConfettiItem();
    });
    initPane(geniePane.Get(), PlayerItemId::superBloom, [level]() {
        if (level) level->boosters.UseSuperBloomItem();
    });
}

// Called for a change of the game's state or of either tutorial flag, and works everything out
// afresh, so the order in which those changes arrive does not matter.
void HotelGameScreen::UpdateInputState() {
    if (!game || !tutorFlags) return;
    const bool blocked = tutorFlags->disableGameInput.Value() || !game->isPlaying();
    SetActive(gameBlockerObj, blocked);
    // Blocked game input implies blocked buttons, but not the reverse. While the level plays with
    // just disableUiBtnInput set, the blocker is off and the hotel can be clicked, yet the hands
    // and the top right buttons cannot. With disableGameInput set, both are off.
    const bool buttons = !blocked && !tutorFlags->disableUiBtnInput.Value();
    if (auto* b = leftHandBtn.Get()) b->SetInteractable(buttons);
    if (auto* b = rightHandBtn.Get()) b->SetInteractable(buttons);
    if (auto* group = topRightButtons.Get()) group->SetInteractable(buttons);
}

// Runs each frame through Update, so the last shown count is remembered and the text is rewritten
// just when the number differs.
void HotelGameScreen::UpdateGuests() {
    if (!game || !guestTxt) return;
    const int32_t count = game->guests.counter;
    if (shownGuests == count) return;
    shownGuests = count;
    guestTxt->SetText(std::to_string(count));
}

void HotelGameScreen::Update() { UpdateGuests(); }

// The overlay is a separate object one step below the popups in sorting order, so it covers the
// level but not a popup. It waits inactive for a loss. If it cannot be made, the error is logged
// and highlights stays empty, which the methods using it accept as having nothing to show.
void HotelGameScreen::InitHighlights() {
    try {
        auto& overlay = Core::UI::Templates::Create<View::Components::SimpleHighlightsOverlay>(highlightsTemplate);
        overlay.Init(static_cast<int>(Platform::CanvasSortOrder::popup) - 1);
        overlay.gameObject().SetActive(false);
        highlights = &overlay;
    } catch (const std::exception& error) {
        ScreenLog().error(std::string("no highlight layer: ") + error.what());
    }
}

// To be called before ShowLevelBriefingStrip, which reads the flag to decide whether to wait for
// the fade.
void HotelGameScreen::StartCinematicFadeIn() {
    cinematic = true;
    PlayCinematicShowAnim();
}

Platform::Sequence HotelGameScreen::PlayCinematicShowAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    Platform::CanvasGroup* group = selfGroup.Get();
    if (!group) return sequence;
    // Hidden at once and not when the tween begins, so the screen does not show during the delay.
    // Without a group the caller still gets a sequence, an empty one that it can append to.
    group->alpha = 0;
    sequence.AppendInterval(cinematicFadeDelay)
        .Append(Platform::TweenManager::Main().To<float>([group]() { return group->alpha; },
                                                         [group](float a) { group->alpha = a; }, 1.0f,
                                                         cinematicFadeSeconds));
    return sequence;
}

// Plays the opening in order: optional wait for the cinematic fade, the strip, the icons, the
// introduction of new upgrades, and last the right to leave. Without a strip the later steps still
// run, so the tutorial triggers are fired either way.
Platform::Task<void> HotelGameScreen::ShowLevelBriefingStrip() {
    const Platform::Ref<HotelGameScreen> self(this);
    const Platform::CancellationToken token = gameObject().DestroyToken();
    auto& popups = LevelScreenPopups::Get();
    const bool withStrip = popups.briefingStrip && app() && game;
    // The goal's and the restrictions' icons show once the strip's copies have flown in.
    if (withStrip) View::Components::Fx::FlyIcon::HideAllTargets(gameObject());
    if (cinematic) co_await Platform::Delay(briefingCinematicDelay, token);
    if (withStrip) {
        const Platform::Ref<Model::Game::Game> level = game;
        // The strip decides when the level's resources are preloaded by calling this back; it
        // holds a Ref because the strip may outlast the level.
        Core::UI::UITaskPtr strip = popups.briefingStrip(*app(), game->levelMeta, [level]() {
            if (level) level->init.PreloadResources();
        });
        if (strip) {
            // The task for the strip's end is made before the strip starts, so an end that comes
            // at once is not missed.
            Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(strip);
            strip->StartTask();
            co_await std::move(ended);
        }
    }
    // The strip can end after the screen was destroyed, and the lines below use its object.
    if (!self) co_return;
    // Whatever flew or did not (a strip that failed, an icon without its copy).
    for (auto* icon : gameObject().GetComponentsInChildren<View::Components::Fx::FlyIcon>())
        if (icon->slotType == View::Components::Fx::FlyIcon::SlotType::target) icon->SetVisible(true);
    // Fired ahead of the wait below, so that a listener can raise
    // introducingUpgradesAnimationRunning first. If the flag is not up, the wait has nothing to
    // hold it and the opening goes on.
    TutorialTriggerEvent::Fire(TutorialTriggerId::readyToIntroduceNewUpgrades);
    // Made before the co_await: a lambda made inside the co_await expression was
    // destroyed twice here by g++ 12, freeing the flags it held.
    std::function<bool()> introducing = [flags = tutorFlags]() { return flags->introducingUpgradesAnimationRunning; };
    auto upgradesShown = Platform::WaitWhile(std::move(introducing), token);
    co_await upgradesShown;
    TutorialTriggerEvent::Fire(TutorialTriggerId::levelBriefingStripPopupClosed);
    if (!self) co_return;
    using Core::AppModule::Tutorial::LessonId;
    // In the first tutorial lesson leaving stays locked for the whole level; elsewhere the pause
    // popup offers it from now on.
    userCanExit = !(game && game->runningTutorId == LessonId::tutorialLesson_01_FirstLevel);
}

// Shows the cause of the loss in two ways: a highlight on the place concerned, and a flight of the
// icon of a broken restriction. More than one restriction may have failed, in which case their
// icons fly side by side, while the highlight picks a single cause.
void HotelGameScreen::LoseGame(const Model::Game::GameGoalsStatus& status) {
    if (game) ShowLoseHighlight(status);
    else ScreenLog().warn("Tried enable highlights with game == null! Skip.");
    using Fx = View::Components::Fx::FlyIcon;
    const std::pair<bool, const Platform::Ref<Platform::GameObject>*> restrictions[] = {
        {status.noTrashRestrictionFailed, &noTrashIcon},
        {status.noBanishRestrictionFailed, &noBanishIcon},
        {status.noExpireRestrictionFailed, &noExpireIcon}};
    for (const auto& [failed, icon] : restrictions) {
        Platform::GameObject* object = icon->Get();
        if (!failed || !object) continue;
        // An icon object can carry several slots; those marked as source take off, and the target
        // slots are where copies land. The flights are not awaited, so LoseGame returns
        // immediately.
        for (Fx* slot : object->GetComponents<Fx>())
            if (slot->slotType == Fx::SlotType::source) FlyRestrictionIcon(*slot).Forget(Platform::CancelReport::ignore);
    }
}

// Expects game to be set, as LoseGame makes sure. The first matching cause wins: broken
// restrictions come before time, and time before guests. A trash fail in the same moment as the
// timer reaching 0 therefore highlights the hands, not the timer.
void HotelGameScreen::ShowLoseHighlight(const Model::Game::GameGoalsStatus& status) {
    using View::Components::HighlightElemId;
    using View::Components::HighlightElementId;
    View::Components::SimpleHighlightsOverlay* overlay = highlights.Get();
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    // Removes what an earlier loss may have left, for instance when its hiding animation did not
    // get to the end.
    overlay->Clear();
    overlay->ShowAnim();
    if (status.noBanishRestrictionFailed || status.noExpireRestrictionFailed) {
        // A guest may have left the screen by the time the loss is shown; then the entity is
        // highlighted instead.
        const bool guestOnScreen = HighlightElementId::GetElementOnScreen(HighlightElemId::loseLevelGuest) != nullptr;
        overlay->AddElement(guestOnScreen ? HighlightElemId::loseLevelGuest : HighlightElemId::loseLevelEntity, false);
    } else if (status.noTrashRestrictionFailed) {
        overlay->AddElement(HighlightElemId::uiHands, false);
    } else if (game->time.levelTimeLeft <= 0) {
        overlay->AddElement(HighlightElemId::uiGameTimer, true);
    } else if (game->guests.counter <= 0) {
        overlay->AddElement(HighlightElemId::uiGameScreenGuestCount, true);
    } else {
        ScreenLog().info("Unhandled lose reason");
    }
}

Platform::Task<void> HotelGameScreen::FlyRestrictionIcon(View::Components::Fx::FlyIcon& icon) {
    using Fx = View::Components::Fx::FlyIcon;
    const Platform::Ref<Fx> source(&icon);
    const Platform::CancellationToken token = gameObject().DestroyToken();
    // The notice the icon flies into is queued right after the loss is shown: the
    // flight starts once the notice's place for it is up, or not at all.
    const double deadline = Platform::Time::time() + restrictionTargetWait;
    // The wait ends in one of three ways: the source is gone, its target has appeared, or the
    // deadline has passed. The deadline keeps the coroutine from waiting forever for a notice that
    // does not come.
    std::function<bool()> ready = [source, deadline] {
        return !source || source->FindTargetSlot() || Platform::Time::time() >= deadline;
    };
    auto targetUp = Platform::WaitUntil(std::move(ready), token);
    co_await targetUp;
    // The wait does not say which condition ended it, so the source and target are checked again;
    // after a timeout without a target the icon stays where it is.
    if (!source || !source->FindTargetSlot()) co_return;
    Platform::Task<void> flight = source->Fire(Fx::EffectType::flyAndShowTarget, restrictionFlySeconds, 0,
                                               Platform::Ease::inOutCubic);
    co_await std::move(flight);
}

void HotelGameScreen::HideHighlights() {
    View::Components::SimpleHighlightsOverlay* overlay = highlights.Get();
    // An overlay that is missing or already inactive is left alone, so calling this without a
    // loss, or again after the hiding has finished, has no effect.
    if (!overlay || !overlay->gameObject().activeSelf()) return;
    // The elements are cleared when the animation is over, as clearing them earlier would make
    // them vanish in the middle of the fade. The callback holds the overlay's Ref and does not
    // need this screen.
    overlay->HideAnim().OnComplete([ref = highlights]() {
        if (auto* o = ref.Get()) {
            o->Clear();
            o->gameObject().SetActive(false);
        }
    });
}

// The screen counts as running while it is enabled and the task manager has no active task, such
// as a popup. Without a main there is no manager to ask, and being enabled is enough.
bool HotelGameScreen::IsRunning() const {
    if (!isActiveAndEnabled()) return false;
    return !main || !main->taskManager().GetActive();
}

View::Components::SimpleHighlightsOverlay* HotelGameScreen::highlightsOverlay() const { return highlights.Get(); }

void HotelGameScreen::Close() { Platform::GameObject::Destroy(&gameObject()); }

// Raised whenever the screen is disabled, not just after Close, so listeners should take it as the
// screen leaving view for whatever reason.
void HotelGameScreen::OnDisable() { onFinish(); }

// The subscriptions are dropped because their callbacks capture this screen. The overlay was
// created on its own by InitHighlights, so it has to be destroyed here or it would stay behind.
void HotelGameScreen::OnDestroy() {
    subscriptions.Clear();
    if (auto* overlay = highlights.Get()) Platform::GameObject::Destroy(&overlay->gameObject());
}

// Links field names to members. A field left unbound stays an empty Ref, which the methods above
// mostly test and skip, so a reduced layout can leave out icons or panes.
void HotelGameScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelGameScreen>("HotelGameScreen")
        .Field("selfGroup", &HotelGameScreen::selfGroup)
        .Field("guestTxt", &HotelGameScreen::guestTxt)
        .Field("goalTypeIcon", &HotelGameScreen::goalTypeIcon)
        .Field("goalSlider", &HotelGameScreen::goalSlider)
        .Field("goalProgressTxt", &HotelGameScreen::goalProgressTxt)
        .Field("goalTargetTxt", &HotelGameScreen::goalTargetTxt)
        .Field("goalCheckIcon", &HotelGameScreen::goalCheckIcon)
        .Field("noBanishIcon", &HotelGameScreen::noBanishIcon)
        .Field("noTrashIcon", &HotelGameScreen::noTrashIcon)
        .Field("noExpireIcon", &HotelGameScreen::noExpireIcon)
        .Field("pauseBtn", &HotelGameScreen::pauseBtn)
        .Field("guestCountTooltipBtn", &HotelGameScreen::guestCountTooltipBtn)
        .Field("goalTooltipBtn", &HotelGameScreen::goalTooltipBtn)
        .Field("noBanishIconTooltipBtn", &HotelGameScreen::noBanishIconTooltipBtn)
        .Field("noTrashIconTooltipBtn", &HotelGameScreen::noTrashIconTooltipBtn)
        .Field("noExpireIconTooltipBtn", &HotelGameScreen::noExpireIconTooltipBtn)
        .Field("leftHandBtn", &HotelGameScreen::leftHandBtn)
        .Field("rightHandBtn", &HotelGameScreen::rightHandBtn)
        .Field("leftHandItemContainer", &HotelGameScreen::leftHandItemContainer)
        .Field("rightHandItemContainer", &HotelGameScreen::rightHandItemContainer)
        .Field("admPaneTop", &HotelGameScreen::admPaneTop)
        .Field("admBtn1", &HotelGameScreen::admBtn1)
        .Field("admBtn2", &HotelGameScreen::admBtn2)
        .Field("levelGameTimer", &HotelGameScreen::levelGameTimer)
        .Field("fireworksPane", &HotelGameScreen::fireworksPane)
        .Field("geniePane", &HotelGameScreen::geniePane)
        .Field("gameBlockerObj", &HotelGameScreen::gameBlockerObj)
        .Field("topRightButtons", &HotelGameScreen::topRightButtons)
        .Field("bottomDebugTxt", &HotelGameScreen::bottomDebugTxt);
}

}  // namespace View::Screen
