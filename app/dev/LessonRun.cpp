#include "dev/LessonRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "common/App.h"
#include "common/LessonStartContext.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "common/Reward.h"
#include "common/StartLevelCause.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "dev/LessonCompletion.h"
#include "dev/LessonLiveEvents.h"
#include "dev/HandBackPlay.h"
#include "dev/LessonCompletion.h"
#include "dev/ScratchDataFolder.h"
#include "foundation/core/EnumNames.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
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
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/Level.h"
#include "platform/http/WebRequest.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/camera/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEventSystem.h"
#include "scene/hotels/HotelObj.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlow.h"
#include "scene/rooms/RoomObj.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/lessons/TutorialLesson.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/popups/marathon/MarathonQualificationPopup.h"
#include "ui/screens/levelwin/LevelWinScreen.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/gift/GiftScreenTask.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"
#include "ui/framework/tabs/TabView.h"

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
constexpr int adminWinFrames = 30 * 20;  // a level played on by the taps before its admin win
constexpr int firstHotelAdminWinFrames = 30 * 30;  // the first hotel's, whose orders the taps mostly serve
constexpr int missingWaitFrames = 30 * 5;  // a bubble's missing element is waited for while it is read
constexpr int32_t developerLevel = 12;  // a developer lesson meets hotel 1 here: my hotels shown, no lesson of its own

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

bool OnScreen(Platform::Vector2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(Platform::Screen::width()) &&
           at.y < static_cast<float>(Platform::Screen::height());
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
           id == HighlightElemId::hotelLastRoomPlace ||
           // the room kinds of hotels 7 and 8, each bound to one room
           id == HighlightElemId::hotelVioletRoom || id == HighlightElemId::hotelBeigeRoom ||
           id == HighlightElemId::hotelBlueRoom || id == HighlightElemId::hotelWerewolfRoom ||
           id == HighlightElemId::hotelFrankRoom || id == HighlightElemId::hotelDraculaRoom;
}

// The booster the second card of a gift lesson's screen brings.
Model::Players::PlayerItemId GiftBooster(LessonId id) {
    using Model::Players::PlayerItemId;
    switch (id) {
        case LessonId::tutorialLesson_10_01_ConfettiCollect: return PlayerItemId::confetti;
        case LessonId::tutorialLesson_14_01_SuperBloomCollect: return PlayerItemId::superBloom;
        case LessonId::tutorialLesson_16_TimeBoosterReward: return PlayerItemId::timeBooster;
        default: return PlayerItemId::speedBooster;
    }
}

// The cards of a gift lesson's screen: coins and a booster; the money booster's lesson
// points at a third card, the tokens' lesson at a second card of booster tokens.
std::vector<Model::Rewards::Reward> GiftRewards(LessonId id) {
    using Model::Players::PlayerItemId;
    using Model::Rewards::Reward;
    if (id == LessonId::tutorialLesson_23_01_DoubleIncomeBoosterCollect)
        return {Reward(PlayerItemId::coin1, 50), Reward(PlayerItemId::speedBooster, 1), Reward(PlayerItemId::moneyBooster, 1)};
    if (id == LessonId::tutorialLesson_25_Tokens)
        return {Reward(PlayerItemId::coin1, 50), Reward(PlayerItemId::moneyBoosterToken, 3)};
    return {Reward(PlayerItemId::coin1, 50), Reward(GiftBooster(id), 1)};
}

LessonPictures::Maker picturesMaker = nullptr;

class Run {
public:
    explicit Run(LessonId id) : lessonId(id) {}

    LessonRunResult Play() {
        ScratchDataFolder folder("lesson", ScratchDataFolder::Place::memory);
        folder.Use();
        Platform::Screen::SetSize(1280, 720);
        // The bubbles as pictures: the frames are drawn in an offscreen window.
        std::unique_ptr<LessonPictures> window;
        if (pictures && picturesMaker) window = picturesMaker();
        drawn = window.get();
        HotelApp::Startup::Options options;
        options.offline = true;
        options.appCreated = [this](Core::App& created) { QuietenLaterHotels(created); };
        options.playerLoaded = [this](Core::App& loaded) {
            PutPlayerWhereLiveLessonsStart(loaded, lessonId);
            SpeakThePicturesLanguage(loaded);
        };
        options.playerReady = [this](Core::App& loaded, int32_t& hotelId) { PutPlayerWhereTheLessonStarts(loaded, hotelId); };
        options.startGame = [this](HotelApp::PlayerSession& session, Core::Main&) { app = &session.app(); };
        // HOTEL_LESSON_SEED=N plans the lesson's level with seed N.
        if (const char* seed = std::getenv("HOTEL_LESSON_SEED"))
            Core::AppLifetime::LevelFlow::SetScriptedPlanSeed(std::atoi(seed));
        HotelApp::Startup startup(std::move(options));
        startup.Begin();
        // Frames until the hotel view is up (the loads between them take real time).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; !app && !startup.failure() && (i < startFrames || std::chrono::steady_clock::now() < deadline); ++i)
            Frame();
        if (!app) return Fail(startup.failure() ? *startup.failure() : "the hotel view did not come up in a minute");
        module = app->Resolve<TutorialModuleImpl>().get();
        if (!GoToTheLessonsHotel()) return Fail("the lesson's hotel did not come up in a minute");
        liveEvent = PutLiveEventsWhereTheLessonStarts(*app, lessonId);
        Listen();
        PlayLesson();
        Unlisten();
        CheckTheEnd();
        for (size_t i = 0; i < steps.size(); ++i) result.dump.push_back(DumpLine(i));
        if (lesson && !lesson->justUnlockedUpgrades().empty()) {
            std::string line = "introduced upgrades:";
            for (auto upgrade : lesson->justUnlockedUpgrades()) line += " " + Name(upgrade);
            result.dump.push_back(line);
        }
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
        // The elements a balloon closed by any tap names that were not on screen.
        std::string unseen;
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
        // A trigger raised while a step is being activated reaches no step (traced).
        triggers = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialTriggerEvent>::Add(
            [this](const Model::GameEvents::Events::TutorialTriggerEvent& e) {
                const auto& ex = module->currentExecutor();
                if (trace && ex && ex->lesson()->lessonId == lessonId && ex->isActivating())
                    std::fprintf(stderr, "frame %lld: %s raised while step %d activates\n", Platform::Time::frameCount(),
                                 Name(e.triggerId).c_str(), ex->stepIndex() + 1);
            });
        // A lesson of one step ends within its start: it is taken as it starts.
        starts = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonPreStartEvent>::Add(
            [this](const Model::GameEvents::Events::TutorialLessonPreStartEvent& e) {
                if (!lesson && e.lesson && e.lesson->lessonId == lessonId) lesson = e.lesson;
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
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialTriggerEvent>::Remove(triggers);
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonPreStartEvent>::Remove(starts);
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
        // The game's own road may have started it (the routine chain's metaOpened, a live
        // event's routine step on its next pass).
        for (int i = 0; liveEvent && module->currentLessonId() != lessonId && i < stepFrames; ++i) {
            Frame();
            if (i % 30 == 29) CloseThePopupsUp();
        }
        TakeRunningLesson();
        if (!lesson) {
            // A lesson whose condition names no event starts on the hotel view.
            const auto event = entry->condition && entry->condition->lessonStartEvent ? *entry->condition->lessonStartEvent
                                                                                       : LessonStartTriggerEvent::metaOpened;
            RaiseStartEvent(event);
        }
        TakeRunningLesson();
        if (!lesson) {
            result.failures.push_back("its start event did not start lesson " + Name(lessonId) +
                                      (module->isBusy() ? " (lesson " + Name(module->currentLessonId()) + " runs)" : ""));
            return;
        }
        steps = lesson->stepInfos();
        int lastStep = -1, waited = 0, played = 0;
        while (module->currentLessonId() == lessonId) {
            Frame();
            if (auto* game = app->main()->game()) {
                const std::string state = Name(game->state());
                if (trace && state != ended && state != "playing") {
                    const auto status = game->level.GetGameGoalsStatus();
                    std::fprintf(stderr, "level %s at tick %d: goal %d of %d, %d guests spawned, time left %.0f s\n",
                                 state.c_str(), game->ticks(), status.goalProgress, game->cs->goal().value,
                                 game->scenario.player ? game->scenario.player->guestsSpawned() : -1,
                                 static_cast<double>(game->time.levelTimeLeft));
                }
                ended = state;
            }
            AnswerOverlay();
            ClosePopupTheLessonWaitsOn();
            ClaimGiftWhenAwaited();
            AnswerUpgradeReady();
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
                auto& game = *app->main()->game();
                PlayOn(game);
                // The taps serve what the plan's stations make, not every order a level asks: a
                // level not won by them after a while is won with the level's admin win, whose
                // road is the win's; not while the lesson still has steps the level brings.
                const bool firstHotel = !game.hotel || game.hotel->id() == 1;
                const auto& ex = module->currentExecutor();
                if (adminWin && played >= (firstHotel ? firstHotelAdminWinFrames : adminWinFrames) && game.isPlaying() &&
                    !game.over.admGameWin && !(ex && HotelApp::LessonAnswers::StepsAheadOfTheWin(*ex)))
                    game.over.SetAdmGameWin();
                if (++played > playFrames) {
                    result.failures.push_back(fmt::format("watchdog: the level was not won {0} s after the hand-back at step {1}",
                                                          playFrames / 30, step + 1));
                    return;
                }
            } else if (++waited > stepFrames) {
                const auto& ex = module->currentExecutor();
                const auto trigger = ex ? ex->awaitedTrigger() : std::nullopt;
                if (trace)
                    std::fprintf(stderr, "watchdog: input %s, bubble %s, level %s\n",
                                 flags.disableGameInput.Value() ? "off" : "on", TutorialOverlay::IsVisible() ? "up" : "down",
                                 ended.c_str());
                result.failures.push_back(fmt::format("watchdog: step {0} waited {1} s for {2}{3}", step + 1, stepFrames / 30,
                                                      trigger ? Name(*trigger) : std::string("its bubble"), PopupsUp()));
                return;
            }
        }
        for (int i = 0; i < 60; ++i) Frame();  // the level's end road
        if (!LessonCompletionRecorded(*app->player(), lessonId))
            result.failures.push_back(fmt::format("the lesson ended without completing at step {0} (level {1})", lastStep + 1,
                                                  ended));
    }

    // The lesson running now (the start-up may have started it before the run listened), if
    // no start of it was seen.
    void TakeRunningLesson() {
        if (!lesson && module->currentLessonId() == lessonId) lesson = module->currentExecutor()->lesson();
    }

    // The start events a popup or screen raises come from that popup or screen, opened as
    // the player's road opens it: the start-level popup from the play button, and a gift
    // screen with a booster (the screen raises its event as it opens).
    void RaiseStartEvent(LessonStartTriggerEvent event) {
        Core::Main& main = *app->main();
        // A player opens the start-level popup or a gift from a hotel view whose own popups
        // (the upgrades, the video rewards it opened by itself) were closed first: left open
        // they stood over the lesson's popup or behind its gift screen.
        if (event == LessonStartTriggerEvent::levelStartPopupOpened || event == LessonStartTriggerEvent::giftOpenStart)
            CloseWhatTheHotelViewOpened();
        if (event == LessonStartTriggerEvent::levelStartPopupOpened) {
            main.ShowStartLevelPopup(View::Popups::StartLevelCause::playButton, nullptr, false);
            // What the hotel view opened by itself before it (the upgrades it recommends) is
            // closed as a player closes it.
            for (int i = 0; i < startFrames && module->currentLessonId() != lessonId; ++i) {
                for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>())
                    if (!dynamic_cast<View::Popups::StartLevelPopup*>(popup) && !popup->IsFinishingOrFinished() &&
                        popup->CanFinish())
                        popup->HideAndClose();
                Frame();
            }
        } else if (event == LessonStartTriggerEvent::secondChancePopupOpened) {
            PlayALevelOutOfTime(main);
        } else if (event == LessonStartTriggerEvent::giftOpenStart) {
            View::Screen::Gift::GiftScreenOptions options;
            options.rewards = GiftRewards(lessonId);
            options.skin = View::Screen::Gift::GiftSkin::empty;
            main.taskManager().Enqueue(View::Screen::Gift::CreateGiftScreenTask(*app, std::move(options)));
        } else if (event == LessonStartTriggerEvent::wardrobeAvatarsOpened) {
            // The wardrobe opened from the avatar pane, and its avatars' tab tapped.
            if (app->popupOpener) app->popupOpener->OpenWardrobeScreen(std::nullopt);
            for (int i = 0; i < startFrames && module->currentLessonId() != lessonId; ++i) {
                Frame();
                if (i % 30 != 29) continue;
                for (auto* screen : Platform::SceneManager::FindObjectsOfType<View::Screen::Wardrobe::WardrobeScreen>()) {
                    auto* tabs = screen->tabView.Get();
                    const auto avatars = static_cast<size_t>(View::Screen::Wardrobe::WardrobeScreen::avatarTabIdx);
                    if (tabs && tabs->TabButtons().size() > avatars)
                        if (auto at = HotelApp::LessonAnswers::CentreOf(tabs->TabButtons()[avatars])) Tap(*at);
                }
            }
            return;
        } else {
            // The hotel view's lessons meet it as a player who closed what it opened by itself,
            // and so do the level's: a player starts the level with the hotel view's popups
            // closed (the upgrades it opened by itself stood over the level's bubbles).
            if (event == LessonStartTriggerEvent::metaOpened || event == LessonStartTriggerEvent::levelStart)
                CloseWhatTheHotelViewOpened();
            Model::GameEvents::Events::TutorialStartTriggerEvent::Fire(event);
            return;
        }
        for (int i = 0; i < startFrames && module->currentLessonId() != lessonId; ++i) Frame();
    }

    void CloseWhatTheHotelViewOpened() {
        for (int i = 0; i < 60; ++i) {
            for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>())
                if (!popup->IsFinishingOrFinished() && popup->CanFinish()) popup->HideAndClose();
            Frame();
        }
    }

    // The player starts the hotel's level by the play button's popup and its start
    // button, and the level's time runs out (its admin loss): the goal-not-met notice
    // closes by itself and the second chance is offered.
    void PlayALevelOutOfTime(Core::Main& main) {
        main.ShowStartLevelPopup(View::Popups::StartLevelCause::playButton, nullptr, false);
        bool started = false;
        for (int i = 0; i < startFrames && !main.game(); ++i) {
            if (i % 30 == 29 && !started)
                for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::StartLevelPopup>())
                    if (!popup->IsFinishingOrFinished())
                        if (auto at = HotelApp::LessonAnswers::CentreOf(popup->startBtn.Get())) {
                            Tap(*at);
                            started = true;
                        }
            Frame();
        }
        for (int i = 0; i < startFrames && main.game() && !main.game()->isPlaying(); ++i) Frame();
        if (auto* game = main.game(); game && game->isPlaying()) game->over.SetAdmGameLose();
    }

    // The popup that announces an arrived upgrade is tapped away as a player taps it.
    void AnswerUpgradeReady() {
        if (TutorialOverlay::IsVisible()) return;
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::UpgradeReadyPopup>())
            if (!popup->IsFinishingOrFinished() && popup->CanFinish() && ++upgradeReadyShown > 15) {
                upgradeReadyShown = 0;
                popup->HideAndClose();
            }
    }

    // A gift screen the lesson waits on is claimed as the player claims it.
    void ClaimGiftWhenAwaited() {
        const auto& ex = module->currentExecutor();
        if (!ex || ex->awaitedTrigger() != TutorialTriggerId::giftCollected || TutorialOverlay::IsVisible()) return;
        if (auto* gift = Platform::SceneManager::FindObjectOfType<View::Screen::Gift::GiftScreen>())
            if (!claimed.contains(gift)) {
                claimed.insert(gift);
                gift->Claim();
            }
    }

    // A lesson past the first meets a player who went through its predecessor: before
    // the hotel view comes up, the lesson's own set-up puts items, progress and upgrades
    // where it expects them, its predecessor is the last lesson completed, and the hotel
    // view that comes up is the lesson's hotel.
    void PutPlayerWhereTheLessonStarts(Core::App& loaded, int32_t& hotelToLoad) {
        const auto* entry = loaded.Resolve<TutorialModuleImpl>()->lessons().Find(lessonId);
        // A developer's player: no lesson of the first run takes the hotel view over, and the
        // hotel view shows the buttons the developer lessons point at (my hotels from level 10).
        if (entry && !entry->condition) {
            loaded.tutorialModule->setAutoStartEnabled(false);
            // The chapter's progress was shown at that level: no chapter gift stands before the lesson.
            loaded.player()->progress.hotels.Get(1).level = developerLevel;
            loaded.player()->progress.hotels.Get(1).chapterLevel = developerLevel;
            loaded.player()->tutorial.lastCompletedLessonId = static_cast<int32_t>(LessonId::tutorialLesson_10_Confetti);
            loaded.player()->tutorial.achievementBookComplete = true;
            return;
        }
        if (lessonId == LessonId::tutorialLesson_28_SecondChancePopup) {
            PutPlayerAtTheFirstSecondChance(loaded, hotelToLoad);
            return;
        }
        // A lesson that follows no particular one (hotel 3's opening) still finds its hotel.
        if (!entry || !entry->make || !entry->condition ||
            entry->condition->lastCompletedLessonId.value_or(LessonId(-1)) == LessonId::none)
            return;
        const auto event = entry->condition->lessonStartEvent.value_or(LessonStartTriggerEvent::none);
        entry->make(std::make_shared<const LessonStartContext>(event))->AdmSetup(loaded);
        // The player who got here plays in the lesson's hotel (the set-up of the lesson that
        // moves on to the next region has opened that region's first hotel already).
        auto& hotels = loaded.player()->progress.hotels;
        if (const auto hotelId = entry->condition->hotelId) {
            hotels.CreateNewHotelIfNotExist(*hotelId);
            hotels.currentHotelId = *hotelId;
            if (const auto level = entry->condition->level) hotels.Get(*hotelId).level = *level;
            hotelToLoad = *hotelId;
        } else {
            hotelToLoad = hotels.maxHotelId;
        }
        if (entry->condition->lastCompletedLessonId)
            loaded.player()->tutorial.lastCompletedLessonId = static_cast<int32_t>(*entry->condition->lastCompletedLessonId);
        auto& tutorial = loaded.player()->tutorial;
        // The feature lessons the first hotel's levels bring on the way are behind the player:
        // the achievement book's at level 11, the wardrobe's first suit at level 18.
        const int32_t furthest = hotels.maxHotelId > 1 ? 1000 : hotels.Get(1).level;
        if (furthest > 11) tutorial.achievementBookComplete = true;
        if (furthest > 18) tutorial.wardrobeFirstSuit = true;
        // The day's bonus is no lesson's: its popup would hold the queue before the lesson's popup.
        loaded.Resolve<TutorialModuleImpl>()->tutorAppFlags().disableDailyBonusPopupAutoOpening = true;
    }

    // The language the pictures are taken in (HOTEL_LESSON_LANG, English when unset).
    void SpeakThePicturesLanguage(Core::App& loaded) {
        static const char* const codes[] = {"en", "ru", "de", "fr", "es", "pt", "it", "pl"};
        for (int32_t i = 0; i < 8; ++i)
            if (pictureLang == codes[i]) {
                loaded.player()->settings.lang = static_cast<Core::Nls::Lang>(i);
                Core::Nls::NLS::SetLang(loaded.player()->settings.lang);
            }
    }

    // The first second chance's lesson may come at any level from the tenth of the first
    // hotel on: it meets the player its texts name, at the second hotel's tenth level with
    // that hotel's lessons before it done and its set-up's items and upgrades.
    void PutPlayerAtTheFirstSecondChance(Core::App& loaded, int32_t& hotelToLoad) {
        const auto* before = loaded.Resolve<TutorialModuleImpl>()->lessons().Find(LessonId::tutorialLesson_23_DoubleIncomeBooster);
        if (before && before->make)
            before->make(std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::none))->AdmSetup(loaded);
        auto& hotels = loaded.player()->progress.hotels;
        hotels.CreateNewHotelIfNotExist(2);
        hotels.currentHotelId = 2;
        hotels.Get(2).level = 10;
        hotelToLoad = 2;
        auto& tutorial = loaded.player()->tutorial;
        tutorial.lastCompletedLessonId = static_cast<int32_t>(LessonId::tutorialLesson_24_PastaMaker);
        tutorial.achievementBookComplete = true;
        tutorial.wardrobeFirstSuit = true;
        loaded.Resolve<TutorialModuleImpl>()->tutorAppFlags().disableDailyBonusPopupAutoOpening = true;
    }

    // For a lesson past the first hotel the routines open none of their popups by
    // themselves, as for the window's scripted player: the daily bonus and the upgrade
    // offers of a player that far would stand before the lesson's level.
    void QuietenLaterHotels(Core::App& created) {
        const LessonsMeta registry;
        const auto* entry = registry.Find(lessonId);
        laterHotel = (entry && entry->condition && entry->condition->hotelId.value_or(1) > 1) ||
                     lessonId == LessonId::tutorialLesson_28_SecondChancePopup;
        // A developer's player is past the level from which the day's bonus opens by itself.
        const bool developer = entry && !entry->condition;
        // The wardrobe's lessons too: the hotel view's lesson starts at the chain's end, and the
        // ad reel's popup the chain opened before it would stand before the lesson's gift screen.
        const bool wardrobe = lessonId == LessonId::tutorialLesson_WardrobeFirstSuit ||
                              lessonId == LessonId::tutorialLesson_WardrobeAvatars;
        if ((!laterHotel && !wardrobe && !developer) || !created.appFlags) return;
        Core::AppLifetime::TestAppFlagsDto quiet = created.appFlags->flagsTestOverrides.value_or(Core::AppLifetime::TestAppFlagsDto{});
        quiet.disableUpgradePopupAutoOpening = true;
        quiet.disableDailyBonusPopupAutoOpening = true;
        quiet.disableAchievementNotifications = true;
        quiet.disableAdvReelPopupAutoOpening = true;
        created.appFlags->flagsTestOverrides = quiet;
    }

    // A lesson of a later hotel meets the player in that hotel: the set-up opened it, and
    // the player goes there from the hotel view as from My Hotels.
    bool GoToTheLessonsHotel() {
        const auto* entry = module->lessons().Find(lessonId);
        if (!entry || !entry->condition || !entry->condition->hotelId) return true;
        const int32_t hotelId = *entry->condition->hotelId;
        const auto atHotel = [&] {
            auto* hotel = app->main()->hotel();
            return hotel && hotel->id() == hotelId && app->main()->hasHotelViewScreen() &&
                   !app->main()->taskManager().GetActive();
        };
        auto* shown = app->main()->hotel();
        if ((shown && shown->id() == hotelId) || !app->player()->progress.hotels.HasHotelId(hotelId)) return true;
        app->main()->SwitchHotel(hotelId, Core::SwitchHotelContext::myHotels).Forget();
        for (int i = 0; i < startFrames && !atHotel(); ++i) Frame();
        return atHotel();
    }

    // A bubble fully shown is answered once, as a player would. The element that is
    // never on screen shows its fallback by design.
    void AnswerOverlay() {
        auto tap = HotelApp::LessonAnswers::NextBubbleTap(answered);
        if (!tap) return;
        const bool meantMissing = tap->options->elements.size() == 1 &&
                                  tap->options->elements.front() == HighlightElemId::uiTestMissingElement;
        // An element that comes on screen while its bubble is up (a popup opening after the
        // bubble) is waited for as a player reads the bubble, and then tapped.
        if (tap->missingElement && !meantMissing && ++missingWaited < missingWaitFrames) return;
        missingWaited = 0;
        // An element still flying in (its popup popping up) is tapped once it is on screen, or
        // where it stands once it has had the time to come (a slot left at the screen's edge).
        if (tap->onElement && !OnScreen(tap->at) && ++offScreenWaited < missingWaitFrames) return;
        offScreenWaited = 0;
        answered = tap->options;
        const int step = CurrentStep();
        TutorialOverlay& overlay = TutorialOverlay::instance();
        if (drawn && step >= 0) {
            std::filesystem::create_directories(*pictures);
            drawn->Write((std::filesystem::path(*pictures) /
                          fmt::format("lesson-{0}-step-{1}-{2}.png", static_cast<int32_t>(lessonId), step + 1, pictureLang))
                             .string());
        }
        if (tap->missingElement && meantMissing) {
            if (step >= 0) seen[step].missing = true;
        } else if (tap->missingElement) {
            if (step >= 0) seen[step].missing = true;
            std::string missing;
            for (HighlightElemId id : tap->options->elements)
                if (!View::Components::TutorialKit::HighlightElementId::GetElementOnScreen(id)) missing += " " + Name(id);
            result.failures.push_back(fmt::format("step {0}: a highlighted element is not on screen:{1}{2}", step + 1, missing,
                                                  PopupsUp()));

        } else if (!tap->onElement) {
            // A balloon closed by any tap shows no highlight when its element is not there:
            // the dump tells it, though the lesson goes on.
            std::string missing;
            for (HighlightElemId id : tap->options->elements)
                if (id != HighlightElemId::none && !View::Components::TutorialKit::HighlightElementId::GetElementOnScreen(id))
                    missing += " " + Name(id);
            if (!missing.empty() && step >= 0) seen[step].unseen = missing;
            if (!missing.empty() && trace)
                std::fprintf(stderr, "lesson %s step %d: its balloon's element is not on screen:%s%s\n", Name(lessonId).c_str(),
                             step + 1, missing.c_str(), PopupsUp().c_str());
        } else {
            CheckRoom(step, tap->options->elements);
            Tap(HotelApp::LessonAnswers::shadeCorner);  // the shade, away from every element: nothing happens
            Frame();
            if (overlay.state() != TutorialOverlay::State::opened || overlay.currentOptions() != tap->options)
                result.failures.push_back(fmt::format("step {0}: a tap on the shade closed a pointing bubble", step + 1));
        }
        Tap(tap->at);
    }

    // " (popups up: NAME...)" naming what stands over the screen, or nothing.
    std::string PopupsUp() const {
        std::string over;
        if (auto* main = app ? app->main() : nullptr)
            if (auto active = main->taskManager().GetActive()) over += " [active: " + active->Describe() + "]";
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>())
            over += " " + Core::UI::Templates::WithoutClone(popup->gameObject().name());
        return over.empty() ? over : " (popups up:" + over + ")";
    }

    // The routine chain's popups before a live event's step closed as a player does, by
    // their close buttons.
    void CloseThePopupsUp() {
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>()) {
            if (popup->IsFinishingOrFinished()) continue;
            for (auto* button : popup->gameObject().GetComponentsInChildren<Core::Components::Basic::Btn>(false))
                if (button->gameObject().name() == "Close")
                    if (auto at = HotelApp::LessonAnswers::CentreOf(button)) Tap(*at);
        }
    }

    // A popup the lesson waits to be closed is closed as a player does: the win screen by its
    // continue button, the marathon's qualification popup by its close or play button.
    void ClosePopupTheLessonWaitsOn() {
        const auto& ex = module->currentExecutor();
        const auto awaited = ex ? ex->awaitedTrigger() : std::nullopt;
        if (!awaited || TutorialOverlay::IsVisible()) return;
        if (*awaited == TutorialTriggerId::levelWinPopupClosed) {
            if (++popupClock % 30 != 0) return;
            for (auto* screen : Platform::SceneManager::FindObjectsOfType<View::Screen::LevelWin::LevelWinScreen>())
                if (auto at = HotelApp::LessonAnswers::CentreOf(screen->continueBtn.Get())) Tap(*at);
            return;
        }
        if (*awaited == TutorialTriggerId::bookTutorialPopupClosed || *awaited == TutorialTriggerId::achievementBookPopupClosed) {
            // The book's icon taken by the popup's button; the book closed once its collect is over.
            if (++popupClock % 30 != 0) return;
            for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::BookIconStartPopup>())
                if (!popup->IsFinishingOrFinished())
                    if (auto at = HotelApp::LessonAnswers::CentreOf(popup->receiveBtn.Get())) Tap(*at);
            for (auto* book : Platform::SceneManager::FindObjectsOfType<View::Popups::AchievementBook::AchievementBookPopup>())
                if (!book->IsFinishingOrFinished() && !book->isCollecting())
                    if (auto at = HotelApp::LessonAnswers::CentreOf(book->closeBtn.Get())) Tap(*at);
            return;
        }
        if (*awaited != TutorialTriggerId::marathonQualificationPopupClosed) return;
        // Tried every second: a tap while the popup still pops in is not taken. The lesson's
        // popup has no close button: the player goes on by its play button.
        if (++popupClock % 30 != 0) return;
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::Marathon::MarathonQualificationPopup>()) {
            if (popup->IsFinishingOrFinished()) continue;
            auto at = HotelApp::LessonAnswers::CentreOf(popup->closeBtn.Get());
            if (!at) at = HotelApp::LessonAnswers::CentreOf(popup->mainBtn.Get());
            if (at) Tap(*at);
        }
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

    // The player's taps after the hand-back, through the level's tap handlers. Past the
    // first hotel the dishes are more than the taps know: the new plan's ideal player
    // makes and brings them.
    void PlayOn(Model::Game::Game& game) {
        if (laterHotel) handBack.Frame(game);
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
        // A lesson whose end starts the next one (lesson 20's level start) leaves that one running.
        const bool chained = module->isBusy() && module->currentLessonId() != lessonId &&
                             player->tutorial.lastCompletedLessonId == static_cast<int32_t>(lessonId);
        if (chained) return;
        if (module->isBusy()) result.failures.push_back("the module is still busy");
        if (entry && !LessonCompletionRecorded(*player, lessonId))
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
        // A balloon closed by any tap shows no highlight when its element is not there.
        if (auto f = seen.find(static_cast<int>(i)); f != seen.end() && !f->second.unseen.empty())
            line += " not-on-screen=" + f->second.unseen.substr(1);
        return line;
    }

    LessonId lessonId;
    Core::App* app = nullptr;
    TutorialModuleImpl* module = nullptr;
    LessonRunResult result;
    std::shared_ptr<const Lessons::TutorialLesson> lesson;
    std::vector<Lessons::TutorialLesson::StepInfo> steps;
    std::map<int, StepSeen> seen;
    std::map<int, int> actedRooms;
    std::map<int, int32_t> pointedRoomIds;
    std::vector<int32_t> roomIdsAtStart;
    std::shared_ptr<const TutorialOverlayOptions> answered;
    std::set<const View::Screen::Gift::GiftScreen*> claimed;
    uint64_t actions = 0, says = 0, triggers = 0, starts = 0;
    int tapClock = 0, popupClock = 0;
    int upgradeReadyShown = 0;
    int missingWaited = 0, offScreenWaited = 0;
    bool liveEvent = false;
    bool laterHotel = false;
    HandBackPlay handBack;
    std::string ended = "not running";
    const bool trace = std::getenv("HOTEL_LESSON_TRACE") != nullptr;
    // HOTEL_LESSON_NO_ADMIN_WIN: the level after the hand-back is left to the taps alone.
    const bool adminWin = std::getenv("HOTEL_LESSON_NO_ADMIN_WIN") == nullptr;
    // HOTEL_LESSON_PICTURES=DIR keeps a picture of each bubble as it is answered.
    const std::optional<std::string> pictures =
        std::getenv("HOTEL_LESSON_PICTURES") ? std::optional<std::string>(std::getenv("HOTEL_LESSON_PICTURES")) : std::nullopt;
    const std::string pictureLang = std::getenv("HOTEL_LESSON_LANG") ? std::getenv("HOTEL_LESSON_LANG") : "en";
    LessonPictures* drawn = nullptr;
};

}  // namespace

LessonRunResult RunLesson(LessonId lessonId) { return Run(lessonId).Play(); }

LessonPictures::Registrar::Registrar(Maker make) { picturesMaker = make; }

}  // namespace Dev
