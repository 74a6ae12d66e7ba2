"""The one table of the tutorial's highlight ids (HighlightElemId, src/common/HighlightElemId.h):
each id's value and where it is bound, derived from the lessons that point at it.

A lesson points at an element by id; the element must be the one the step acts on.
The room ids are the sharpest case: a step highlights a room by one of the room ids
and then checks a guest into, or taps, a room counted in the level's room order (the
hotel scene's order of rooms), and the two need not agree by name (hotel 6's colour
lesson highlights hotelThirdRoomPlace and checks into the last room; hotel 7's dish
lessons highlight it for the first room). So each hotel binds each room id to the
room its lessons act on, and the default of a name (first 0, second 1, third 2,
fourth 3, last -1) holds where no lesson says otherwise.

Kinds of binding:
- ("room", {hotel: index})           a room of the hotel scene, by its place in the rooms
- ("desk", "CheckIn" | "CheckOut")   where the first guest stands at the reception
- ("queue", "CheckIn")               the first three places of the check-in queue
- ("spawn",)                         where guests come in
- ("station", {hotel: path})         a station below "Stations"
- ("place", {hotel: name})           an order place
- ("ui", template, object path)      an object of an interface template
- ("runtime", who)                   marked by the code that makes the element
- ("never",)                         never on screen
The scripts that write the scenes and the templates take their marks from here:
make_highlight_marks.py (the hotel scenes), make_level_screen.py, make_heroes.py."""

HOTELS = range(1, 9)

# name -> (value, binding)
ROOM_DEFAULTS = {"hotelFirstRoomPlace": 0, "hotelSecondRoomPlace": 1, "hotelThirdRoomPlace": 2,
                 "hotelFourthRoomPlace": 3, "hotelLastRoomPlace": -1}
# The rooms the lessons act on where the name's default is not it.
ROOM_OVERRIDES = {
    # Lessons 260 and 290 highlight the third room's id and act on the first room.
    2: {"hotelThirdRoomPlace": 0},
    # Lessons 340 and 360 occupy the last room and highlight the third room's id.
    3: {"hotelThirdRoomPlace": -1},
    # Hotel 4's opening lesson checks into the last room under the third room's id.
    4: {"hotelThirdRoomPlace": -1},
    # Lesson 570 works on the fourth room under the third room's id.
    5: {"hotelThirdRoomPlace": 3},
    # Lesson 610 checks into the last room under the third room's id.
    6: {"hotelThirdRoomPlace": -1},
    # Lessons 720, 750 and 760 put their guest into the first room, highlighted as the third.
    7: {"hotelThirdRoomPlace": 0},
}


def room_binding(name):
    return ("room", {h: ROOM_OVERRIDES.get(h, {}).get(name, ROOM_DEFAULTS[name]) for h in HOTELS})


SCREEN = "Screen/HotelGameScreen"

TABLE = {
    "none": (0, ("never",)),
    "uiTestMissingElement": (-1, ("never",)),
    "characterZev": (101, ("runtime", "Zev's figure (Characters/Zev, make_heroes.py)")),
    "hotelFirstGuestOnReceptionPlaceChekIn": (10001, ("desk", "CheckIn")),
    "hotelFirstRoomPlace": (10002, room_binding("hotelFirstRoomPlace")),
    # Hotel 5 cleans without a laundry.
    "hotelLaundryPlace": (10003, ("station", {h: "Laundry" for h in HOTELS if h != 5})),
    "hotelCoffeeMachinePlace": (10004, ("station", {1: "CoffeeMaker", 2: "SangriaPot", 3: "MulledWinePot",
                                                    6: "CoffeeMachine"})),
    "hotelSecondRoomPlace": (10005, room_binding("hotelSecondRoomPlace")),
    "hotelKitchenPlace": (10006, ("station", {1: "SandwichMaker", 2: "Kitchen", 3: "Kitchen", 6: "Kitchen"})),
    "hotelFirstGuestOnReceptionPlaceChekOut": (10007, ("desk", "CheckOut")),
    "hotelFourthRoomPlace": (10008, room_binding("hotelFourthRoomPlace")),
    "hotelFirstThreeGuestsChekIn": (10009, ("queue", "CheckIn")),
    "hotelLastRoomPlace": (10010, room_binding("hotelLastRoomPlace")),
    "hotelTaxiStand": (10011, ("station", {2: "TaxiStand"})),
    "hotelBathrobe": (10012, ("station", {2: "BathrobeCupboard"})),
    "hotelWoodpiles": (10013, ("station", {3: "Woodpile"})),
    "hotelFireplace": (10014, ("station", {3: "Fireplace"})),
    "hotelFirebox": (10015, ("station", {3: "Firebox"})),
    "hotelEnterZone": (10016, ("spawn",)),
    "hotelFirstFireplaceGuest": (10017, ("runtime", "the first guest sent to the fireplace (the level's guest view)")),
    "hotelCheeseStorage": (10018, ("station", {3: "CheeseStorage"})),
    "hotelChickenFreezer": (10019, ("station", {3: "ChickenFreezer"})),
    "hotelFruitsPlace": (10020, ("station", {3: "MulledWineFruits"})),
    "hotelCupcakesPlace": (10021, ("station", {3: "MulledWineCupcake"})),
    "hotelCakesPlace": (10022, ("station", {3: "MulledWineCake"})),
    "hotelThirdRoomPlace": (10023, room_binding("hotelThirdRoomPlace")),
    "hotelTandoor": (10024, ("station", {4: "Tandoor"})),
    "hotelMasala": (10025, ("station", {4: "MasalaSource"})),
    "hotelTeaMaker": (10026, ("station", {4: "TeaMaker"})),
    "hotelParking": (10027, ("station", {4: "Parking"})),
    "hotelShow": (10028, ("station", {4: "Show"})),
    "hotelGinger": (10029, ("station", {4: "GingerSource"})),
    "hotelRice": (10030, ("station", {4: "ChickenRice"})),
    "hotelSalad": (10031, ("station", {4: "ChickenSalad"})),
    # Hotel 5's three room kinds, in the order the hotel lists them (lesson 460).
    "hotelSurfersRooms": (10032, ("room", {5: 0})),
    "hotelPanoramicRooms": (10033, ("room", {5: 1})),
    "hotelRomanticRooms": (10034, ("room", {5: 2})),
    "hotelZevGarbageHand": (10035, ("runtime", "Zev's hand that holds garbage (the level's Zev view)")),
    "hotelGarbageDisposal": (10036, ("station", {5: "GarbageRecycling"})),
    "hotelSpecialGuest": (10037, ("runtime", "the special guest (the level's guest view)")),
    "hotelBlenderPlace": (10038, ("station", {5: "Blender"})),
    "hotelGrillTuna": (10039, ("station", {5: "Grill"})),
    "hotelTunaBasket": (10040, ("station", {5: "TunaBasket"})),
    "hotelSouvenirs": (10041, ("station", {5: "SouvenirRack"})),
    "hotelCoconutPlace": (10042, ("station", {5: "CoconutBasket"})),
    "hotelWatermelonPlace": (10043, ("station", {5: "WatermelonBasket"})),
    "hotelCapsulesBubble": (10044, ("runtime", "the level's last sleep capsule, which the capsule lesson taps (GameInit)")),
    "hotelCapsulesBubbleBtn": (10045, ("station", {6: "SleepCapsuleButton"})),
    "hotelCapsulesBubbleScale": (10046, ("runtime", "the sleep-capsule button's power timer (SleepCapsuleButtonObj)")),
    "hotelCapsulesBubbleTimer": (10047, ("runtime", "a capsule sleeper's timer (GuestObj)")),
    "hotelLuggageBubble": (10048, ("runtime", "a guest's bag, in its hand (make_guests.py) or on the rack (LuggageRackObj)")),
    "hotelTomatoPlace": (10049, ("station", {6: "TomatoKitchen"})),
    "hotelCreamPlace": (10050, ("station", {6: "CreamKitchen"})),
    "hotelWafflesPlace": (10051, ("station", {6: "WafflesTable"})),
    "hotelBunsPlace": (10052, ("station", {6: "BunsTable"})),
    # Lesson 710 checks into the first, second and third rooms under these.
    "hotelVioletRoom": (10053, ("room", {7: 0})),
    "hotelBeigeRoom": (10054, ("room", {7: 1})),
    "hotelBlueRoom": (10055, ("room", {7: 2})),
    "hotelMilkShakerPlace": (10056, ("station", {7: "MilkshakeMaker"})),
    "hotelLuggageRack": (10057, ("station", {6: "LuggageRack", 7: "LuggageRack", 8: "LuggageRack"})),
    "hotelKneadingMachine": (10058, ("station", {7: "KneadingMachine"})),
    "hotelOven": (10059, ("station", {7: "Kitchen/Oven"})),
    "hotelAqurium": (10060, ("station", {7: "Aquarium"})),
    "hotelOvenStorage": (10061, ("station", {7: "Kitchen/Storage"})),
    "hotelSnackReck": (10062, ("station", {7: "SnackRack/Table"})),
    "hotelSnackStorage": (10063, ("station", {7: "SnackRack/Storage"})),
    "hotelOvenPlace": (10064, ("station", {6: "Oven", 8: "Oven"})),
    "hotelMustardPlace": (10065, ("station", {8: "MustardSource"})),
    # Lesson 810 checks into the last, fourth and second rooms under these.
    "hotelWerewolfRoom": (10066, ("room", {8: -1})),
    "hotelFrankRoom": (10067, ("room", {8: 3})),
    "hotelDraculaRoom": (10068, ("room", {8: 1})),
    "hotelBeverageMachinePlace": (10069, ("station", {8: "BeverageMachine"})),
    "hotelPhotoArea": (10070, ("station", {8: "PhotoCamera"})),
    "hotelMarshmallowPlace": (10071, ("station", {8: "MarshmallowSource"})),
    "hotelSpecialGuestPlace": (10072, ("place", {8: "Chair"})),
    "uiCoinsPane": (20001, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Top/CoinsPane")),
    "uiGemsPane": (20002, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Top/GemsPane")),
    "uiMyHotelsBtn": (20003, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Bottom/Hotels")),
    "uiUpgradesBtn": (20004, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Bottom/Upgrades")),
    "uiGameScreenGoalSlider": (20005, ("ui", SCREEN, "SafeArea/Top/Goal")),
    "uiGameScreenGuestCount": (20006, ("ui", SCREEN, "SafeArea/Top/Guests")),
    "uiStartLevelButton": (20007, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Bottom/StartLevelPane")),
    "uiRightHand": (20008, ("ui", SCREEN, "SafeArea/Hands/RightHandSlot")),
    "uiConfettiButton": (20009, ("ui", SCREEN, "SafeArea/Boosters/Fireworks")),
    "uiSuperBloomButton": (20010, ("ui", SCREEN, "SafeArea/Boosters/Genie")),
    "uiGameTimer": (20011, ("ui", SCREEN, "SafeArea/Top/Timer")),
    "uiHands": (20012, ("ui", SCREEN, "SafeArea/Hands")),
    "uiAchievementBook": (20013, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Right/Scroll/Content/AchievementBookBtn")),
    "uiMarathonIconBtn": (20014, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Right/Scroll/Content/MarathonIconBtnPack")),
    "uiAvatarPane": (20015, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Left/AvatarPane")),
    "uiSeasonPassBtn": (20016, ("ui", "Screen/HotelViewScreen", "SafeArea/Hud/Right/Scroll/Content/SeasonPassIconBtn")),
    "upgradesBuyButton": (30001, ("ui", "Popups/UpgradePopup", "Panel/Right/Purchase/Buy")),
    "upgradesCloseButton": (30002, ("ui", "Popups/UpgradePopup", "Panel/Close")),
    "upgradesSpeedUpButton": (30003, ("ui", "Popups/UpgradePopup", "Panel/Right/Delivery/Gems")),
    "flyIndicatorLike": (40001, ("ui", "Components/Indicators/Game/LikeFlyIndicator", "Icon")),
    "giftScreenFirstGift": (50001, ("runtime", "the gift screen's first card")),
    "giftScreenSecondGift": (50002, ("runtime", "the gift screen's second card")),
    "giftScreenThirdGift": (50003, ("runtime", "the gift screen's third card")),
    "giftScreenThirdGiftTokenProgress": (50004, ("runtime", "the third card's token bar")),
    "giftScreenSecondGiftTokenProgress": (50005, ("runtime", "the second card's token bar")),
    # The start popup's marks are in StartLevelHardPopup too (make_level_popups.py).
    "startLevelPopupSpeedBooster": (60001, ("ui", "Popups/StartLevelPopup", "Panel/SpeedBooster")),
    "startLevelPopupTimeBooster": (60002, ("ui", "Popups/StartLevelPopup", "Panel/TimeBooster")),
    "startLevelPopupMoneyBooster": (60003, ("ui", "Popups/StartLevelPopup", "Panel/MoneyBooster")),
    "startLevelPopupStartButton": (60004, ("ui", "Popups/StartLevelPopup", "Panel/Start")),
    "startLevelPopupNoBanish": (60005, ("ui", "Popups/StartLevelPopup", "Panel/GoalPane/NoBanish")),
    "startLevelPopupNoTrash": (60006, ("ui", "Popups/StartLevelPopup", "Panel/GoalPane/NoTrash")),
    "startLevelPopupNoExpire": (60007, ("ui", "Popups/StartLevelPopup", "Panel/GoalPane/NoExpire")),
    "myHotelsFirstHotelSlot": (70001, ("runtime", "the first hotel slot of my hotels (HotelSlot)")),
    "myHotelsLastMovedSlot": (70002, ("runtime", "the slot my hotels moved last")),
    "loseLevelGuest": (80000, ("runtime", "the ring of the guest that lost the level (make_guests.py)")),
    "loseLevelEntity": (80001, ("runtime", "the ring of the show stage that lost the level (make_hotel_places.py)")),
    "secondChancePopupPurchaseButton": (90000, ("ui", "Popups/SecondChancePopup", "Panel/Purchase")),
    "achievementBookFirstAchievement": (100000, ("runtime", "the achievement book's first achievement")),
    "achievementBookFirstAchievementCollectBtn": (100001, ("runtime", "its collect button")),
    "marathonLeagueStick": (110000, ("runtime", "the marathon's league stick")),
    "wardrobeFirstSuitBtn": (120000, ("runtime", "the put-on button of the \"Casual\" suit (TileWardrobeSuit)")),
    "wardrobeBigZev": (120001, ("runtime", "the wardrobe's big Zev")),
    "wardrobeExitButton": (120002, ("runtime", "the wardrobe's exit button")),
    "seasonPassFirstFreeReward": (130000, ("runtime", "the season pass's first free reward")),
    "SeasonPassFreeRewardsRoad": (130001, ("runtime", "the season pass's free road")),
    "SeasonPassGoldRewardsRoad": (130002, ("runtime", "the season pass's gold road")),
    "SeasonPassBuyGoldenPassBtn": (130003, ("runtime", "the season pass's buy button")),
}

assert len(TABLE) == 122, len(TABLE)


def value(name):
    return TABLE[name][0]


def mark(name):
    """The component a template object carries to be found by the id."""
    return {"type": "HighlightElementId", "elementId": value(name)}


def scene_mark(name, box):
    """The component of a scene object's mark: the id and the box (width, height, in
    scene units, centred on the mark) the highlight cuts out."""
    return {"type": "HighlightElementId", "elementId": value(name), "box": [round(box[0], 3), round(box[1], 3)]}


def bindings(kind):
    """The ids bound by one kind, with their bindings."""
    return [(name, binding) for name, (_, binding) in TABLE.items() if binding[0] == kind]


def apply_marks(template, data):
    """Adds the mark of every id bound in the template (its path as a resource, without
    ".json") to its object in DATA (the template as written); returns DATA."""
    for path, name in ui_marks(template).items():
        level, found = data["objects"][0].get("children", []), None
        for part in path.split("/"):
            found = next(o for o in level if o["name"] == part)
            level = found.get("children", [])
        found.setdefault("components", []).append(mark(name))
    return data


def ui_marks(template):
    """Object path -> id name of every id bound in the template."""
    return {binding[2]: name for name, (_, binding) in TABLE.items() if binding[0] == "ui" and binding[1] == template}
