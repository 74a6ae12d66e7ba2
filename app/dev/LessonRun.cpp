#include "dev/LessonRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "common/App.h"
#include "common/LessonStartContext.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "dev/ScratchDataFolder.h"
#include "foundation/core/EnumNames.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "hotel/LessonAnswers.h"
#include "hotel/PlayerSession.h"
#include "hotel/Startup.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/headless/LevelTapScript.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "platform/http/WebRequest.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/camera/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEventSystem.h"
#include "scene/rooms/RoomObj.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/overlay/TutorialOverlay.h"

namespace Dev {
namespace {

using namespace Core::AppModule::Tutorial;
using View::Components::HighlightElemId;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlay;
using View::Components::TutorialKit::TutorialOverlayOptions;

constexpr float frameSeconds = 1.0f / 30;
constexpr int startFrames = 30 * 60;     // a minute to reach the hotel view
constexpr int stepFrames = 30 * 90;      // a step waits at most 90 s of game time
constexpr int playFrames = 30 * 60 * 4;  // the level after the hand-back

std::string Name(HighlightElemId id) {
    static const std::map<HighlightElemId, std::string> names{
        {HighlightElemId::none, "none"},
        {HighlightElemId::uiTestMissingElement, "uiTestMissingElement"},
        {HighlightElemId::characterZev, "characterZev"},
        {HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, "hotelFirstGuestOnReceptionPlaceChekIn"},
        {HighlightElemId::hotelFirstRoomPlace, "hotelFirstRoomPlace"},
        {HighlightElemId::hotelLaundryPlace, "hotelLaundryPlace"},
        {HighlightElemId::hotelCoffeeMachinePlace, "hotelCoffeeMachinePlace"},
        {HighlightElemId::hotelSecondRoomPlace, "hotelSecondRoomPlace"},
        {HighlightElemId::hotelKitchenPlace, "hotelKitchenPlace"},
        {HighlightElemId::hotelFirstGuestOnReceptionPlaceChekOut, "hotelFirstGuestOnReceptionPlaceChekOut"},
        {HighlightElemId::hotelFourthRoomPlace, "hotelFourthRoomPlace"},
        {HighlightElemId::hotelFirstThreeGuestsChekIn, "hotelFirstThreeGuestsChekIn"},
        {HighlightElemId::hotelLastRoomPlace, "hotelLastRoomPlace"},
        {HighlightElemId::hotelTaxiStand, "hotelTaxiStand"},
        {HighlightElemId::hotelBathrobe, "hotelBathrobe"},
        {HighlightElemId::hotelWoodpiles, "hotelWoodpiles"},
        {HighlightElemId::hotelFireplace, "hotelFireplace"},
        {HighlightElemId::hotelFirebox, "hotelFirebox"},
        {HighlightElemId::hotelEnterZone, "hotelEnterZone"},
        {HighlightElemId::hotelFirstFireplaceGuest, "hotelFirstFireplaceGuest"},
        {HighlightElemId::hotelCheeseStorage, "hotelCheeseStorage"},
        {HighlightElemId::hotelChickenFreezer, "hotelChickenFreezer"},
        {HighlightElemId::hotelFruitsPlace, "hotelFruitsPlace"},
        {HighlightElemId::hotelCupcakesPlace, "hotelCupcakesPlace"},
        {HighlightElemId::hotelCakesPlace, "hotelCakesPlace"},
        {HighlightElemId::hotelThirdRoomPlace, "hotelThirdRoomPlace"},
        {HighlightElemId::hotelTandoor, "hotelTandoor"},
        {HighlightElemId::hotelMasala, "hotelMasala"},
        {HighlightElemId::hotelTeaMaker, "hotelTeaMaker"},
        {HighlightElemId::hotelParking, "hotelParking"},
        {HighlightElemId::hotelShow, "hotelShow"},
        {HighlightElemId::hotelGinger, "hotelGinger"},
        {HighlightElemId::hotelRice, "hotelRice"},
        {HighlightElemId::hotelSalad, "hotelSalad"},
        {HighlightElemId::hotelSurfersRooms, "hotelSurfersRooms"},
        {HighlightElemId::hotelPanoramicRooms, "hotelPanoramicRooms"},
        {HighlightElemId::hotelRomanticRooms, "hotelRomanticRooms"},
        {HighlightElemId::hotelZevGarbageHand, "hotelZevGarbageHand"},
        {HighlightElemId::hotelGarbageDisposal, "hotelGarbageDisposal"},
        {HighlightElemId::hotelSpecialGuest, "hotelSpecialGuest"},
        {HighlightElemId::hotelBlenderPlace, "hotelBlenderPlace"},
        {HighlightElemId::hotelGrillTuna, "hotelGrillTuna"},
        {HighlightElemId::hotelTunaBasket, "hotelTunaBasket"},
        {HighlightElemId::hotelSouvenirs, "hotelSouvenirs"},
        {HighlightElemId::hotelCoconutPlace, "hotelCoconutPlace"},
        {HighlightElemId::hotelWatermelonPlace, "hotelWatermelonPlace"},
        {HighlightElemId::hotelCapsulesBubble, "hotelCapsulesBubble"},
        {HighlightElemId::hotelCapsulesBubbleBtn, "hotelCapsulesBubbleBtn"},
        {HighlightElemId::hotelCapsulesBubbleScale, "hotelCapsulesBubbleScale"},
        {HighlightElemId::hotelCapsulesBubbleTimer, "hotelCapsulesBubbleTimer"},
        {HighlightElemId::hotelLuggageBubble, "hotelLuggageBubble"},
        {HighlightElemId::hotelTomatoPlace, "hotelTomatoPlace"},
        {HighlightElemId::hotelCreamPlace, "hotelCreamPlace"},
        {HighlightElemId::hotelWafflesPlace, "hotelWafflesPlace"},
        {HighlightElemId::hotelBunsPlace, "hotelBunsPlace"},
        {HighlightElemId::hotelVioletRoom, "hotelVioletRoom"},
        {HighlightElemId::hotelBeigeRoom, "hotelBeigeRoom"},
        {HighlightElemId::hotelBlueRoom, "hotelBlueRoom"},
        {HighlightElemId::hotelMilkShakerPlace, "hotelMilkShakerPlace"},
        {HighlightElemId::hotelLuggageRack, "hotelLuggageRack"},
        {HighlightElemId::hotelKneadingMachine, "hotelKneadingMachine"},
        {HighlightElemId::hotelOven, "hotelOven"},
        {HighlightElemId::hotelAqurium, "hotelAqurium"},
        {HighlightElemId::hotelOvenStorage, "hotelOvenStorage"},
        {HighlightElemId::hotelSnackReck, "hotelSnackReck"},
        {HighlightElemId::hotelSnackStorage, "hotelSnackStorage"},
        {HighlightElemId::hotelOvenPlace, "hotelOvenPlace"},
        {HighlightElemId::hotelMustardPlace, "hotelMustardPlace"},
        {HighlightElemId::hotelWerewolfRoom, "hotelWerewolfRoom"},
        {HighlightElemId::hotelFrankRoom, "hotelFrankRoom"},
        {HighlightElemId::hotelDraculaRoom, "hotelDraculaRoom"},
        {HighlightElemId::hotelBeverageMachinePlace, "hotelBeverageMachinePlace"},
        {HighlightElemId::hotelPhotoArea, "hotelPhotoArea"},
        {HighlightElemId::hotelMarshmallowPlace, "hotelMarshmallowPlace"},
        {HighlightElemId::hotelSpecialGuestPlace, "hotelSpecialGuestPlace"},
        {HighlightElemId::uiCoinsPane, "uiCoinsPane"},
        {HighlightElemId::uiGemsPane, "uiGemsPane"},
        {HighlightElemId::uiMyHotelsBtn, "uiMyHotelsBtn"},
        {HighlightElemId::uiUpgradesBtn, "uiUpgradesBtn"},
        {HighlightElemId::uiGameScreenGoalSlider, "uiGameScreenGoalSlider"},
        {HighlightElemId::uiGameScreenGuestCount, "uiGameScreenGuestCount"},
        {HighlightElemId::uiStartLevelButton, "uiStartLevelButton"},
        {HighlightElemId::uiRightHand, "uiRightHand"},
        {HighlightElemId::uiConfettiButton, "uiConfettiButton"},
        {HighlightElemId::uiSuperBloomButton, "uiSuperBloomButton"},
        {HighlightElemId::uiGameTimer, "uiGameTimer"},
        {HighlightElemId::uiHands, "uiHands"},
        {HighlightElemId::uiAchievementBook, "uiAchievementBook"},
        {HighlightElemId::uiMarathonIconBtn, "uiMarathonIconBtn"},
        {HighlightElemId::uiAvatarPane, "uiAvatarPane"},
        {HighlightElemId::uiSeasonPassBtn, "uiSeasonPassBtn"},
        {HighlightElemId::upgradesBuyButton, "upgradesBuyButton"},
        {HighlightElemId::upgradesCloseButton, "upgradesCloseButton"},
        {HighlightElemId::upgradesSpeedUpButton, "upgradesSpeedUpButton"},
        {HighlightElemId::flyIndicatorLike, "flyIndicatorLike"},
        {HighlightElemId::giftScreenFirstGift, "giftScreenFirstGift"},
        {HighlightElemId::giftScreenSecondGift, "giftScreenSecondGift"},
        {HighlightElemId::giftScreenThirdGift, "giftScreenThirdGift"},
        {HighlightElemId::giftScreenThirdGiftTokenProgress, "giftScreenThirdGiftTokenProgress"},
        {HighlightElemId::giftScreenSecondGiftTokenProgress, "giftScreenSecondGiftTokenProgress"},
        {HighlightElemId::startLevelPopupSpeedBooster, "startLevelPopupSpeedBooster"},
        {HighlightElemId::startLevelPopupTimeBooster, "startLevelPopupTimeBooster"},
        {HighlightElemId::startLevelPopupMoneyBooster, "startLevelPopupMoneyBooster"},
        {HighlightElemId::startLevelPopupStartButton, "startLevelPopupStartButton"},
        {HighlightElemId::startLevelPopupNoBanish, "startLevelPopupNoBanish"},
        {HighlightElemId::startLevelPopupNoTrash, "startLevelPopupNoTrash"},
        {HighlightElemId::startLevelPopupNoExpire, "startLevelPopupNoExpire"},
        {HighlightElemId::myHotelsFirstHotelSlot, "myHotelsFirstHotelSlot"},
        {HighlightElemId::myHotelsLastMovedSlot, "myHotelsLastMovedSlot"},
        {HighlightElemId::loseLevelGuest, "loseLevelGuest"},
        {HighlightElemId::loseLevelEntity, "loseLevelEntity"},
        {HighlightElemId::secondChancePopupPurchaseButton, "secondChancePopupPurchaseButton"},
        {HighlightElemId::achievementBookFirstAchievement, "achievementBookFirstAchievement"},
        {HighlightElemId::achievementBookFirstAchievementCollectBtn, "achievementBookFirstAchievementCollectBtn"},
        {HighlightElemId::marathonLeagueStick, "marathonLeagueStick"},
        {HighlightElemId::wardrobeFirstSuitBtn, "wardrobeFirstSuitBtn"},
        {HighlightElemId::wardrobeBigZev, "wardrobeBigZev"},
        {HighlightElemId::wardrobeExitButton, "wardrobeExitButton"},
        {HighlightElemId::seasonPassFirstFreeReward, "seasonPassFirstFreeReward"},
        {HighlightElemId::SeasonPassFreeRewardsRoad, "SeasonPassFreeRewardsRoad"},
        {HighlightElemId::SeasonPassGoldRewardsRoad, "SeasonPassGoldRewardsRoad"},
        {HighlightElemId::SeasonPassBuyGoldenPassBtn, "SeasonPassBuyGoldenPassBtn"},
    };
    auto found = names.find(id);
    return found == names.end() ? std::to_string(static_cast<int32_t>(id)) : found->second;
}

std::string Name(View::Components::TutorialKit::Avatar avatar) {
    static const char* const names[] = {"none", "zev", "zidudi"};
    const auto i = static_cast<size_t>(avatar);
    return i < 3 ? names[i] : std::to_string(i);
}

std::string Name(View::Components::TutorialKit::AvatarPlace place) {
    static const char* const names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    const auto i = static_cast<size_t>(place);
    return i < 9 ? names[i] : std::to_string(i);
}

std::string Name(ExitRule rule) { return rule == ExitRule::tapOnElement ? "tapOnElement" : "tapOnScreen"; }

template <class E>
std::string Name(E value) {
    const std::string_view name = Core::Utils::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

std::string Message(const TutorialOverlayOptions& options) {
    if (!options.message) return "none";
    if (const auto* literal = std::get_if<std::string>(&*options.message)) return "\"" + *literal + "\"";
    return std::string(std::get<Core::Nls::TextId0>(*options.message).key);
}

// The key whose text a say cloud shows, or the text itself.
std::string SayKey(const std::string& text) {
    for (const Core::Nls::TextId* id : Core::Nls::TextId::RegistryMembers())
        if (id->key.starts_with("Tutor.") && id->GetRawText() == text) return std::string(id->key);
    return "\"" + text + "\"";
}

void Tap(Platform::Vector2 at) {
    Platform::UIEventSystem::PointerDown(0, at);
    Platform::UIEventSystem::PointerUp(0, at);
}

// The room position (0 first, -1 last) an action acts on, if it acts on a room.
std::optional<int> RoomPositionOf(TutorialActionId action) {
    using A = TutorialActionId;
    switch (action) {
        case A::activateCheckInToFirstRoom: case A::clickFirstRoom: case A::occupyFirstRoom: return 0;
        case A::activateCheckInToSecondRoom: case A::clickSecondRoom: case A::occupySecondRoom: return 1;
        case A::activateCheckInToThirdRoom: case A::clickThirdRoom: case A::occupyThirdRoom: return 2;
        case A::activateCheckInToFourthRoom: case A::clickFourthRoom: case A::occupyFourthRoom: return 3;
        case A::activateCheckInToLastRoom: case A::clickLastRoom: case A::occupyLastRoom: return -1;
        default: return std::nullopt;
    }
}

bool IsRoomElement(HighlightElemId id) {
    return id == HighlightElemId::hotelFirstRoomPlace || id == HighlightElemId::hotelSecondRoomPlace ||
           id == HighlightElemId::hotelThirdRoomPlace || id == HighlightElemId::hotelFourthRoomPlace ||
           id == HighlightElemId::hotelLastRoomPlace;
}

class Run {
public:
    explicit Run(LessonId id) : lessonId(id) {}

    LessonRunResult Play() {
        ScratchDataFolder folder("lesson", ScratchDataFolder::Place::memory);
        folder.Use();
        Platform::Screen::SetSize(1280, 720);
        HotelApp::Startup::Options options;
        options.offline = true;
        options.playerLoaded = [this](Core::App& loaded) { PutPlayerWhereTheLessonStarts(loaded); };
        options.startGame = [this](HotelApp::PlayerSession& session, Core::Main&) { app = &session.app(); };
        HotelApp::Startup startup(std::move(options));
        startup.Begin();
        // Frames until the hotel view is up (the loads between them take real time).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; !app && !startup.failure() && (i < startFrames || std::chrono::steady_clock::now() < deadline); ++i)
            Frame();
        if (!app) return Fail(startup.failure() ? *startup.failure() : "the hotel view did not come up in a minute");
        module = app->Resolve<TutorialModuleImpl>().get();
        Listen();
        PlayLesson();
        Unlisten();
        CheckTheEnd();
        for (size_t i = 0; i < steps.size(); ++i) result.dump.push_back(DumpLine(i));
        result.lastCompleted = app->player()->tutorial.lastCompletedLessonId;
        result.completed = result.failures.empty();
        AwaitRequestsInFlight();
        Platform::FrameLoop::Reset();
        return result;
    }

private:
    struct StepSeen {
        std::vector<std::string> fired;
        bool missing = false;
    };

    static void Frame() { Platform::FrameLoop::RunFrame(frameSeconds); }

    // The services' requests the run started are answered before the program ends: a
    // worker still inside the HTTP library while the program's end tears it down crashes.
    static void AwaitRequestsInFlight() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (Platform::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LessonRunResult Fail(const std::string& why) {
        result.failures.push_back(why);
        return result;
    }

    int CurrentStep() const {
        const auto& ex = module->currentExecutor();
        if (!ex || ex->lesson()->lessonId != lessonId) return -1;
        return ex->actingStep() >= 0 ? ex->actingStep() : ex->stepIndex();
    }

    void Listen() {
        actions = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialActionEvent>::Add(
            [this](const Model::GameEvents::Events::TutorialActionEvent& e) {
                const int step = CurrentStep();
                if (step < 0) return;
                seen[step].fired.push_back(Name(e.actionId));
                if (auto position = RoomPositionOf(e.actionId)) actedRooms[step] = *position;
            });
        says = Model::GameEvents::GameEvents<Model::GameEvents::Events::CharacterSayEvent>::Add(
            [this](const Model::GameEvents::Events::CharacterSayEvent& e) {
                const int step = CurrentStep();
                if (step >= 0) seen[step].fired.push_back("say " + Name(e.character) + " " + SayKey(e.message));
            });
    }
    void Unlisten() {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialActionEvent>::Remove(actions);
        Model::GameEvents::GameEvents<Model::GameEvents::Events::CharacterSayEvent>::Remove(says);
    }

    void PlayLesson() {
        const auto& lessons = module->lessons();
        const auto* entry = lessons.Find(lessonId);
        if (!entry || !entry->make) {
            result.failures.push_back("the game has no script for lesson " + Name(lessonId));
            return;
        }
        // A developer lesson has no start event: it starts as the admin panel starts it.
        if (!entry->condition) module->StartLesson(lessonId, std::make_shared<const LessonStartContext>(
                                                                 LessonStartTriggerEvent::none, std::nullopt, true));
        // The game's own road may have started it (the routine chain's metaOpened).
        if (module->currentLessonId() != lessonId) {
            const auto event = entry->condition && entry->condition->lessonStartEvent ? *entry->condition->lessonStartEvent
                                                                                       : LessonStartTriggerEvent::none;
            Model::GameEvents::Events::TutorialStartTriggerEvent::Fire(event);
        }
        if (module->currentLessonId() != lessonId) {
            result.failures.push_back("its start event did not start lesson " + Name(lessonId) +
                                      (module->isBusy() ? " (lesson " + Name(module->currentLessonId()) + " runs)" : ""));
            return;
        }
        steps = module->currentExecutor()->lesson()->stepInfos();
        int lastStep = -1, waited = 0, played = 0;
        while (module->currentLessonId() == lessonId) {
            Frame();
            if (auto* game = app->main()->game()) ended = Name(game->state());
            AnswerOverlay();
            const int step = module->currentExecutor() ? module->currentExecutor()->stepIndex() : -1;
            if (step != lastStep) {
                lastStep = step;
                waited = 0;
                if (trace) {
                    auto* game = app->main()->game();
                    std::fprintf(stderr, "frame %lld: step %d, level %s, ticks %d\n", Platform::Time::frameCount(), step + 1,
                                 game ? Name(game->state()).c_str() : "none", game ? game->ticks() : -1);
                }
            }
            const auto& flags = module->tutorAppFlags();
            const bool handedOver = !flags.disableGameInput.Value() && !TutorialOverlay::IsVisible();
            if (handedOver && app->main()->game()) {
                PlayOn(*app->main()->game());
                if (++played > playFrames) {
                    result.failures.push_back(fmt::format("watchdog: the level was not won {0} s after the hand-back at step {1}",
                                                          playFrames / 30, step + 1));
                    return;
                }
            } else if (++waited > stepFrames) {
                const auto& ex = module->currentExecutor();
                const auto trigger = ex ? ex->awaitedTrigger() : std::nullopt;
                result.failures.push_back(fmt::format("watchdog: step {0} waited {1} s for {2}", step + 1, stepFrames / 30,
                                                      trigger ? Name(*trigger) : std::string("its bubble")));
                return;
            }
        }
        for (int i = 0; i < 60; ++i) Frame();  // the level's end road
        if (app->player()->tutorial.lastCompletedLessonId != static_cast<int32_t>(lessonId) && static_cast<int32_t>(lessonId) < 10000)
            result.failures.push_back(fmt::format("the lesson ended without completing at step {0} (level {1})", lastStep + 1,
                                                  ended));
    }

    // A lesson past the first meets a player who went through its predecessor: before
    // the hotel view comes up, the lesson's own set-up puts items, progress and upgrades
    // where it expects them, and its predecessor is the last lesson completed.
    void PutPlayerWhereTheLessonStarts(Core::App& loaded) {
        const auto* entry = loaded.Resolve<TutorialModuleImpl>()->lessons().Find(lessonId);
        // A developer's player: no lesson of the first run takes the hotel view over.
        if (entry && !entry->condition) loaded.tutorialModule->setAutoStartEnabled(false);
        if (!entry || !entry->make || !entry->condition || !entry->condition->lastCompletedLessonId ||
            *entry->condition->lastCompletedLessonId == LessonId::none)
            return;
        const auto event = entry->condition->lessonStartEvent.value_or(LessonStartTriggerEvent::none);
        entry->make(std::make_shared<const LessonStartContext>(event))->AdmSetup(loaded);
        loaded.player()->tutorial.lastCompletedLessonId = static_cast<int32_t>(*entry->condition->lastCompletedLessonId);
    }

    // A bubble fully shown is answered once, as a player would. The element that is
    // never on screen shows its fallback by design.
    void AnswerOverlay() {
        auto tap = HotelApp::LessonAnswers::NextBubbleTap(answered);
        if (!tap) return;
        const bool meantMissing = tap->options->elements.size() == 1 &&
                                  tap->options->elements.front() == HighlightElemId::uiTestMissingElement;
        answered = tap->options;
        const int step = CurrentStep();
        TutorialOverlay& overlay = TutorialOverlay::instance();
        if (tap->missingElement && meantMissing) {
            if (step >= 0) seen[step].missing = true;
        } else if (tap->missingElement) {
            if (step >= 0) seen[step].missing = true;
            std::string missing;
            for (HighlightElemId id : tap->options->elements)
                if (!View::Components::TutorialKit::HighlightElementId::GetElementOnScreen(id)) missing += " " + Name(id);
            result.failures.push_back(fmt::format("step {0}: a highlighted element is not on screen:{1}", step + 1, missing));
        } else if (tap->onElement) {
            CheckRoom(step, tap->options->elements);
            Tap(HotelApp::LessonAnswers::shadeCorner);  // the shade, away from every element: nothing happens
            Frame();
            if (overlay.state() != TutorialOverlay::State::opened || overlay.currentOptions() != tap->options)
                result.failures.push_back(fmt::format("step {0}: a tap on the shade closed a pointing bubble", step + 1));
        }
        Tap(tap->at);
    }

    // The room a pointing step highlights is the one the game shows at the position
    // its action acts on.
    void CheckRoom(int step, const std::vector<HighlightElemId>& elements) {
        if (elements.empty() || !IsRoomElement(elements.front())) return;
        auto* game = app->main()->game();
        auto* mark = View::Components::TutorialKit::HighlightElementId::GetElementOnScreen(elements.front());
        if (!game || !mark) return;
        roomIdsAtStart = game->cs->roomIds();
        auto* room = mark->GetComponentInParent<World::Hotel::Rooms::RoomObj>();
        if (!room) {
            result.failures.push_back(fmt::format("step {0}: {1} marks no room", step + 1, Name(elements.front())));
            return;
        }
        pointedRoomIds[step] = room->id();
    }

    // The player's taps after the hand-back, through the level's tap handlers.
    void PlayOn(Model::Game::Game& game) {
        if (++tapClock % 6 != 0) return;
        std::vector<Model::Game::LevelTapScript::Tap> taps;
        for (auto& target : HotelApp::LessonAnswers::HandBackTargets(game)) taps.push_back({0, std::move(target)});
        if (taps.empty()) return;
        Model::Game::LevelTapScript script(std::move(taps));
        script.DeliverDue(game);
    }

    void CheckTheEnd() {
        const auto* player = app->player();
        const auto& flags = module->tutorAppFlags();
        const auto* entry = module->lessons().Find(lessonId);
        if (module->isBusy()) result.failures.push_back("the module is still busy");
        if (entry && player->tutorial.lastCompletedLessonId != static_cast<int32_t>(lessonId) &&
            static_cast<int32_t>(lessonId) < 10000)
            result.failures.push_back(fmt::format("player.tutorial was not updated (last completed {0})",
                                                  player->tutorial.lastCompletedLessonId));
        if (flags.disableGameInput.Value()) result.failures.push_back("the game input is still off");
        if (flags.disableGameTimer) result.failures.push_back("the level timer is still stopped");
        if (player->holdSync) result.failures.push_back("holdSync is still on");
        if (!Core::Utils::Engine::Interacts::IsEnabled()) result.failures.push_back("an input context is still off");
        for (const auto& [step, position] : actedRooms) {
            auto pointed = pointedRoomIds.find(step);
            if (pointed == pointedRoomIds.end()) continue;
            const auto& ids = roomIdsAtStart;
            if (ids.empty()) continue;
            const int32_t acted = position < 0 ? ids.back() : ids[static_cast<size_t>(position)];
            if (acted != pointed->second)
                result.failures.push_back(fmt::format("step {0}: the bubble points at room {1}, the action acts on room {2}",
                                                      step + 1, pointed->second, acted));
        }
    }

    std::string DumpLine(size_t i) const {
        const auto& s = steps[i];
        std::string line = fmt::format("step {0}: trigger={1}", i + 1, s.triggerId ? Name(*s.triggerId) : "-");
        if (s.triggerPredicate) line += " predicate";
        if (s.activationDelaySec) line += fmt::format(" delay={0:g}", *s.activationDelaySec);
        if (const auto& o = s.overlayOptions) {
            line += " overlay=" + Message(*o) + " avatar=" + Name(o->avatar) + " place=" + Name(o->place) +
                    " exit=" + Name(o->exitRule);
            if (o->showHandIcon) line += " hand";
            if (!o->elements.empty()) {
                line += " highlights=";
                for (size_t e = 0; e < o->elements.size(); ++e) line += (e ? "," : "") + Name(o->elements[e]);
            }
        } else {
            line += " overlay=none";
        }
        if (auto f = seen.find(static_cast<int>(i)); f != seen.end() && !f->second.fired.empty()) {
            line += " fires=";
            for (size_t a = 0; a < f->second.fired.size(); ++a) line += (a ? "; " : "") + f->second.fired[a];
        }
        return line;
    }

    LessonId lessonId;
    Core::App* app = nullptr;
    TutorialModuleImpl* module = nullptr;
    LessonRunResult result;
    std::vector<Lessons::TutorialLesson::StepInfo> steps;
    std::map<int, StepSeen> seen;
    std::map<int, int> actedRooms;
    std::map<int, int32_t> pointedRoomIds;
    std::vector<int32_t> roomIdsAtStart;
    std::shared_ptr<const TutorialOverlayOptions> answered;
    uint64_t actions = 0, says = 0;
    int tapClock = 0;
    std::string ended = "not running";
    const bool trace = std::getenv("HOTEL_LESSON_TRACE") != nullptr;
};

}  // namespace

LessonRunResult RunLesson(LessonId lessonId) { return Run(lessonId).Play(); }

}  // namespace Dev
