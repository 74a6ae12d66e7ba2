#pragma once
// The tutorial's ids as the rest of the game names them: lessons, the moments at which
// a lesson may start, the moments that move a running lesson on, and the scripted
// actions a lesson asks of the screens.

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Tutorial {

enum class LessonId : int32_t {
    none = 0,  // no lesson completed yet; no lesson running
    tutorialLesson_01_FirstLevel = 10,
};

// The names a lesson is logged and reported by; a lesson without one is its number.
inline constexpr auto lessonIdNames = Core::Utils::MakeEnumNames<LessonId>({
    {LessonId::none, "none"},
    {LessonId::tutorialLesson_01_FirstLevel, "tutorialLesson_01_FirstLevel"},
});
constexpr const auto& EnumNamesOf(LessonId) { return lessonIdNames; }

enum class LessonStartTriggerEvent : int32_t {
    none = 0,
    levelStart = 1,
    levelStartPopupOpened = 2,
    preMetaOpened = 3,
    metaOpened = 4,
    giftOpenStart = 5,
    levelWin = 6,
    secondChancePopupOpened = 7,
    marathonRoutineStart = 8,
    marathonQualificationDone = 9,
    seasonPassRoutineStart = 10,
    wardrobeAvatarsOpened = 11,
    unlockNextHotel = 12,
};

enum class TutorialTriggerId : int32_t {
    readyToIntroduceNewUpgrades = 0,
    levelBriefingStripPopupClosed = 1,
    guestWaitForCheckIn = 2,
    guestWaitForTaxiOrder = 3,
    guestGoingToTaxi = 4,
    guestCheckingIn = 5,
    guestLeftLuggage = 6,
    guestOccupyPlace = 7,
    guestMoveToCheckOut = 8,
    guestWaitForCheckOut = 9,
    guestWaitForPhotoAreaOrder = 10,
    zevTookItem = 11,
    roomCleaned = 12,
    upgradesPopupOpened = 13,
    playerWinLevel = 14,
    playerLoseLevel = 15,
    admFinishLevel = 16,
    guestSpawned = 17,
    guestMadeOrder = 18,
    guestReceiveOrder = 19,
    giftOpened = 20,
    giftCollected = 21,
    cardRotatedAndTokenFilled = 22,
    levelWinPopupClosed = 23,
    upgradeApplyAnimationEnd = 24,
    upgradePopupEndQueue = 25,
    factoryProduced = 26,
    zidudiInteractShow = 27,
    showOrderCreated = 28,
    finalShow = 29,
    guestWaitingForThaw = 30,
    zevEntityTransformationEnd = 31,
    fireplaceFired = 32,
    fireBoxInteracted = 33,
    finishTest = 34,
    bookTutorialPopupClosed = 35,
    achievementBookPopupClosed = 36,
    guestWaitForValetParking = 37,
    valetParkingCarAccepted = 38,
    marathonQualificationPopupClosed = 39,
    highlightUpgradesFinished = 40,
    guestStartCapsuleSleep = 41,
    guestGoingToExitFromPhotoArea = 42,
};

// The actions that screens, popups and the level road answer (the running level's
// own clicks on its stations are numbered below 63 and are its own).
enum class TutorialActionId : int32_t {
    openMyHotels = 0,
    setThreeShowCount = 9,
    updateShowCount = 10,
    tryToStartShow = 11,
    openHotelUpgrades = 63,
    openAchievementBook = 64,
    buyCleanerUpgrade = 65,
    closeUpgradePopup = 66,
    openStartLevelPopup = 90,
    closeStartLevelPopup = 91,
    activateSpeedBooster = 92,
    activateTimeBooster = 93,
    activateMoneyBooster = 94,
    setCamHotelView = 95,
    upgradesSelectSandwichMaker = 96,
    upgradesPurchaseUpgrade = 97,
    upgradesPurchaseDeliverySpeedup = 98,
    tryAnimateChapterProgress = 99,
    myHotelsClickFirstSlot = 100,
    myHotelsClickNextRegion = 101,
    myHotelsScrollToEnd1Sec = 102,
    buySecondChance = 107,
    playSecondChanceGemFlyAnim = 108,
    collectFirstAchievement = 109,
    openMarathonQualificationPopup = 110,
    openMarathonMainPopupWithScrollAnim = 111,
    openMarathonAboutLeaguesScreen = 112,
    dressFirstSuit = 113,
    selectZevInWardrobe = 114,
    closeWardrobeScreen = 115,
    openSeasonPassScreen = 116,
    collectFirstSeasonPassReward = 117,
    openSeasonPassGoldenTicket = 118,
};

}  // namespace Core::AppModule::Tutorial
