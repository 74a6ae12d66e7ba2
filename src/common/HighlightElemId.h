#pragma once
// The ids by which the tutorial's highlights name screen elements and hotel scene
// objects; an element carries its id in a HighlightElementId component. The room ids
// name the room that the hotel's scene binds to them (the room a lesson acts on).

#include <cstdint>

namespace View::Components {

enum class HighlightElemId : int32_t {
    none = 0,  // never on screen
    uiTestMissingElement = -1,  // never on screen either: shows the fallback for a missing element
    characterZev = 101,
    // The hotel's scene objects.
    hotelFirstGuestOnReceptionPlaceChekIn = 10001,
    hotelFirstRoomPlace = 10002,
    hotelLaundryPlace = 10003,
    hotelCoffeeMachinePlace = 10004,
    hotelSecondRoomPlace = 10005,
    hotelKitchenPlace = 10006,
    hotelFirstGuestOnReceptionPlaceChekOut = 10007,
    hotelFourthRoomPlace = 10008,
    hotelFirstThreeGuestsChekIn = 10009,
    hotelLastRoomPlace = 10010,
    hotelTaxiStand = 10011,
    hotelBathrobe = 10012,
    hotelWoodpiles = 10013,
    hotelFireplace = 10014,
    hotelFirebox = 10015,
    hotelEnterZone = 10016,
    hotelFirstFireplaceGuest = 10017,
    hotelCheeseStorage = 10018,
    hotelChickenFreezer = 10019,
    hotelFruitsPlace = 10020,
    hotelCupcakesPlace = 10021,
    hotelCakesPlace = 10022,
    hotelThirdRoomPlace = 10023,
    hotelTandoor = 10024,
    hotelMasala = 10025,
    hotelTeaMaker = 10026,
    hotelParking = 10027,
    hotelShow = 10028,
    hotelGinger = 10029,
    hotelRice = 10030,
    hotelSalad = 10031,
    hotelSurfersRooms = 10032,
    hotelPanoramicRooms = 10033,
    hotelRomanticRooms = 10034,
    hotelZevGarbageHand = 10035,
    hotelGarbageDisposal = 10036,
    hotelSpecialGuest = 10037,
    hotelBlenderPlace = 10038,
    hotelGrillTuna = 10039,
    hotelTunaBasket = 10040,
    hotelSouvenirs = 10041,
    hotelCoconutPlace = 10042,
    hotelWatermelonPlace = 10043,
    hotelCapsulesBubble = 10044,
    hotelCapsulesBubbleBtn = 10045,
    hotelCapsulesBubbleScale = 10046,
    hotelCapsulesBubbleTimer = 10047,
    hotelLuggageBubble = 10048,
    hotelTomatoPlace = 10049,
    hotelCreamPlace = 10050,
    hotelWafflesPlace = 10051,
    hotelBunsPlace = 10052,
    hotelVioletRoom = 10053,
    hotelBeigeRoom = 10054,
    hotelBlueRoom = 10055,
    hotelMilkShakerPlace = 10056,
    hotelLuggageRack = 10057,
    hotelKneadingMachine = 10058,
    hotelOven = 10059,
    hotelAqurium = 10060,
    hotelOvenStorage = 10061,
    hotelSnackReck = 10062,
    hotelSnackStorage = 10063,
    hotelOvenPlace = 10064,
    hotelMustardPlace = 10065,
    hotelWerewolfRoom = 10066,
    hotelFrankRoom = 10067,
    hotelDraculaRoom = 10068,
    hotelBeverageMachinePlace = 10069,
    hotelPhotoArea = 10070,
    hotelMarshmallowPlace = 10071,
    hotelSpecialGuestPlace = 10072,
    // The HUD and the hotel view.
    uiCoinsPane = 20001,
    uiGemsPane = 20002,
    uiMyHotelsBtn = 20003,
    uiUpgradesBtn = 20004,
    uiGameScreenGoalSlider = 20005,
    uiGameScreenGuestCount = 20006,
    uiStartLevelButton = 20007,
    uiRightHand = 20008,
    uiConfettiButton = 20009,
    uiSuperBloomButton = 20010,
    uiGameTimer = 20011,
    uiHands = 20012,
    uiAchievementBook = 20013,
    uiMarathonIconBtn = 20014,
    uiAvatarPane = 20015,
    uiSeasonPassBtn = 20016,
    // The upgrades popup.
    upgradesBuyButton = 30001,
    upgradesCloseButton = 30002,
    upgradesSpeedUpButton = 30003,
    // The flying like indicator.
    flyIndicatorLike = 40001,
    // The gift screen.
    giftScreenFirstGift = 50001,
    giftScreenSecondGift = 50002,
    giftScreenThirdGift = 50003,
    giftScreenThirdGiftTokenProgress = 50004,
    giftScreenSecondGiftTokenProgress = 50005,
    // The start-level popup.
    startLevelPopupSpeedBooster = 60001,
    startLevelPopupTimeBooster = 60002,
    startLevelPopupMoneyBooster = 60003,
    startLevelPopupStartButton = 60004,
    startLevelPopupNoBanish = 60005,
    startLevelPopupNoTrash = 60006,
    startLevelPopupNoExpire = 60007,
    // My hotels.
    myHotelsFirstHotelSlot = 70001,
    myHotelsLastMovedSlot = 70002,
    // A lost level's reason.
    loseLevelGuest = 80000,
    loseLevelEntity = 80001,
    // The second-chance popup.
    secondChancePopupPurchaseButton = 90000,
    // The achievement book.
    achievementBookFirstAchievement = 100000,
    achievementBookFirstAchievementCollectBtn = 100001,
    // The marathon.
    marathonLeagueStick = 110000,
    // The wardrobe.
    wardrobeFirstSuitBtn = 120000,  // the put-on button of the wardrobe's "Casual" suit
    wardrobeBigZev = 120001,
    wardrobeExitButton = 120002,
    // The season pass.
    seasonPassFirstFreeReward = 130000,
    SeasonPassFreeRewardsRoad = 130001,
    SeasonPassGoldRewardsRoad = 130002,
    SeasonPassBuyGoldenPassBtn = 130003,
};

}  // namespace View::Components
