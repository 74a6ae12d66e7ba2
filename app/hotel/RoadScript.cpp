/*
 * Plays the hotel's interface by script: after a frame it looks at what is on screen and answers
 * it with taps, from popups and lesson bubbles to the play button and the level itself. An
 * EventRoad walks a fixed list of steps, each with a readiness test, a settling time, an optional
 * picture and an optional tap. RoadScript decides who may use the frame, in the order of lesson,
 * road before the level, view steps and play button, running level and road after the level, and
 * then writes the result line. ScriptedClicks holds the timed taps, which RoadScript has delivered
 * on the level's clock or on the win screen's. Environment variables switch the event roads and
 * the pictures on, and progress is told on stderr.
 */
#include "hotel/RoadScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/player/lives/PlayerLives.h"
#include "events/marathon/MarathonCtl.h"
#include "events/marathon/MarathonTable.h"
#include "common/TutorialModule.h"
#include "common/TutorAppFlags.h"
#include "hotel/ClickTargets.h"
#include "hotel/LessonAnswers.h"
#include "hotel/ViewSteps.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "level/runtime/game/Game.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/BasePopup.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/TestStorePopup.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/popups/cascade/CascadeMainPopup.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/popups/cascade/CascadeStartPopup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"
#include "ui/popups/goldkitty/GoldKittyIconBtn.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonIconBtn.h"
#include "ui/popups/marathon/MarathonLeaderboard.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
#include "ui/popups/marathon/MarathonQualificationPopup.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/gold/SeasonPassPurchaseDoneScreen.h"
#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/screens/hotelview/StartLevelPane.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/levelwin/LevelWinScreen.h"
#include "ui/screens/levelwin/LevelObjectiveTile.h"
#include "ui/screens/levelwin/MoneyCounter.h"

namespace HotelApp {

namespace {

// Frames a popup is shown before the script answers it (its show animation ends first).
constexpr int answerAfterFrames = 45;

// The popup found, when it is open.
template <class T>
T* OpenPopup(T* popup) {
    // Null is passed through, so the result of a failed search can be given directly. A popup that
    // is closing or not yet running counts as closed, which keeps an answered popup from being
    // answered again while it goes away.
    if (!popup || popup->IsFinishingOrFinished() || popup->state() != Core::UI::UITaskState::running) return nullptr;
    return popup;
}

template <class T>
T* OpenPopup() {
    // Only the first object found of the kind is tested: when that one is closing, no other of the
    // same kind is looked for.
    return OpenPopup(Platform::SceneManager::FindObjectOfType<T>());
}

// What SceneManager::FindObjectOfType finds of each kind, from one walk of the scene
// instead of one a kind: the script looks for its popups after every frame, and those
// walks, each casting every component, took a tenth of a level's start frames. Which
// kinds a component's own class is, is asked once a class.
template <class... Kinds>
class FirstOfKinds {
public:
    FirstOfKinds() {
        // Every shown component in the order the searches meet them: an object, then its
        // children depth first, each object's components in order.
        for (Platform::Scene* scene : Platform::SceneManager::loadedScenes())
            for (Platform::GameObject* root : scene->RootObjects())
                for (Platform::Component* component : root->GetComponentsInChildren<Platform::Component>()) {
                    // Kinds found earlier are masked off, so the first component met of each kind
                    // is kept and a later one does not replace it.
                    if (const unsigned kinds = KindsOf(*component) & ~foundKinds)
                        Take(*component, kinds, std::index_sequence_for<Kinds...>{});
                    // The walk stops early only when each kind has been met. With one kind absent
                    // it goes through the loaded scenes to the end.
                    if (foundKinds == allKinds) return;
                }
    }
    template <class T>
    T* get() const {
        // Null when the walk met none of this kind. The tuple is read by type, so the kinds in the
        // list must differ from one another and T must be one of them, or this does not compile.
        return std::get<T*>(found);
    }

private:
    // One bit for each kind, in the order of the template arguments: eight kinds give 255. The
    // shift needs fewer kinds than an unsigned has bits.
    static constexpr unsigned allKinds = (1u << sizeof...(Kinds)) - 1;

    static unsigned KindsOf(const Platform::Component& component) {
        // Static, so it is shared by the walks made with the same list of kinds and lasts for the
        // run. Keeping the answer by class works because typeid on the reference gives the
        // component's own class, not the base it is seen through.
        static std::unordered_map<std::type_index, unsigned> known;
        const std::type_index type(typeid(component));
        auto at = known.find(type);
        if (at == known.end()) {
            // The fold tests the kinds in turn with the bits 1, 2, 4 and so on: a component that
            // is both the first and the third kind gives 5, and one that is none gives 0, which is
            // remembered too.
            unsigned kinds = 0, bit = 1;
            ((kinds |= dynamic_cast<const Kinds*>(&component) ? bit : 0, bit <<= 1), ...);
            at = known.emplace(type, kinds).first;
        }
        return at->second;
    }
    // The index sequence pairs each bit with its place in the tuple. A component that answers to
    // several wanted kinds fills each of those places in one call.
    template <std::size_t... I>
    void Take(Platform::Component& component, unsigned kinds, std::index_sequence<I...>) {
        ((kinds & (1u << I) ? (std::get<I>(found) = dynamic_cast<Kinds*>(&component), foundKinds |= 1u << I) : 0), ...);
    }

    // Plain pointers into the scene, which own nothing. They hold only as long as the components
    // live, so the object is made anew for each look and not kept between frames.
    std::tuple<Kinds*...> found{};
    unsigned foundKinds = 0;
};

// What the win screen's cards show as the player reads them: "[label count coins]" each,
// the texts that are shown.
std::string WinCards(const View::Screen::LevelWin::LevelWinScreen& win) {
    // A missing or hidden text reads as empty, so the line tells what is drawn and not what the
    // objects still hold.
    const auto shownText = [](const Platform::Text* text) {
        return text && text->gameObject().activeInHierarchy() ? text->DisplayedText() : std::string();
    };
    std::string cards;
    for (const auto& ref : win.rewardTiles()) {
        const auto* tile = ref.Get();
        if (!tile) continue;
        const auto* label = tile->transform().Find("Label");
        // The label is found by the name of its child object. A tile without one still gets its
        // brackets, with the label left empty.
        cards += "[" + shownText(label ? label->GetComponent<Platform::Text>() : nullptr);
        // A hidden count is left out together with its space: a tile showing "Tips", "3" and "40"
        // gives "[Tips 3 40]", and without the count "[Tips 40]".
        if (const std::string count = shownText(tile->progressTxt.Get()); !count.empty()) cards += " " + count;
        cards += " " + shownText(tile->coinsTxt.Get()) + "]";
    }
    return cards;
}

// What the hotel view's lives pane shows: its count, or "unlimited" for its sign.
std::string LivesPaneShows() {
    // The pane is read as drawn and not from the player's lives, so the report can set the two
    // beside each other. A count that is missing or hidden is taken to mean that the unlimited
    // sign stands in its place.
    const auto* pane = Platform::SceneManager::FindObjectOfType<View::Components::LivesPane>();
    if (!pane) return "nothing";
    const auto* count = pane->countTxt.Get();
    if (!count || !count->gameObject().activeInHierarchy()) return "unlimited";
    return count->text;
}

// The word of a free life as the player reads it on a band (the play button's, the start
// popup's): quoted, or that there is none.
std::string FreeLifeWord(const Platform::GameObject* band) {
    // A null band, a hidden one and one whose "Text" child has no text component all end in the
    // same phrase, so callers may pass on whatever they have.
    const Platform::Transform* line = band && band->activeInHierarchy() ? band->transform().Find("Text") : nullptr;
    const auto* text = line ? line->GetComponent<Platform::Text>() : nullptr;
    return text ? "\"" + text->DisplayedText() + "\"" : std::string("no word of a free life");
}

// A tap on a popup's button where it is drawn, or a word on stderr that it is not there.
void TapOrSay(Platform::Window& window, const Platform::Component* button, const std::string& what) {
    // TapOn gives back an empty string for a tap it made and the reason for one it did not. A miss
    // is only reported here: AnswerPopups comes round to the same popup again after another
    // answerAfterFrames frames.
    if (const std::string why = TapOn(window, button, what); !why.empty())
        std::fprintf(stderr, "hotel: tap on %s missed: %s\n", what.c_str(), why.c_str());
}

// The hotel view's play button (the gift screen has its own), or none.
const View::Components::StartLevelPane* HotelViewPlayButton() {
    // The search goes below the hotel view's screen and not through the whole scene, which is what
    // keeps the gift screen's own pane out.
    const auto* screen = Platform::SceneManager::FindObjectOfType<View::Screen::HotelViewScreen>();
    return screen ? screen->gameObject().GetComponentInChildren<View::Components::StartLevelPane>() : nullptr;
}

// Without the shortcuts the count is 0, which the report line then shows as it is.
int32_t LivesNow(Core::App& app) { return app.shortcuts ? app.shortcuts->LivesContextNow().GetCurrentLives() : 0; }

std::string LivesText(int32_t lives) {
    // The largest int32 stands for unlimited lives, so the report does not print 2147483647.
    return lives == std::numeric_limits<int32_t>::max() ? std::string("unlimited") : std::to_string(lives);
}

// --- The live events' roads

constexpr int stepTimeoutFrames = 30 * 20;

using SeasonPassIcon = Core::AppModule::Happenings::SeasonPass::View::SeasonPassIconBtn;
using SeasonPassScreen = View::Popups::SeasonPass::SeasonPassScreen;
using GoldScreen = View::Popups::SeasonPass::SeasonPassGoldScreen;
using PurchaseDone = View::Popups::SeasonPass::SeasonPassPurchaseDoneScreen;
using KittyIcon = View::Popups::GoldKitty::GoldKittyIconBtn;
using KittyPopup = View::Popups::GoldKitty::GoldKittyBankPopup;
using GiftScreen = View::Screen::Gift::GiftScreen;
using CascadeBar = View::Popups::Cascade::CascadeProgressBar;
using CascadeMainPopup = View::Popups::Cascade::CascadeMainPopup;
using CascadeStartPopup = View::Popups::Cascade::CascadeStartPopup;
using EventStep = EventRoad::Step;

// An unset variable and an empty one both mean that the pictures or the road are not wanted. Any
// other value is taken as the folder to write into, which is made only when the first picture is
// saved.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

// The hotel view with nothing over it and no routine running.
bool HotelViewIdle(Core::Main& main) {
    // Missing appRoutines count as no routine running. The signature fits a step's readiness test,
    // so the closing steps of the roads pass this function as it is.
    Core::App& app = main.app();
    return main.hasHotelViewScreen() && !main.game() && !main.taskManager().GetActive() &&
           !(app.appRoutines && app.appRoutines->inRoutineChain());
}

// Asks only whether the object is active, where OpenPopup asks for the state of a task. That makes
// it fit for icons and bars, which are not popups.
template <class T>
T* ShownComponent() {
    T* found = Platform::SceneManager::FindObjectOfType<T>();
    return found && found->gameObject().activeInHierarchy() ? found : nullptr;
}

// Presses the button object itself, with no pointer event through the window. Steps that should
// tap where the button is drawn use a window tap with TapOn instead.
void Press(Core::Components::Basic::Btn* button) {
    if (button) button->Press();
}

// An empty picture name makes a step that taps without a screenshot. The icon is searched for
// again at the tap, because the readiness test hands on only its yes or no.
EventStep IconStep(std::string what, std::string picture) {
    return {std::move(what), [](Core::Main& main) { return HotelViewIdle(main) && ShownComponent<SeasonPassIcon>(); },
            std::move(picture),
            [] {
                if (auto* icon = ShownComponent<SeasonPassIcon>()) Press(icon->rootBtn.Get());
            },
            30};
}

// The given tap receives the open screen and is skipped when there is none. Settling takes 45
// frames unless the caller asks for another time, as the step with the gold row does with 120.
EventStep ScreenUp(std::string what, std::string picture, std::function<void(SeasonPassScreen&)> tap, int settle = 45) {
    return {std::move(what), [](Core::Main&) { return OpenPopup<SeasonPassScreen>() != nullptr; }, std::move(picture),
            [tap = std::move(tap)] {
                if (auto* screen = OpenPopup<SeasonPassScreen>()) tap(*screen);
            },
            settle};
}

// The test store's popup is shown beside the queue, not in it.
View::Popups::TestStorePopup* TestStoreUp() {
    // This is why OpenPopup does not serve here: its test for the running state belongs to the
    // queue, so being shown and not on the way out has to be enough.
    auto* store = ShownComponent<View::Popups::TestStorePopup>();
    return store && !store->IsFinishingOrFinished() ? store : nullptr;
}

// The purchase step shared by the season pass's road and the kitty's; only the name of the picture
// differs. The screen before it must have asked for the purchase, or the store does not come up
// and the step times out.
EventStep TestStoreBuys(std::string picture) {
    return {"the test store asks for the purchase, and buys", [](Core::Main&) { return TestStoreUp() != nullptr; },
            std::move(picture),
            [] {
                if (auto* store = TestStoreUp())
                    if (auto* buy = store->buyBtn.Get()) buy->OnSubmit();
            },
            30};
}

}  // namespace

// Null without HOTEL_ROAD_SEASON, which RoadScript takes as no road. SeasonAfterLevel and
// WatchIncome write into the same folder, so the picture numbers run on: 1 and 2 here, 3 for the
// win's tokens, 4 to 9 after the level.
std::unique_ptr<EventRoad> EventRoad::SeasonBeforeLevel() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_SEASON");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    steps.push_back(IconStep("the season pass icon on the hotel view, tapped", "1-hotel-view-icon.png"));
    steps.push_back(ScreenUp("the season pass screen, opened by the icon, closed", "2-season-pass-screen.png",
                             [](SeasonPassScreen& screen) { Press(screen.hideBtn.Get()); }));
    // Nothing is tapped or pictured: the step only holds the road until the hotel view has been
    // idle for 15 frames, so that the play button is not tapped over a closing screen.
    steps.push_back({"back on the hotel view", HotelViewIdle, "", {}, 15});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

// The steps follow one purchase: the pass's screen, the gold screen, the store, the done screen,
// the gift and the pass's screen again. Each waits for what the tap before it brings up, so a step
// cannot be moved or dropped alone.
std::unique_ptr<EventRoad> EventRoad::SeasonAfterLevel() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_SEASON");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    steps.push_back(IconStep("the season pass icon after the win, tapped", ""));
    steps.push_back(ScreenUp("the season pass screen after the win, its golden ticket tapped", "4-season-pass-after-win.png",
                             [](SeasonPassScreen& screen) { Press(screen.buyGoldenTicketBtn.Get()); }));
    steps.push_back({"the gold screen, its purchase tapped", [](Core::Main&) { return OpenPopup<GoldScreen>() != nullptr; },
                     "5-gold-screen.png",
                     [] {
                         if (auto* gold = OpenPopup<GoldScreen>()) Press(gold->buyBtn.Get());
                     }});
    steps.push_back(TestStoreBuys("6-test-store.png"));
    steps.push_back({"the purchase done screen, closed", [](Core::Main&) { return OpenPopup<PurchaseDone>() != nullptr; },
                     "7-purchase-done.png",
                     [] {
                         if (auto* done = OpenPopup<PurchaseDone>()) Press(done->okBtn.Get());
                     }});
    // Ready as soon as the gift screen is open. The open button is pressed only if it is shown,
    // and the road moves on either way, because the next step waits for the claim button by
    // itself.
    steps.push_back({"the golden pass's perks on the gift screen, opened", [](Core::Main&) { return OpenPopup<GiftScreen>() != nullptr; },
                     "",
                     [] {
                         if (auto* gift = OpenPopup<GiftScreen>())
                             if (auto* open = gift->tapToOpenBtn.Get(); open && open->gameObject().activeInHierarchy()) open->Press();
                     },
                     30});
    steps.push_back({"the golden pass's perks, claimed",
                     [](Core::Main&) {
                         auto* gift = OpenPopup<GiftScreen>();
                         auto* claim = gift ? gift->claimBtn.Get() : nullptr;
                         // Shown is not enough: the button must also take presses, or the claim
                         // would fall into the gift's opening and be lost while the road moved on.
                         return claim && claim->gameObject().activeInHierarchy() && claim->interactable();
                     },
                     "8-golden-pass-perks.png",
                     [] {
                         if (auto* gift = OpenPopup<GiftScreen>()) Press(gift->claimBtn.Get());
                     }});
    // The gold row opens on the screen once the ticket is held.
    steps.push_back(ScreenUp("the season pass screen with the gold row open, closed", "9-gold-row.png",
                             [](SeasonPassScreen& screen) { Press(screen.hideBtn.Get()); }, 120));
    steps.push_back({"back on the hotel view", HotelViewIdle, "", {}, 15});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

// Takes the place of a level: the constructor sets kittyOnly for this road, and the run ends once
// its last step is done.
std::unique_ptr<EventRoad> EventRoad::Kitty() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_KITTY");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    steps.push_back({"the gold kitty icon on the hotel view, tapped",
                     [](Core::Main& main) { return HotelViewIdle(main) && ShownComponent<KittyIcon>(); },
                     "1-hotel-view-kitty.png",
                     [] {
                         if (auto* icon = ShownComponent<KittyIcon>()) Press(icon->rootBtn.Get());
                     },
                     30});
    // The road counts on a kitty that is full already: nothing here fills it, and the tap goes
    // straight to the purchase.
    steps.push_back({"the full kitty, its purchase tapped", [](Core::Main&) { return OpenPopup<KittyPopup>() != nullptr; },
                     "2-kitty-full.png",
                     [] {
                         if (auto* kitty = OpenPopup<KittyPopup>()) Press(kitty->mainBtn.Get());
                     }});
    steps.push_back(TestStoreBuys("3-test-store.png"));
    // The store's dialog is drawn until it has gone.
    steps.push_back({"the kitty bought, its gems given",
                     [](Core::Main&) { return !ShownComponent<View::Popups::TestStorePopup>(); }, "4-kitty-bought.png",
                     [] {
                         if (auto* kitty = OpenPopup<KittyPopup>()) Press(kitty->closeBtn.Get());
                     },
                     30});
    steps.push_back({"back on the hotel view with the gems", HotelViewIdle, "5-hotel-view-gems.png", {}, 30});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

// The first three steps only watch animations that run by themselves, so they have no tap and
// settle for 10, 0 and 6 frames. A longer wait could let the moment pass, and the step would then
// wait for something that is over.
std::unique_ptr<EventRoad> EventRoad::Cascade() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_CASCADE");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    // The won level's count: the icons fly in, then the slider and the count rise.
    steps.push_back({"the cascade's bar on the hotel view, its target's icons flying in",
                     [](Core::Main&) {
                         auto* bar = ShownComponent<CascadeBar>();
                         auto* flights = bar ? bar->flyGroupAnimator.Get() : nullptr;
                         // Both the slider's animation and at least one flight must be under way.
                         // They have to stay so through the 10 settling frames, because AfterFrame
                         // starts the settling over whenever a test fails.
                         return bar && bar->isSliderAnimation() && flights && flights->activeTweens > 0;
                     },
                     "1-bar-icons-flying.png", {}, 10});
    steps.push_back({"the cascade's bar filling",
                     [](Core::Main&) {
                         auto* bar = ShownComponent<CascadeBar>();
                         // With no settling time the picture is taken on the first frame on which
                         // the drawn score is above 2, while the slider still moves.
                         return bar && bar->isSliderAnimation() && bar->visualScore() > 2;
                     },
                     "2-bar-filling.png", {}, 0});
    // The slot is full: its reward bounces while the bar moves on.
    steps.push_back({"the filled slot's reward bouncing",
                     [](Core::Main&) {
                         auto* bar = ShownComponent<CascadeBar>();
                         // A bar at rest looks the same before and after the filling. The step
                         // before has seen the slider move, so the order of the steps is what
                         // makes this the end of the filling.
                         return bar && !bar->isSliderAnimation();
                     },
                     "3-reward-bounce.png", {}, 6});
    steps.push_back({"the gift screen of the filled slot, opened", [](Core::Main&) { return OpenPopup<GiftScreen>() != nullptr; },
                     "4-gift-screen.png",
                     [] {
                         if (auto* gift = OpenPopup<GiftScreen>())
                             if (auto* open = gift->tapToOpenBtn.Get(); open && open->gameObject().activeInHierarchy()) open->Press();
                     },
                     30});
    steps.push_back({"the slot's reward, claimed",
                     [](Core::Main&) {
                         auto* gift = OpenPopup<GiftScreen>();
                         auto* claim = gift ? gift->claimBtn.Get() : nullptr;
                         // The same test as for the season pass's gift: a claim button that is
                         // drawn but does not take presses yet keeps the step waiting.
                         return claim && claim->gameObject().activeInHierarchy() && claim->interactable();
                     },
                     "5-reward-claimed.png",
                     [] {
                         if (auto* gift = OpenPopup<GiftScreen>()) Press(gift->claimBtn.Get());
                     }});
    steps.push_back({"the cascade's bar at the next slot, tapped",
                     [](Core::Main& main) { return HotelViewIdle(main) && ShownComponent<CascadeBar>(); },
                     "6-bar-next-slot.png",
                     [] {
                         if (auto* bar = ShownComponent<CascadeBar>()) Press(bar->mainBtn.Get());
                     },
                     30});
    steps.push_back({"the cascade's main popup, its info tapped",
                     [](Core::Main&) { return OpenPopup<CascadeMainPopup>() != nullptr; }, "7-main-popup.png",
                     [] {
                         if (auto* popup = OpenPopup<CascadeMainPopup>()) Press(popup->infoBtn.Get());
                     }});
    steps.push_back({"the cascade's start popup, closed", [](Core::Main&) { return OpenPopup<CascadeStartPopup>() != nullptr; },
                     "8-start-popup.png",
                     [] {
                         if (auto* popup = OpenPopup<CascadeStartPopup>()) Press(popup->closeBtn.Get());
                     }});
    steps.push_back({"back on the hotel view", HotelViewIdle, "", {}, 30});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

namespace {

using MarathonMainPopup = View::Popups::Marathon::MarathonMainPopup;

bool MarathonIconShown(Core::Main& main) {
    auto* icon = Platform::SceneManager::FindObjectOfType<View::Popups::Marathon::MarathonIconBtn>();
    return HotelViewIdle(main) && icon && icon->gameObject().activeInHierarchy();
}

// A pointer tap at the place where the button is drawn, while the season pass's, kitty's and
// cascade's roads press the button object directly. Nothing happens when there is no icon in the
// scene.
void TapMarathonIcon(Platform::Window& window) {
    if (auto* icon = Platform::SceneManager::FindObjectOfType<View::Popups::Marathon::MarathonIconBtn>())
        TapOn(window, icon->btn.Get(), "the marathon's button");
}

// The qualified player's way into a group: the qualification's gift taken, the done popup
// continued.
void QualifiedSteps(std::vector<EventStep>& steps) {
    using namespace View::Popups::Marathon;
    // These three steps open both roads that need a place in a group, the table's and the one
    // before a win. The empty braces leave the direct tap unset, and the pointer tap follows as
    // the step's last field.
    steps.push_back({"the qualification's gift, opened", [](Core::Main&) { return OpenPopup<GiftScreen>() != nullptr; },
                     "1-welcome-gift.png", {}, 30, [](Platform::Window& window) {
                         if (auto* gift = OpenPopup<GiftScreen>()) TapOn(window, gift->tapToOpenBtn.Get(), "the gift");
                     }});
    steps.push_back({"the qualification's gift, claimed",
                     [](Core::Main&) {
                         auto* gift = OpenPopup<GiftScreen>();
                         auto* claim = gift ? gift->claimBtn.Get() : nullptr;
                         return claim && claim->gameObject().activeInHierarchy() && claim->interactable();
                     },
                     "", {}, 45, [](Platform::Window& window) {
                         if (auto* gift = OpenPopup<GiftScreen>()) TapOn(window, gift->claimBtn.Get(), "claim");
                     }});
    steps.push_back({"the qualification done popup, continued",
                     [](Core::Main&) { return OpenPopup<MarathonQualificationDonePopup>() != nullptr; }, "2-qualified.png", {}, 45,
                     [](Platform::Window& window) {
                         if (auto* popup = OpenPopup<MarathonQualificationDonePopup>())
                             TapOn(window, popup->mainBtn.Get(), "the qualification done popup's continue");
                     }});
}

// The main popup's table once its rows are made, and the own row's places in it: where
// it is drawn and where it goes.
struct OwnRow {
    // Both places count from zero, and the printed line adds 1 to them. They differ while the row
    // still has places to walk.
    int32_t at = 0, to = 0;
    int rows = 0;
};
std::optional<OwnRow> TableShown(Core::Main& main) {
    auto* popup = OpenPopup<MarathonMainPopup>();
    auto* board = popup ? popup->leaderboard() : nullptr;
    auto* ctl = main.app().appRoutines ? main.app().appRoutines->marathonCtl() : nullptr;
    // None until the popup is open, some rows have been made and the player's own row is known.
    // Callers take none as not ready and ask again on the next frame.
    if (!board || !ctl || board->createdRowCount() == 0 || !ctl->table().myIdx()) return std::nullopt;
    return OwnRow{*ctl->table().myIdx(), ctl->table().myNewIdx(), board->layout().rowCount};
}

void CloseMainPopup(Platform::Window& window) {
    if (auto* popup = OpenPopup<MarathonMainPopup>()) TapOn(window, popup->closeBtn.Get(), "the main popup's close button");
}

}  // namespace

// Two roads under one name: HOTEL_ROAD_MARATHON leads to the qualification and
// HOTEL_ROAD_MARATHON_TABLE goes on from a qualified player. With both set only the first is
// built; with neither the result is null.
std::unique_ptr<EventRoad> EventRoad::Marathon() {
    using namespace View::Popups::Marathon;
    const auto qualifying = FolderFromEnvironment("HOTEL_ROAD_MARATHON");
    const auto table = FolderFromEnvironment("HOTEL_ROAD_MARATHON_TABLE");
    if (!qualifying && !table) return nullptr;
    std::vector<Step> steps;
    if (qualifying) {
        // The marathon's first lesson opens the qualification popup and leaves its play
        // button alone, which takes the player to the level's start.
        steps.push_back({"the qualification popup, its play tapped",
                         [](Core::Main&) { return OpenPopup<MarathonQualificationPopup>() != nullptr; }, "1-qualification-popup.png",
                         {}, 45, [](Platform::Window& window) {
                             if (auto* popup = OpenPopup<MarathonQualificationPopup>()) TapOn(window, popup->mainBtn.Get(), "play");
                         }});
        steps.push_back({"the start-level popup, closed",
                         [](Core::Main&) { return OpenPopup<View::Popups::StartLevelPopup>() != nullptr; }, "", {}, 45,
                         [](Platform::Window& window) {
                             if (auto* popup = OpenPopup<View::Popups::StartLevelPopup>())
                                 TapOn(window, popup->closeBtn.Get(), "the start-level popup's close button");
                         }});
        // The last step of the qualifying road: it has no tap, so the run ends with the marathon's
        // button on show and the level not started.
        steps.push_back({"the hotel view with the marathon's button", MarathonIconShown, "2-hotel-view-marathon-button.png", {}, 30});
        return std::make_unique<EventRoad>(*qualifying, std::move(steps));
    }
    QualifiedSteps(steps);
    steps.push_back({"the hotel view with the marathon's place, its button tapped", MarathonIconShown, "3-hotel-view-place.png",
                     {}, 30, TapMarathonIcon});
    // The group's table as the server placed the player in it; the lesson's hand on the
    // league badge.
    steps.push_back({"the main popup with the group's table, its league badge tapped",
                     [](Core::Main&) {
                         auto* popup = OpenPopup<MarathonMainPopup>();
                         auto* board = popup ? popup->leaderboard() : nullptr;
                         // At least 50 rows must be laid out and some of them made. A table of 49
                         // does not pass, and the road would stop at the timeout.
                         return board && board->layout().rowCount >= 50 && board->createdRowCount() > 0;
                     },
                     "4-main-popup-table.png", {}, 60, [](Platform::Window& window) {
                         if (auto* popup = OpenPopup<MarathonMainPopup>()) {
                             // The leaderboard is used without a test because the readiness test
                             // found it earlier in the same frame.
                             std::fprintf(stderr, "hotel: season road: a table of %d\n", popup->leaderboard()->layout().rowCount);
                             TapOn(window, popup->leagueStickBtn.Get(), "the league badge");
                         }
                     }});
    steps.push_back({"the leagues' screen, tapped away", [](Core::Main&) { return OpenPopup<MarathonAboutLeaguesScreen>() != nullptr; },
                     "5-leagues.png", {}, 120, [](Platform::Window& window) {
                         // Where it says to tap: the tiles in the middle take their own taps.
                         if (auto* screen = OpenPopup<MarathonAboutLeaguesScreen>())
                             TapOn(window, screen->tapToContinueTxt.Get(), "the screen's tap to continue");
                     }});
    // The main popup comes back under the leagues' screen, unless the lesson closed it.
    steps.push_back({"the leagues' screen gone, the main popup closed",
                     [](Core::Main& main) {
                         // Either state lets the step pass, since CloseMainPopup does nothing when
                         // the popup is not open. The leagues' screen has to be gone first in both
                         // cases.
                         return !OpenPopup<MarathonAboutLeaguesScreen>() && (OpenPopup<MarathonMainPopup>() || HotelViewIdle(main));
                     },
                     "", {}, 45, CloseMainPopup});
    steps.push_back({"back on the hotel view", HotelViewIdle, "", {}, 15});
    return std::make_unique<EventRoad>(*table, std::move(steps));
}

// The first half of a pair with MarathonAfterWin, switched on by the same variable. The level is
// played between the two, and this half ends with the main popup closed.
std::unique_ptr<EventRoad> EventRoad::MarathonBeforeWin() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_MARATHON_WIN");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    // Without the marathon's lesson the done popup's continue opens the main popup.
    QualifiedSteps(steps);
    steps.push_back({"the main popup with the own row before the level, closed",
                     [](Core::Main& main) {
                         const auto own = TableShown(main);
                         // Equal places and no animation mean that the row stands still. The popup
                         // may be followed here without a test, because TableShown gives a value
                         // only while it is open and own is tested first.
                         return own && own->at == own->to && !OpenPopup<MarathonMainPopup>()->leaderboard()->isAnimatingNow();
                     },
                     "4-table-before.png", {}, 60, [](Platform::Window& window) {
                         CloseMainPopup(window);
                     }});
    steps.push_back({"back on the hotel view before the level", HotelViewIdle, "", {}, 15});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

std::unique_ptr<EventRoad> EventRoad::MarathonAfterWin() {
    const auto folder = FolderFromEnvironment("HOTEL_ROAD_MARATHON_WIN");
    if (!folder) return nullptr;
    std::vector<Step> steps;
    // The icon counts the win's score up, then the hotel view stands idle (or the main
    // popup opens by itself for a personal goal).
    steps.push_back({"the marathon's button after the win, tapped",
                     [](Core::Main& main) { return MarathonIconShown(main) || OpenPopup<MarathonMainPopup>(); }, "5-after-win.png",
                     {}, 10, [](Platform::Window& window) {
                         // When the main popup has opened by itself the tap on the icon is left
                         // out: the icon is then under the popup, and the next step needs only the
                         // table.
                         if (!OpenPopup<MarathonMainPopup>()) TapMarathonIcon(window);
                     }});
    // The own row drawn at its old place, then walking up one swap at a time.
    auto from = std::make_shared<std::optional<OwnRow>>();
    // The shared value joins three steps: this one stores the row's starting place, the next
    // compares with it and the last one reports it. Nothing is settled, as the places may differ
    // for only a short while.
    steps.push_back({"the own row at its old place",
                     [from](Core::Main& main) {
                         const auto own = TableShown(main);
                         if (own && own->at != own->to) *from = own;
                         return own && own->at != own->to;
                     },
                     "6-walk-from.png", {}, 0});
    // A swap on (or the walk over, for a walk of one swap).
    steps.push_back({"the own row walking up",
                     [from](Core::Main& main) {
                         const auto own = TableShown(main);
                         // Any change from the stored place will do: a row stored at index 11 and
                         // now drawn at 10 has made its first swap. The walk need not be caught
                         // between two particular places.
                         return own && *from && own->at != (*from)->at;
                     },
                     "7-walk-on.png", {}, 0});
    steps.push_back({"the own row at its new place, the main popup closed",
                     [from](Core::Main& main) {
                         auto* popup = OpenPopup<MarathonMainPopup>();
                         const auto own = TableShown(main);
                         return own && own->at == own->to && popup && !popup->leaderboard()->isAnimatingNow();
                     },
                     "8-walk-done.png", {}, 15, [from](Platform::Window& window) {
                         // The stored row still holds the start and the goal of the walk, counted
                         // from zero: 11 and 8 in a table of 50 are printed as place 12 to 9 of
                         // 50.
                         if (*from)
                             std::fprintf(stderr, "hotel: season road: the own row walked from place %d to %d of %d\n",
                                          (*from)->at + 1, (*from)->to + 1, (*from)->rows);
                         CloseMainPopup(window);
                     }});
    steps.push_back({"back on the hotel view", HotelViewIdle, "", {}, 15});
    return std::make_unique<EventRoad>(*folder, std::move(steps));
}

// True means that the road is over, by its last step or by a step that did not come; failed()
// tells the two apart. At most one step is completed in a call, and further calls after the end
// change nothing.
bool EventRoad::AfterFrame(Core::Main& main, Platform::Window& window, int frame) {
    if (next >= steps.size() || failure) return true;
    Step& step = steps[next];
    // stepSince marks the frame on which the step was first looked at and bounds the wait.
    // readySince marks when its test last began to hold and measures the settling. A value of -1
    // means not set.
    if (stepSince < 0) stepSince = frame;
    if (!step.ready(main)) {
        // One failing frame starts the settling over, so settleFrames counts frames in a row. With
        // 45 to settle, a step that is ready on 100, not on 120 and ready again from 121 acts on
        // frame 166.
        readySince = -1;
        // Looked at only while the step is not ready, so it limits the wait for a screen and not
        // its settling. The limit is 600 frames: a step first looked at on frame 1000 is given up
        // on 1601.
        if (frame - stepSince > stepTimeoutFrames) {
            const auto active = main.taskManager().GetActive();
            std::fprintf(stderr, "hotel: season road: %s: did not come (%s up)\n", step.what.c_str(),
                         active ? active->Describe().c_str() : "nothing");
            // A picture of what stood there instead goes into the road's folder, next to those of
            // the steps that did come.
            std::filesystem::create_directories(folder);
            window.SaveScreenshot(folder / "did-not-come.png");
            failure = true;
            return true;
        }
        return false;
    }
    if (readySince < 0) readySince = frame;
    if (frame - readySince < step.settleFrames) return false;
    // The picture is saved before the tap, so it shows the screen the step waited for and not what
    // the tap opens.
    if (!step.picture.empty()) {
        std::filesystem::create_directories(folder);
        window.SaveScreenshot(folder / step.picture);
    }
    std::fprintf(stderr, "hotel: season road: %s%s\n", step.what.c_str(),
                 step.picture.empty() ? "" : (" (" + step.picture + ")").c_str());
    // A step may have a direct tap, a window tap or neither; both are optional and each is called
    // only when set.
    if (step.tap) step.tap();
    if (step.windowTap) step.windowTap(window);
    ++next;
    // Both marks are cleared, so the wait for the next step begins on the frame on which it is
    // first looked at.
    readySince = stepSince = -1;
    return next >= steps.size();
}

// Runs beside the popups' answers and never holds the run back. Once the third picture is taken,
// incomeSeen ends the watch for good.
void EventRoad::WatchIncome(Platform::Window& window, int frame) {
    if (incomeSeen) return;
    auto* icon = ShownComponent<SeasonPassIcon>();
    Platform::Text* text = icon ? icon->animText.Get() : nullptr;
    // The count is known by the icon's own text, which must be shown and begin with "+ ".
    // Searching backwards from position 0 tests the beginning of the text only.
    const bool counting = text && text->gameObject().activeInHierarchy() && text->text.rfind("+ ", 0) == 0;
    if (!counting) {
        // A count that breaks off is timed anew when it comes back, and its pictures are then
        // written again under the same names.
        incomeSince = -1;
        return;
    }
    if (incomeSince < 0) incomeSince = frame;
    // Three moments of the icon's count.
    const int since = frame - incomeSince;
    // Exact frames work because the method is called once a frame. 10, 30 and 50 frames give the
    // pictures 1, 2 and 3, as 10 / 20 + 1 is 1, 30 / 20 + 1 is 2 and 50 / 20 + 1 is 3.
    if (since != 10 && since != 30 && since != 50) return;
    incomeSeen = since == 50;
    const std::string picture = "3-win-tokens-" + std::to_string(since / 20 + 1) + ".png";
    std::filesystem::create_directories(folder);
    window.SaveScreenshot(folder / picture);
    std::fprintf(stderr, "hotel: season road: the win's tokens counted on the icon: %s (%s)\n", text->text.c_str(),
                 picture.c_str());
}

RoadScript::RoadScript(ScriptedClicks& clicks, int secondChances)
    : clicks(clicks), secondChancesAllowed(secondChances), views(clicks.viewSteps()),
      answerPictures(FolderFromEnvironment("HOTEL_ROAD_PICTURES")),
      lessonPictures(FolderFromEnvironment("HOTEL_ROAD_LESSON_PICTURES")) {
    // The first road whose variable is set is taken, in the order kitty, cascade, marathon,
    // marathon around a win, and the others are then not looked at. The first three make up the
    // whole run, with no level after them.
    if (auto kitty = EventRoad::Kitty()) {
        beforeLevel = std::move(kitty);
        kittyOnly = true;
        ListenForFaults();
        return;
    }
    if (auto cascade = EventRoad::Cascade()) {
        beforeLevel = std::move(cascade);
        cascadeOnly = true;
        ListenForFaults();
        return;
    }
    if (auto marathon = EventRoad::Marathon()) {
        beforeLevel = std::move(marathon);
        marathonOnly = true;
        ListenForFaults();
        return;
    }
    if (auto marathon = EventRoad::MarathonBeforeWin()) {
        // Both halves read the same variable, so they are there together. The second waits in
        // afterLevel until the level is over.
        beforeLevel = std::move(marathon);
        afterLevel = EventRoad::MarathonAfterWin();
        marathonWin = true;
        ListenForFaults();
        return;
    }
    // Without the season's variable both stay null, and the run is the level alone with nothing of
    // the live events around it.
    beforeLevel = EventRoad::SeasonBeforeLevel();
    afterLevel = EventRoad::SeasonAfterLevel();
    if (beforeLevel || afterLevel) ListenForFaults();
}

RoadScript::~RoadScript() {
    // Removed only when ListenForFaults added one, which happens just for runs with an event road.
    if (logListener >= 0) Platform::RemoveLogListener(logListener);
}

void RoadScript::ListenForFaults() {
    // The game's warnings and errors while a live event's road runs, beside its steps.
    logListener = Platform::AddLogListener([](const Platform::LogEntry& entry) {
        if (entry.level != Platform::LogLevel::info)
            std::fprintf(stderr, "hotel: season road: %s %s\n", Platform::LogLevelName(entry.level), entry.Line().c_str());
    });
}

// True means that no road holds the run back, because there was none or it has just ended. A road
// that has ended is dropped, so beforeLevel and afterLevel being set tells the other methods that
// theirs is still waiting or running. Its failure is copied to eventRoadFailed first, since the
// road is gone afterwards.
bool RoadScript::EventRoadsAfterFrame(Core::Main& main, Platform::Window& window, int frame, bool afterTheLevel) {
    std::unique_ptr<EventRoad>& road = afterTheLevel ? afterLevel : beforeLevel;
    if (!road) return true;
    if (!road->AfterFrame(main, window, frame)) return false;
    if (road->failed()) eventRoadFailed = true;
    road.reset();
    return true;
}

Core::AppLifetime::TestAppFlagsDto ScriptedClicks::QuietFlags(const std::vector<Tap>& script) {
    Core::AppLifetime::TestAppFlagsDto quiet;
    quiet.disableUpgradePopupAutoOpening = true;
    // The daily bonus may open by itself only when the script has a step that collects it;
    // otherwise it would stand in the way of the taps.
    quiet.disableDailyBonusPopupAutoOpening = !ViewSteps::CollectsDailyBonus(script);
    quiet.disableAchievementNotifications = true;
    quiet.disableAdvReelPopupAutoOpening = true;
    // A script with taps of its own is for the level's own plan: no lesson takes it over.
    quiet.tutorialAutoStart = std::all_of(script.begin(), script.end(), [](const Tap& tap) {
        return tap.target.rfind("player:", 0) == 0;
    });
    return quiet;
}

// Splits the script and keeps the order in both parts. The win taps have to come out because their
// times count from the win screen's appearance, while Deliver compares the rest with the level's
// clock and would look for "win:continue" in the level.
std::vector<float> ScriptedClicks::TakeWinTaps(std::vector<Tap>& script) {
    std::vector<float> times;
    std::vector<Tap> rest;
    for (Tap& tap : script) {
        if (tap.target == "win:continue") times.push_back(tap.time);
        else rest.push_back(std::move(tap));
    }
    script = std::move(rest);
    return times;
}

int32_t ScriptedClicks::TakeThroughLevel(std::vector<Tap>& script) {
    int32_t level = 0;
    std::vector<Tap> rest;
    for (Tap& tap : script) {
        // "player:12" gives 12. What follows the seven characters of the prefix must begin with a
        // number, or stoi throws; of several such taps the last one counts, and without one the
        // result is 0.
        if (tap.target.rfind("player:", 0) == 0) level = std::stoi(tap.target.substr(7));
        else rest.push_back(std::move(tap));
    }
    script = std::move(rest);
    return level;
}

void ScriptedClicks::DeliverOnWinScreen(const Platform::Component* continueButton, float secondsShown,
                                        Platform::Window& window) {
    // The times must rise, since the loop stops at the first tap that is not due. The small margin
    // takes up float rounding, so that a tap at 0.3 is due on the ninth frame at 30 a second.
    // Several taps may fall due in one call.
    while (nextWinTap < winTaps.size() && winTaps[nextWinTap] <= secondsShown + 1e-4f) {
        // The index moves on before the button is looked for, so a missed tap is reported once and
        // not tried again.
        const float time = winTaps[nextWinTap++];
        const auto at = InterfaceCentre(continueButton);
        if (!at) {
            std::fprintf(stderr, "hotel: win screen tap %.2f missed: continue is not shown\n", time);
            continue;
        }
        std::fprintf(stderr, "hotel: win screen tapped on continue %.2f s after it was made\n", time);
        PushTap(window, *at);
    }
}

void ScriptedClicks::Deliver(Model::Game::Game& game, Platform::Window& window) {
    // Ten ticks make a second: tick 125 is 12.5. The time stands still when the level's ticks do,
    // so a pause does not use up taps.
    const float now = float(game.ticks()) / 10.0f;
    // As with the win taps, the script must be in order of time, because a later tap placed first
    // would hold back the ones after it.
    while (next < taps.size() && taps[next].time <= now + 1e-4f) {
        const Tap& tap = taps[next++];
        // A "shot:" entry taps nothing: what follows the five characters of the prefix is the file
        // the window is saved to, at the moment its turn comes.
        if (tap.target.rfind("shot:", 0) == 0) {
            window.SaveScreenshot(tap.target.substr(5));
            continue;
        }
        const ClickPoint point = FindClickPoint(game, tap.target);
        if (!point.screen) {
            // A target that cannot be tapped now is told with its reason and passed over; the taps
            // after it keep their own times.
            std::fprintf(stderr, "hotel: click %.1f %s missed: %s\n", tap.time, tap.target.c_str(), point.why.c_str());
            continue;
        }
        PushTap(window, *point.screen);
    }
}

// Works in two halves. The branches pick at most one popup, in the order they stand, and prepare
// its answer; the end of the method decides from the frame counts whether that answer is given
// now. It is meant to be called frame after frame, since the waiting is kept in members.
void RoadScript::AnswerPopups(Core::Main& main, Platform::Window& window, int frame) {
    // One answer at a time, each after its popup has been up a while.
    const void* popup = nullptr;
    // Only filled by the branches and run at the very end, so a branch has to set popup, kind and
    // answer together. The answers capture pointers into the scene, which is fine only because
    // they are run in the same call or dropped.
    std::function<void()> answer;
    const char* kind = "";
    const FirstOfKinds<View::Popups::StartLevelPopup, View::Popups::SecondChancePopup, View::Popups::LevelLosePopup,
                       View::Screen::LevelWin::LevelWinScreen, View::Popups::NoLivesPopup, View::Popups::UpgradeReadyPopup,
                       GiftScreen, View::Screen::NextHotel::NextHotelScreen>
        shown;
    if (auto* start = OpenPopup(shown.get<View::Popups::StartLevelPopup>())) {
        popup = start;
        kind = "start-level";
        // Set as soon as the popup is seen, not when it is answered: its coming proves that the
        // tap on the play button took effect, so AfterFrame does not tap play a second time.
        playAnswered = true;
        answer = [this, start, &window] {
            // What the player reads of the life the level costs, as the popup shows it.
            const auto* title = start->titleTxt.Get();
            std::fprintf(stderr, "hotel: start-level popup \"%s\": %s\n", title ? title->DisplayedText().c_str() : "",
                         FreeLifeWord(start->freeLifeTag.Get()).c_str());
            // The level starts from this tap: its time to the first frame counts from here.
            pressed = std::chrono::steady_clock::now();
            TapOrSay(window, start->startBtn.Get(), "the start-level popup's play button");
        };
    } else if (auto* offer = OpenPopup(shown.get<View::Popups::SecondChancePopup>())) {
        popup = offer;
        kind = "second-chance";
        answer = [this, offer, &window] {
            // With one chance allowed, the first offer is bought and the second is closed with two
            // taps, which the waits at the end of the method keep at least 45 frames apart.
            if (secondChancesTaken < secondChancesAllowed && giveUpTaps == 0) {
                ++secondChancesTaken;
                std::fprintf(stderr, "hotel: second chance %d taken\n", secondChancesTaken);
                TapOrSay(window, offer->purchaseBtn.Get(), "the second chance's purchase button");
            } else {
                // The first tap shows what giving up loses, the second gives up.
                ++giveUpTaps;
                TapOrSay(window, offer->closeBtn.Get(), "the second chance's close button");
            }
        };
    } else if (auto* lost = OpenPopup(shown.get<View::Popups::LevelLosePopup>())) {
        popup = lost;
        kind = "lose";
        answer = [lost, &window] { TapOrSay(window, lost->closeBtn.Get(), "the lose popup's close button"); };
    } else if (auto* win = shown.get<View::Screen::LevelWin::LevelWinScreen>()) {
        // Counted from the first frame on which the screen is found, not from when it can be
        // continued. The scripted win taps are timed from here, 30 frames to a second.
        if (winScreenSince < 0) winScreenSince = frame;
        clicks.DeliverOnWinScreen(win->continueBtn.Get(), float(frame - winScreenSince) / 30.0f, window);
        auto* next = win->continueBtn.Get();
        // Until the screen has come in, finished its count and let its button be used, popup stays
        // null. The 45 frames before the answer therefore begin only after the count.
        if (next && next->interactable() && win->poppedIn() && !win->inBaseAnimation()) {
            popup = win;
            kind = "win";
            answer = [this, next, win, &window] {
                winContinued = true;
                const auto* counter = win->coinsCounterPane.Get();
                std::fprintf(stderr, "hotel: win screen continued after counting %d coins; its cards: %s\n",
                             counter ? counter->value : 0, WinCards(*win).c_str());
                TapOrSay(window, next, "the win screen's continue button");
            };
        }
    } else if (auto* noLives = OpenPopup(shown.get<View::Popups::NoLivesPopup>())) {
        // A life for gems, tapped as the player taps; without the button, the popup is closed.
        popup = noLives;
        kind = "no-lives";
        // This popup too is an answer to the play button, so the tap must not be taken for one
        // that started nothing.
        playAnswered = true;
        answer = [noLives, &window] {
            auto* buy = noLives->purchaseBtn.Get();
            // One lookup decides both the printed line and the act, so the two agree: a place
            // found means a tap there, none means that the popup is closed.
            const auto at = InterfaceCentre(buy);
            const auto* countdown = noLives->nextLifeTxt.Get();
            const auto* caption = buy ? buy->buttonText.Get() : nullptr;
            std::fprintf(stderr, "hotel: no lives: \"%s\", %s \"%s\"\n",
                         countdown ? countdown->DisplayedText().c_str() : "", at ? "tapped" : "closed, no",
                         caption ? caption->DisplayedText().c_str() : "");
            if (at) PushTap(window, *at);
            else noLives->HideAndClose();
        };
    } else if (auto* ready = shown.get<View::Popups::UpgradeReadyPopup>();
               ready && !ready->IsFinishingOrFinished() && clicks.throughLevel()) {
        // A player's upgrade arrived: received, then continued, each with a tap on the popup's button.
        popup = ready;
        kind = "upgrade-ready";
        answer = [ready, &window] {
            const std::string why = TapOn(window, ready->receiveBtn.Get(), "the upgrade-ready popup's button");
            std::fprintf(stderr, "hotel: tapped the upgrade-ready popup's button%s\n", why.empty() ? "" : (": " + why).c_str());
        };
    } else if (auto* gift = OpenPopup(shown.get<GiftScreen>()); gift && (clicks.throughLevel() || !main.game())) {
        // A gift opened with a tap on its button, then its rewards claimed (a lesson may begin
        // at its opening); nothing is tapped while it opens or deals its cards.
        auto* open = gift->tapToOpenBtn.Get();
        auto* claim = gift->claimBtn.Get();
        const bool canOpen = open && open->gameObject().activeInHierarchy();
        // While the gift opens or deals its cards neither button will do and popup stays null. The
        // wait then starts afresh for the claim, although it is the same screen as for the
        // opening.
        if (canOpen || (claim && claim->gameObject().activeInHierarchy() && claim->interactable())) {
            popup = gift;
            kind = "gift";
            answer = [&window, canOpen, open, claim] {
                const std::string why = canOpen ? TapOn(window, open, "the gift's open button")
                                                : TapOn(window, claim, "the gift's claim button");
                std::fprintf(stderr, "hotel: tapped the gift's %s button%s\n", canOpen ? "open" : "claim",
                             why.empty() ? "" : (": " + why).c_str());
            };
        }
    } else if (auto* next = OpenPopup(shown.get<View::Screen::NextHotel::NextHotelScreen>())) {
        // The next hotel's one way on: its go button.
        popup = next;
        kind = "next-hotel";
        answer = [next, &window] {
            const std::string why = TapOn(window, next->goBtn.Get(), "the next hotel's go button");
            std::fprintf(stderr, "hotel: tapped the next hotel's go button%s\n", why.empty() ? "" : (": " + why).c_str());
        };
    } else if (auto task = main.taskManager().GetActive(); task && !main.game()) {
        // Any other popup over the hotel view (a live event's, opened by itself) is closed.
        if (auto* other = dynamic_cast<Core::UI::Pref::BasePopup*>(task->component());
            other && !other->IsFinishingOrFinished() && other->state() == Core::UI::UITaskState::running) {
            // Only reached with no level running, so a popup that comes up inside a level and has
            // no branch of its own is left alone.
            popup = other;
            kind = "other";
            if (auto* kitty = dynamic_cast<View::Popups::GoldKitty::GoldKittyBankPopup*>(other)) {
                // Closed as the player closes it, through the input's gate.
                answer = [&window, kitty, name = task->Describe()] {
                    const std::string why = TapOn(window, kitty->closeBtn.Get(), "the kitty's close button");
                    std::fprintf(stderr, "hotel: tapped the close button of %s%s\n", name.c_str(),
                                 why.empty() ? "" : (": " + why).c_str());
                };
            } else {
                // No button is known for a popup of an unknown kind, so it is closed by its own
                // method. The name is copied beforehand, to be printed before the popup goes.
                answer = [other, name = task->Describe()] {
                    std::fprintf(stderr, "hotel: closed %s\n", name.c_str());
                    other->HideAndClose();
                };
            }
        }
    }
    // A change of popup, to none as well, starts the wait over. The old pointer is only compared
    // and never followed, so it does not matter that its popup may be gone.
    if (popup != shownPopup) {
        shownPopup = popup;
        shownSince = frame;
        // The count of close taps lasts while a popup is up, so that the second tap knows of the
        // first, and starts at zero for a later offer.
        if (!popup) giveUpTaps = 0;
    }
    // Two waits must be over: one since this popup appeared and one since the last answer of any
    // kind. A popup seen on frame 100 is answered on 145 and, if it is still up, again on 190.
    if (!popup || frame - shownSince < answerAfterFrames || frame - lastAnswer < answerAfterFrames) return;
    lastAnswer = frame;
    // The frame drawn last still shows the popup before its answer.
    PictureAnswered(window, kind);
    answer();
}

// One counter runs through all kinds, so the numbers give the order of the answers:
// "start-level-1.png", then "win-2.png". It does not move when no pictures are wanted.
void RoadScript::PictureAnswered(Platform::Window& window, const std::string& kind) {
    if (!answerPictures) return;
    const std::string picture = kind + "-" + std::to_string(++answersPictured) + ".png";
    std::filesystem::create_directories(*answerPictures);
    window.SaveScreenshot(*answerPictures / picture);
    std::fprintf(stderr, "hotel: road: %s popup pictured (%s)\n", kind.c_str(), picture.c_str());
}

// True means that the view steps have used this frame and the caller should leave it at that.
// False means that they are done or may not begin yet.
bool RoadScript::TakeViewSteps(Core::Main& main, Platform::Window& window, int frame) {
    if (views.done()) return false;
    // These conditions hold back only the first step: five frames must have passed, the hotel view
    // must be there and no popup may be up, unless that step waits for one. Once begun, the steps
    // run on whatever is on screen.
    if (!views.begun() && (frame < 5 || !main.hasHotelViewScreen() ||
                           (main.taskManager().GetActive() && !views.nextWaitsForPopup())))
        return false;
    views.AfterFrame(main, window, Platform::Time::deltaTime());
    return true;
}

bool RoadScript::ViewStepsOver(Core::Main& main, int frame) {
    const bool idle = main.hasHotelViewScreen() && !main.taskManager().GetActive();
    idleFrames = idle ? idleFrames + 1 : 0;
    // Ends the run after 31 idle frames in a row, or at frame 5400 at the latest, which is three
    // minutes at 30 frames a second. In the second case the line says that it did not come back.
    if (idleFrames <= 30 && frame < 60 * 30 * 3) return false;
    finished = true;
    // No level was played, so the flag stands for the steps here: none was missed and the hotel
    // view came back.
    wonLevel = idleFrames > 30 && views.missed() == 0;
    const auto* player = main.app().player();
    line = "hotel view steps: " + std::to_string(views.taken()) + " taken, " + std::to_string(views.missed()) +
           " missed, " + (idleFrames > 30 ? "back in the hotel view" : "not back in the hotel view") + " with " +
           std::to_string(player ? player->items.GetAmount(Model::Players::PlayerItemId::gem) : 0) + " gems";
    return true;
}

// True means that the lesson has this frame and AfterFrame must do nothing more; false lets the
// rest of the script act. The cases are tried in order and the first that fits takes the frame: a
// bubble, an upgrade, an awaited gift, the screens after the level and at last the level itself.
bool RoadScript::AnswerLesson(Core::Main& main, Platform::Window& window, int frame) {
    Core::App& app = main.app();
    auto* tutorial = app.tutorialModule.get();
    if (!tutorial || !tutorial->isBusy()) return false;
    // Back on the hotel view past the player's last level: a lesson that begins there is the
    // next level's (the achievement book's after level 10), not the run's.
    if (clicks.throughLevel() && inLevel && !main.game() && app.player() &&
        app.player()->progress.hotels.Get(hotelId).level > clicks.throughLevel())
        return false;
    using Kind = Platform::WindowPointerEvent::Kind;
    // A whole click in one frame: the pointer is moved to the place, pressed and released there.
    const auto press = [&window](Platform::Vector2 at) {
        window.PushPointer({Kind::move, at, 0, 0});
        window.PushPointer({Kind::down, at, 0, 0});
        window.PushPointer({Kind::up, at, 0, 0});
    };
    // A lesson that runs its own level: the road is in it from its first frame.
    if (!started && main.game()) {
        // The same notes that AfterFrame takes at the tap on play, so that the result line can be
        // written for this level too. Without them AfterFrame would look for a play button once
        // the lesson let go.
        auto* player = app.player();
        hotelId = player->progress.hotels.currentHotelId;
        levelNum = player->progress.hotels.GetCurrentPlayerHotel().level;
        livesBefore = LivesNow(app);
        started = true;
        startFrame = frame;
        pressed = std::chrono::steady_clock::now();
    }
    // Set here as well because AfterFrame returns before its own line for it while a lesson is
    // busy, and a level counts as over only after inLevel was set.
    if (auto* game = main.game(); game && game->isPlaying()) inLevel = true;
    if (auto tap = LessonAnswers::NextBubbleTap(answeredBubble)) {
        // A beat after it is fully shown, as a player reads it.
        if (bubbleSince < 0) bubbleSince = frame;
        // Returns true while it waits, so that nothing else is tapped under the bubble. Shown from
        // frame 200, it is answered on 215.
        if (frame - bubbleSince < 15) return true;
        bubbleSince = -1;
        // Handed back to NextBubbleTap on the next frames, which then leaves out this bubble.
        // Without it the same bubble would be tapped over and over while it goes away.
        answeredBubble = tap->options;
        ++bubblesAnswered;
        if (lessonPictures) {
            // Named by the lesson and its step (from 1) the bubble belongs to.
            auto* module = dynamic_cast<Core::AppModule::Tutorial::TutorialModuleImpl*>(tutorial);
            const auto& running = module ? module->currentExecutor() : nullptr;
            // When no running lesson can be asked, the count of answered bubbles stands in for the
            // step and 0 for the lesson, so the pictures still get different names.
            const int step = running ? running->stepIndex() + 1 : bubblesAnswered;
            const int lesson = running ? static_cast<int>(running->lesson()->lessonId) : 0;
            std::filesystem::create_directories(*lessonPictures);
            window.SaveScreenshot((*lessonPictures / fmt::format("lesson-{0}-step-{1}.png", lesson, step)).string());
        }
        if (tap->missingElement) std::fprintf(stderr, "hotel: lesson bubble %d: its element is not on screen\n", bubblesAnswered);
        press(tap->at);
        return true;
    }
    // An upgrade that arrives while the lesson waits for it to be put in (the delivery's
    // lesson): its popup received and continued with taps, as the player taps them.
    if (auto* ready = Platform::SceneManager::FindObjectOfType<View::Popups::UpgradeReadyPopup>();
        clicks.throughLevel() && ready && !ready->IsFinishingOrFinished()) {
        // The frame mark is shared by the bubble, this popup and the gift below. Each sets it back
        // to -1 when it acts, so the next one starts its own wait.
        if (bubbleSince < 0) bubbleSince = frame;
        if (frame - bubbleSince < answerAfterFrames) return true;
        bubbleSince = -1;
        PictureAnswered(window, "upgrade-ready");
        const std::string why = TapOn(window, ready->receiveBtn.Get(), "the upgrade-ready popup's button");
        std::fprintf(stderr, "hotel: tapped the upgrade-ready popup's button in a lesson%s\n", why.empty() ? "" : (": " + why).c_str());
        return true;
    }
    // A gift screen the lesson waits on to be claimed (the gift lessons of hotel 1 end as
    // it is): its claim button tapped as the player taps it.
    if (auto* module = dynamic_cast<Core::AppModule::Tutorial::TutorialModuleImpl*>(tutorial)) {
        const auto& running = module->currentExecutor();
        auto* gift = OpenPopup<GiftScreen>();
        // Only for runs without a last level to play through to: with one, the gift is left to
        // AnswerPopups further down, which opens it as well as claims it.
        if (gift && running && !clicks.throughLevel() &&
            running->awaitedTrigger() == Core::AppModule::Tutorial::TutorialTriggerId::giftCollected) {
            if (bubbleSince < 0) bubbleSince = frame;
            if (frame - bubbleSince < answerAfterFrames) return true;
            bubbleSince = -1;
            PictureAnswered(window, "gift");
            const std::string why = TapOn(window, gift->claimBtn.Get(), "the gift's claim button");
            std::fprintf(stderr, "hotel: tapped the gift's claim button in a lesson%s\n", why.empty() ? "" : (": " + why).c_str());
            return true;
        }
    }
    // Handed over: the player's taps on the level.
    auto* game = main.game();
    // A lesson that goes on past the level's win waits for its win screen to be closed (the
    // new kitchen's, begun at level 8's win; the sandwiches', over level 9), a gift's lesson
    // for the gift to be claimed (the boosters' first gifts): the player answers them as he
    // answers them without a lesson, once the lesson's shade is gone.
    if (clicks.throughLevel() && ((game && !game->isPlaying()) || (!game && OpenPopup<GiftScreen>()))) {
        // Under the shade the tap would go to the lesson and not to the popup, so the answer
        // waits. The frame is used up in either case.
        if (!View::Components::TutorialKit::TutorialOverlay::IsVisible()) AnswerPopups(main, window, frame);
        return true;
    }
    // A lesson of the hotel view waits for a tap on a screen: the live event's road taps it.
    if (!game && beforeLevel) return false;
    // The level is tapped only while the lesson lets input through to it. A player run uses the
    // full taps, orders included; otherwise only the hand-back targets are tapped, on every sixth
    // frame.
    if (game && game->isPlaying() && !tutorial->tutorAppFlags().disableGameInput.Value() && clicks.throughLevel()) {
        PlayerTapsOn(*game, window, frame);
    } else if (game && game->isPlaying() && !tutorial->tutorAppFlags().disableGameInput.Value() && frame % 6 == 0) {
        for (const std::string& target : LessonAnswers::HandBackTargets(*game)) {
            const ClickPoint point = FindClickPoint(*game, target);
            if (point.screen) press(*point.screen);
        }
    }
    return true;
}

// Called once after each frame, and true when the run is over and line says how it went. Whatever
// takes the frame returns at once, so the order of the blocks is the order of who goes first.
// started, inLevel, levelShown and levelOver mark how far the level has come, and NextLevel sets
// them back.
bool RoadScript::AfterFrame(Core::Main& main, Platform::Window& window, int frame) {
    Core::App& app = main.app();
    auto* player = app.player();
    if (!player) return false;
    // The view steps go on over the level of a lesson they started (a developer lesson's
    // test pane is looked at there).
    if (!started && views.begun() && main.game() && TakeViewSteps(main, window, frame)) return false;
    if (AnswerLesson(main, window, frame)) return false;
    if (beforeLevel) {
        // The live events' screens first; the chain's own popups are closed until the first tap.
        // The marathon's popups are its road's own from the start.
        if (!beforeLevel->driving() && !marathonOnly && !marathonWin) AnswerPopups(main, window, frame);
        if (!EventRoadsAfterFrame(main, window, frame, false)) return false;
        // The kitty's, cascade's and marathon's own roads end the run here without a level. So
        // does any road before the level that failed, while a season or marathon win road that
        // went well goes on to the play button.
        if (kittyOnly || cascadeOnly || marathonOnly || eventRoadFailed) {
            finished = true;
            line = std::string(kittyOnly      ? "the gold kitty's road"
                               : cascadeOnly  ? "the cascade's road"
                               : marathonOnly ? "the marathon's road"
                                              : "the season pass's road") +
                   (eventRoadFailed ? " stopped: a screen did not come" : " done");
            return true;
        }
    }
    if (!started) {
        if (TakeViewSteps(main, window, frame)) return false;
        // A script with view steps but neither taps for a level nor a player run has nothing left
        // to do once they are through, so it ends in the hotel view instead of tapping play.
        if (views.any() && !clicks.hasLevelTaps() && !clicks.throughLevel()) return ViewStepsOver(main, frame);
        AnswerPopups(main, window, frame);
        // Tested after AnswerPopups, since an open popup is the very thing that keeps the play
        // button from being tapped and has to be answered first.
        if (frame < 5 || !main.hasHotelViewScreen() || main.taskManager().GetActive()) return false;
        // A player's play button takes taps once the routines after the start or the level are over.
        if (clicks.throughLevel() && app.appRoutines && app.appRoutines->inRoutineChain()) return false;
        // The play button tapped where it is drawn; one not shown is looked for again a second later.
        if (frame - playTapMissedAt < 30) return false;
        const auto* play = HotelViewPlayButton();
        if (const std::string why = TapOn(window, play ? play->mainBtn.Get() : nullptr, "the play button"); !why.empty()) {
            std::fprintf(stderr, "hotel: tap on the play button missed: %s\n", why.c_str());
            playTapMissedAt = frame;
            return false;
        }
        // Noted at the tap, before the level can change any of them: the report later compares the
        // hotel's level and the lives with these.
        hotelId = player->progress.hotels.currentHotelId;
        levelNum = player->progress.hotels.GetCurrentPlayerHotel().level;
        livesBefore = LivesNow(app);
        started = true;
        startFrame = frame;
        // Both restart the watch further down for a tap that started nothing.
        playAnswered = false;
        unansweredPlayFrames = 0;
        std::fprintf(stderr, "hotel: the play button for level %d: %s\n", play->shownLevel(),
                     FreeLifeWord(play->freeLifeTag.Get()).c_str());
        // A start-level popup sets this again when its own play button is tapped, so the time to
        // the first frame counts from the later tap.
        pressed = std::chrono::steady_clock::now();
        return false;
    }
    if (clicks.throughLevel() && !inLevel && !main.game() && !playAnswered) {
        // A tap on play that started nothing (a popup that opened in the same frame took it):
        // tapped again once the hotel view has stood idle a second, as a player taps again.
        const bool idle = main.hasHotelViewScreen() && !main.taskManager().GetActive() &&
                          !(app.appRoutines && app.appRoutines->inRoutineChain());
        unansweredPlayFrames = idle ? unansweredPlayFrames + 1 : 0;
        if (unansweredPlayFrames > 30) {
            std::fprintf(stderr, "hotel: the tap on the play button started nothing: tapped again\n");
            // Taking back this one mark is enough: the next frame goes through the block above
            // again and reads the hotel, level and lives anew.
            started = false;
            return false;
        }
    }
    if (!levelShown && main.game() && main.hotelGameScreen()) {
        // The frame after the one that made the level and its screen: the level's first drawn.
        levelShown = true;
        const auto took = std::chrono::steady_clock::now() - pressed;
        std::fprintf(stderr, "hotel: play to the level's first frame: %lld ms\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
    if (Model::Game::Game* game = main.game(); game && game->isPlaying()) {
        inLevel = true;
        // The taps written in the script come first, then those a player would make. In a lesson
        // AnswerLesson returned earlier, so neither is given here.
        clicks.Deliver(*game, window);
        if (clicks.throughLevel()) PlayerTapsOn(*game, window, frame);
    }
    // Reached only when a road follows the level: without one the run has ended, or moved on to
    // its next level, in the call that set levelOver.
    if (levelOver) {
        // The level's line is kept; the season pass's screens after it.
        if (afterLevel && !afterLevel->driving()) AnswerPopups(main, window, frame);
        if (!EventRoadsAfterFrame(main, window, frame, true)) return false;
        if (eventRoadFailed)
            line += marathonWin ? "; the marathon's road stopped: a screen did not come"
                                : "; the season pass's road stopped: a screen did not come";
        finished = true;
        return true;
    }
    // The tokens are counted before the hotel view has been idle long enough for the level to be
    // over, so the watch has to run here and not in the road's own turn.
    if (afterLevel && inLevel) afterLevel->WatchIncome(window, frame);
    AnswerPopups(main, window, frame);
    // Back in the hotel view, nothing queued and the routines after the level done, for a second.
    const bool idle = inLevel && !main.game() && main.hasHotelViewScreen() && !main.taskManager().GetActive() &&
                      !(app.appRoutines && app.appRoutines->inRoutineChain());
    // Frames in a row: one with a popup or a routine sets the count to zero, so a gap between two
    // popups is not taken for the end. More than 30 are needed.
    idleFrames = idle ? idleFrames + 1 : 0;
    const bool back = idleFrames > 30;
    // Six minutes: a lesson may chain into the next level (lesson 20 into lesson 30's level 2).
    if (back || frame - startFrame > 60 * 30 * 6) {
        // Read from the hotel in which the level was started, and not from the current one, which
        // may have changed by the time the run is back.
        const int32_t now = player->progress.hotels.Get(hotelId).level;
        levelOver = true;
        // The win is read from the player's progress and not from the win screen: started at level
        // 4, a 5 now is a win and a 4 a loss. When the time ran out it is neither, and the line
        // says "not over".
        wonLevel = back && now > levelNum;
        const int32_t lives = LivesNow(app);
        line = "hotel " + std::to_string(hotelId) + " level " + std::to_string(levelNum) + ": " +
               (wonLevel ? "won" : back ? "lost" : "not over") + ", back in the hotel view with " +
               std::to_string(app.shortcuts ? app.shortcuts->hotelCoinAmount() : 0) + " coins, level " +
               std::to_string(now) + " on the play button, " + LivesText(lives) + " lives (" +
               LivesText(livesBefore) + " before), " + std::to_string(secondChancesTaken) +
               " second chances taken; the lives pane shows " + LivesPaneShows();
        if (clicks.throughLevel()) {
            line += std::string("; ") + (winContinued ? "its win screen continued" : "no win screen continued");
            std::string unmakeable;
            for (; unmakeableNoted < playerTaps.unmakeable().size(); ++unmakeableNoted)
                unmakeable += (unmakeable.empty() ? "" : ", ") + playerTaps.unmakeable()[unmakeableNoted];
            line += "; orders no station makes: " + (unmakeable.empty() ? std::string("none") : unmakeable);
            if (NextLevel(main)) return false;
        }
        // Back in the hotel view with a road still to come, the run goes on and the levelOver
        // block takes over on the next frame. If the time ran out instead, the run ends without
        // that road.
        if (afterLevel && back) return false;
        finished = true;
        return true;
    }
    return false;
}

void RoadScript::PlayerTapsOn(Model::Game::Game& game, Platform::Window& window, int frame) {
    // Each target is turned into a screen point only at its tap, and the taps keep the order of
    // the list: the stations of a dish come before the room it is brought to.
    for (const std::string& target : playerTaps.Targets(game, frame)) {
        const ClickPoint point = FindClickPoint(game, target);
        if (point.screen) PushTap(window, *point.screen);
        else std::fprintf(stderr, "hotel: player's tap on %s missed: %s\n", target.c_str(), point.why.c_str());
    }
}

// True sends the road round again for another level, false lets AfterFrame end the run. It must be
// called after line is complete, because it prints and collects it.
bool RoadScript::NextLevel(Core::Main& main) {
    std::fprintf(stderr, "hotel: player: %s\n", line.c_str());
    // The lines of the levels are gathered one under another, and line is then set to all of them,
    // so the final report is whole whichever level turns out to be the last.
    lines += (lines.empty() ? "" : "\n") + line;
    line = lines;
    const auto* player = main.app().player();
    const int32_t now = player ? player->progress.hotels.Get(hotelId).level : 0;
    // The run stops at a level that was not won or once the last wanted one is behind: asked to
    // play through level 5, it goes on while the next level is 5 and stops when it is 6.
    if (!wonLevel || now > clicks.throughLevel()) return false;
    // The road again, from the hotel view's play button.
    levelOver = started = inLevel = levelShown = winContinued = false;
    // What is left over from the last level would mislead the next one: an old winScreenSince, for
    // one, would make the win taps due at once. The hotel, the level number, the lives and the
    // start frame need no reset, as the next tap on play sets them.
    idleFrames = 0;
    winScreenSince = shownSince = -1;
    shownPopup = nullptr;
    secondChancesTaken = giveUpTaps = 0;
    return true;
}

}  // namespace HotelApp
