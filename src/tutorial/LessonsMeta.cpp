/*
 * Holds the table of lessons: for each id a maker, an optional start condition and a flag for
 * lessons played inside a game level. The constructor fills it through Meta, which keeps the
 * entries in registration order and an index by id beside them. The lookups go through Find, while
 * the search by level walks the entries in order. Availability and creation are separate
 * questions: IsLessonAvailable asks the condition, CreateTutorialLessonById never does. Small
 * predicates at the top tie some conditions to the marathon, the season pass and the player's own
 * flags.
 */
#include "tutorial/LessonsMeta.h"

#include <stdexcept>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "events/marathon/MarathonCtl.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/EnumNames.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/lessons/TutorialLesson_01_FirstLevel.h"
#include "tutorial/lessons/TutorialLesson_02_FirstMetaEnter.h"
#include "tutorial/lessons/TutorialLesson_03_CoinsGoal.h"
#include "tutorial/lessons/TutorialLesson_04_HandsAndCoffee.h"
#include "tutorial/lessons/TutorialLesson_05_Likes.h"
#include "tutorial/lessons/TutorialLesson_07_NewKitchen.h"
#include "tutorial/lessons/TutorialLesson_08_Sandwiches.h"
#include "tutorial/lessons/TutorialLesson_09_MyHotelsScreen.h"
#include "tutorial/lessons/TutorialLesson_10_Confetti.h"
#include "tutorial/lessons/TutorialLesson_11_01_AchievementBook.h"
#include "tutorial/lessons/TutorialLesson_13_Smiles.h"
#include "tutorial/lessons/TutorialLesson_14_SuperBloom.h"
#include "tutorial/lessons/TutorialLesson_20_ChekInAndSoap.h"
#include "tutorial/lessons/TutorialLesson_21_ColoredRooms.h"
#include "tutorial/lessons/TutorialLesson_22_CoffeeMaker.h"
#include "tutorial/lessons/TutorialLesson_23_01_DoubleIncomeBoosterCollect.h"
#include "tutorial/lessons/TutorialLesson_23_DoubleIncomeBooster.h"
#include "tutorial/lessons/TutorialLesson_24_PastaMaker.h"
#include "tutorial/lessons/TutorialLesson_25_Tokens.h"
#include "tutorial/lessons/TutorialLesson_26_Taxi.h"
#include "tutorial/lessons/TutorialLesson_27_Bathrobe.h"
#include "tutorial/lessons/TutorialLesson_28_SecondChancePopup.h"
#include "tutorial/lessons/TutorialLesson_29_ColoredRooms.h"
#include "tutorial/lessons/TutorialLesson_30_CoffeeMaker.h"
#include "tutorial/lessons/TutorialLesson_31_Fireplace.h"
#include "tutorial/lessons/TutorialLesson_32_KitchenAndRaclette.h"
#include "tutorial/lessons/TutorialLesson_33_Fruits.h"
#include "tutorial/lessons/TutorialLesson_34_CordonBleu.h"
#include "tutorial/lessons/TutorialLesson_35_Cupcakes.h"
#include "tutorial/lessons/TutorialLesson_36_Cakes.h"
#include "tutorial/lessons/TutorialLesson_37_ColoredRooms.h"
#include "tutorial/lessons/TutorialLesson_38_TandoorChicken.h"
#include "tutorial/lessons/TutorialLesson_39_GingerTea.h"
#include "tutorial/lessons/TutorialLesson_40_Parking.h"
#include "tutorial/lessons/TutorialLesson_41_Show.h"
#include "tutorial/lessons/TutorialLesson_42_MasalaTea.h"
#include "tutorial/lessons/TutorialLesson_43_RiceTandoorChicken.h"
#include "tutorial/lessons/TutorialLesson_44_SaladTandoorChicken.h"
#include "tutorial/lessons/TutorialLesson_45_MovingToZudevIdadid.h"
#include "tutorial/lessons/TutorialLesson_46_RoomsAndGarbage.h"
#include "tutorial/lessons/TutorialLesson_47_Smoothie.h"
#include "tutorial/lessons/TutorialLesson_48_SpecialGuest.h"
#include "tutorial/lessons/TutorialLesson_49_Grill.h"
#include "tutorial/lessons/TutorialLesson_50_Souvenirs.h"
#include "tutorial/lessons/TutorialLesson_51_SmoothieCoconut.h"
#include "tutorial/lessons/TutorialLesson_52_SmoothieWatermelon.h"
#include "tutorial/lessons/TutorialLesson_53_ColoredRooms.h"
#include "tutorial/lessons/TutorialLesson_54_CapsulesBubble.h"
#include "tutorial/lessons/TutorialLesson_55_BarCoffee.h"
#include "tutorial/lessons/TutorialLesson_56_LuggageStand.h"
#include "tutorial/lessons/TutorialLesson_57_KitchenFood.h"
#include "tutorial/lessons/TutorialLesson_58_BerriesWaffles.h"
#include "tutorial/lessons/TutorialLesson_59_CinnamonBuns.h"
#include "tutorial/lessons/TutorialLesson_60_Colored_Rooms.h"
#include "tutorial/lessons/TutorialLesson_61_MilkShake.h"
#include "tutorial/lessons/TutorialLesson_62_Luggage.h"
#include "tutorial/lessons/TutorialLesson_63_KneadingMachine.h"
#include "tutorial/lessons/TutorialLesson_64_Oven.h"
#include "tutorial/lessons/TutorialLesson_65_Snackreck.h"
#include "tutorial/lessons/TutorialLesson_66_ColoredRooms.h"
#include "tutorial/lessons/tutorialLesson_67_LuggageRack.h"
#include "tutorial/lessons/tutorialLesson_68_ZombieCocktail.h"
#include "tutorial/lessons/TutorialLesson_69_SpecialGuest.h"
#include "tutorial/lessons/tutorialLesson_70_BlackBurger.h"
#include "tutorial/lessons/tutorialLesson_71_PhotoArea.h"
#include "tutorial/lessons/tutorialLesson_72_Marshmallows.h"
#include "tutorial/lessons/tutorialLesson_73_BurgerSauce.h"
#include "tutorial/lessons/TutorialLesson_Demo.h"
#include "tutorial/lessons/TutorialLesson_GiftBoosters.h"
#include "tutorial/lessons/TutorialLesson_MarathonQualified.h"
#include "tutorial/lessons/TutorialLesson_MarathonStart.h"
#include "tutorial/lessons/TutorialLesson_NextHotelWarmups.h"
#include "tutorial/lessons/TutorialLesson_SeasonPassStart.h"
#include "tutorial/lessons/TutorialLesson_StartPopupBoosters.h"
#include "tutorial/lessons/TutorialLesson_StartPopupRestrictions.h"
#include "tutorial/lessons/TutorialLesson_TalksDemo.h"
#include "tutorial/lessons/TutorialLesson_TestItems.h"
#include "tutorial/lessons/TutorialLesson_TestSkins.h"
#include "tutorial/lessons/TutorialLesson_TestTutorialHighlight.h"
#include "tutorial/lessons/TutorialLesson_TestWithSync.h"
#include "tutorial/lessons/TutorialLesson_Wardrobe.h"

namespace Core::AppModule::Tutorial {
namespace {

using L = LessonId;
using T = LessonStartTriggerEvent;

// Gives a maker that builds a new lesson on each call, so no progress is shared between two runs
// of one lesson. A class that cannot be built from the start context fails to compile at its Meta
// line in the constructor.
template <class Lesson>
LessonsMeta::Maker Make() {
    return [](std::shared_ptr<const LessonStartContext> ctx) { return std::make_shared<Lesson>(std::move(ctx)); };
}

// Null while the app has no routines. The predicates below test for it and answer false, so a
// marathon lesson just does not start yet.
Happenings::Marathon::MarathonCtl* Marathon(Core::App& app) {
    return app.appRoutines ? app.appRoutines->marathonCtl() : nullptr;
}
// Differs from MarathonStartSmiles only in the target. Both lessons listen to the same trigger, so
// the controller's answer for each target decides which of them may start.
bool MarathonStartLikes(Core::App& app) {
    auto* ctl = Marathon(app);
    return ctl && ctl->CanStartMarathonStartLesson(Model::Happenings::MarathonTarget::likes);
}
bool MarathonStartSmiles(Core::App& app) {
    auto* ctl = Marathon(app);
    return ctl && ctl->CanStartMarathonStartLesson(Model::Happenings::MarathonTarget::smiles);
}
// Names no target, unlike the two start checks, so one lesson serves a qualification for either.
bool MarathonQualified(Core::App& app) {
    auto* ctl = Marathon(app);
    return ctl && ctl->CanStartMarathonQualifiedLesson();
}

// The skin is a template argument so that each instance is a plain function taking only the app,
// the form in which the other predicates are handed to a condition.
template <Model::Happenings::SeasonPassSkin skin>
bool SeasonPassStart(Core::App& app) {
    auto* ctl = app.appRoutines ? app.appRoutines->seasonPassCtl() : nullptr;
    return ctl && ctl->CanStartSeasonPassLesson(skin);
}

// Reads a flag stored with the player. Once that flag is set the lesson is no longer available,
// whichever lessons were completed.
bool WardrobeAvatarsNotSeen(Core::App& app) { return !app.player()->tutorial.wardrobeAvatars; }

// Due from level 18 of hotel 1 on, until the player's flag is set. With hotel 1 as the furthest,
// level 17 is too early and level 18 passes.
bool WardrobeFirstSuitDue(Core::App& app) {
    const auto& hotels = app.player()->progress.hotels;
    // Takes the level from the furthest hotel, not the current one, so going back to an earlier
    // hotel does not make the lesson unavailable again.
    const Model::GameData::LevelCond furthest{hotels.maxHotelId, hotels.Get(hotels.maxHotelId).level};
    return !(furthest < Model::GameData::LevelCond{1, 18}) && !app.player()->tutorial.wardrobeFirstSuit;
}

}  // namespace

// Built once, on the first call, and shared by reference afterwards. The ids are cast from
// numbers, so the compiler does not notice a number that matches no lesson.
const std::set<LessonId>& LessonsMeta::appRoutinesExpectedLessons() {
    // Several of these ids also appear as the previous lesson in the constructor's table: 210 for
    // the second lesson of hotel 2, 310 for that of hotel 3, and 510 for the first of hotel 5.
    // Renumbering a lesson therefore means changing both places.
    static const std::set<LessonId> expected{
        L::none, L(90), L(11100), L(11101), L(11000), L(105), L(210), L(310),
        L(410), L(710), L(610), L(810), L(510), L(11300), L(11301)};
    return expected;
}

// Each line gives the id, the maker, the condition and the level flag. Level conditions name the
// trigger, hotel, level and previous lesson in that order. The flag is true for the entries
// started by levelStart and for the very first numbered lesson, and false for the rest. An id used
// twice makes the constructor throw.
LessonsMeta::LessonsMeta() {
    // A null condition means that IsLessonAvailable is false for every trigger. This lesson and
    // the six after it can only be created directly by id.
    Meta(L::tutorialLesson_Demo, Make<Lessons::TutorialLesson_Demo>(), nullptr, false);
    Meta(L::tutorialLesson_TalksDemo, Make<Lessons::TutorialLesson_TalksDemo>(), nullptr, false);
    Meta(L::tutorialLesson_TestWithoutSync, Make<Lessons::TutorialLesson_TestWithoutSync>(), nullptr, false);
    Meta(L::tutorialLesson_TestWithSync, Make<Lessons::TutorialLesson_TestWithSync>(), nullptr, false);
    Meta(L::tutorialLesson_TestItems, Make<Lessons::TutorialLesson_TestItems>(), nullptr, false);
    Meta(L::tutorialLesson_TestSkins, Make<Lessons::TutorialLesson_TestSkins>(), nullptr, false);
    Meta(L::tutorialLesson_TestTutorialHighlight, Make<Lessons::TutorialLesson_TestTutorialHighlight>(), nullptr, false);
    // From here to the season pass lessons a condition is a trigger plus a predicate, with no
    // level or previous lesson given, so these lessons stand outside the numbered chain.
    Meta(L::tutorialLesson_MarathonStartLikes, Make<Lessons::TutorialLesson_MarathonStartLikes>(), std::make_shared<TutorialCondition>(T::marathonRoutineStart, MarathonStartLikes), false);
    Meta(L::tutorialLesson_MarathonStartSmiles, Make<Lessons::TutorialLesson_MarathonStartSmiles>(), std::make_shared<TutorialCondition>(T::marathonRoutineStart, MarathonStartSmiles), false);
    // Waits for the end of qualification instead of the routine's start, so it does not compete
    // with the two lessons above for one trigger.
    Meta(L::tutorialLesson_MarathonQualified, Make<Lessons::TutorialLesson_MarathonQualified>(), std::make_shared<TutorialCondition>(T::marathonQualificationDone, MarathonQualified), false);
    Meta(L::tutorialLesson_WardrobeAvatars, Make<Lessons::TutorialLesson_WardrobeAvatars>(), std::make_shared<TutorialCondition>(T::wardrobeAvatarsOpened, WardrobeAvatarsNotSeen), false);
    // Shares metaOpened with several numbered lessons, so the predicate alone keeps it from being
    // available on each opening.
    Meta(L::tutorialLesson_WardrobeFirstSuit, Make<Lessons::TutorialLesson_WardrobeFirstSuit>(), std::make_shared<TutorialCondition>(T::metaOpened, WardrobeFirstSuitDue), false);
    // The two season pass lessons have one trigger and differ in the skin compiled into the
    // predicate. A new skin needs its own instance here as well as its own lesson.
    Meta(L::tutorialLesson_SeasonPassStartCabaret, Make<Lessons::TutorialLesson_SeasonPassStartCabaret>(), std::make_shared<TutorialCondition>(T::seasonPassRoutineStart, SeasonPassStart<Model::Happenings::SeasonPassSkin::cabaret>), false);
    Meta(L::tutorialLesson_SeasonPassStartHalloween, Make<Lessons::TutorialLesson_SeasonPassStartHalloween>(), std::make_shared<TutorialCondition>(T::seasonPassRoutineStart, SeasonPassStart<Model::Happenings::SeasonPassSkin::halloween>), false);
    // Start of the numbered chain, with none as its previous lesson. It is the one entry with the
    // level flag that starts from metaOpened and not from levelStart.
    Meta(L::tutorialLesson_01_FirstLevel, Make<Lessons::TutorialLesson_01_FirstLevel>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 1, L::none), true);
    // Shares hotel 1, level 2 with the next entry. This one belongs to the hotel view and the next
    // to the level, and the chain of previous ids puts them in order.
    Meta(L::tutorialLesson_02_FirstMetaEnter, Make<Lessons::TutorialLesson_02_FirstMetaEnter>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 2, L(10)), false);
    // Asked for a custom level 1-2, CustomLevelLessonFactoryByLevel passes over the entry above,
    // whose flag is false, and picks this one.
    Meta(L::tutorialLesson_03_CoinsGoal, Make<Lessons::TutorialLesson_03_CoinsGoal>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 2, L(20)), true);
    Meta(L::tutorialLesson_04_HandsAndCoffee, Make<Lessons::TutorialLesson_04_HandsAndCoffee>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 3, L(30)), true);
    Meta(L::tutorialLesson_05_Likes, Make<Lessons::TutorialLesson_05_Likes>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 6, L(40)), true);
    // A booster is taught in two lessons on the same level: the gift is opened first, then the
    // start popup shows its use. The second names the id that follows the first, so they cannot
    // swap.
    Meta(L::tutorialLesson_06_01_SpeedBoosterCollect, Make<Lessons::TutorialLesson_06_01_SpeedBoosterCollect>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 7, L(50)), false);
    Meta(L::tutorialLesson_06_SpeedBooster, Make<Lessons::TutorialLesson_06_SpeedBooster>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 7, L(60)), false);
    // This condition is given only the previous lesson; its trigger and level are not set in this
    // table. Look in its own class before changing when the lesson starts.
    Meta(L::tutorialLesson_07_NewKitchen, Make<Lessons::TutorialLesson_07_NewKitchen>(), std::make_shared<Lesson07_NewKitchen_Condition>(L(65)), false);
    Meta(L::tutorialLesson_08_Sandwiches, Make<Lessons::TutorialLesson_08_Sandwiches>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 9, L(70)), true);
    // First of three lessons on level 10 of hotel 1. They run on preMetaOpened, giftOpenStart and
    // levelStart, and each names a later previous id: 80, 90 and 95.
    Meta(L::tutorialLesson_09_MyHotelsScreen, Make<Lessons::TutorialLesson_09_MyHotelsScreen>(), std::make_shared<TutorialCondition>(T::preMetaOpened, 1, 10, L(80)), false);
    Meta(L::tutorialLesson_10_01_ConfettiCollect, Make<Lessons::TutorialLesson_10_01_ConfettiCollect>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 10, L(90)), false);
    // Of the three lessons for this level only this one has the level flag, so a custom level 1-10
    // gets this lesson.
    Meta(L::tutorialLesson_10_Confetti, Make<Lessons::TutorialLesson_10_Confetti>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 10, L(95)), true);
    // Takes the same four values as a plain condition, but through a type of its own. Replacing it
    // with TutorialCondition would compile and lose whatever that type adds.
    Meta(L::tutorialLesson_11_01_AchievementBook, Make<Lessons::TutorialLesson_11_01_AchievementBook>(), std::make_shared<AchievementBookCondition>(T::metaOpened, 1, 11, L(100)), false);
    // Opens on the level's start popup and not in the level, hence the false flag. No other entry
    // names level 13 of hotel 1, so a custom level there gets no lesson.
    Meta(L::tutorialLesson_11_NoBanish, Make<Lessons::TutorialLesson_11_NoBanish>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 13, L(105)), false);
    Meta(L::tutorialLesson_12_NoTrash, Make<Lessons::TutorialLesson_12_NoTrash>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 16, L(110)), false);
    Meta(L::tutorialLesson_13_Smiles, Make<Lessons::TutorialLesson_13_Smiles>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 21, L(120)), true);
    // Another pair on one level: the gift here, the use in the next entry. This time the second
    // part runs in the level itself, so it starts on levelStart and carries the flag.
    Meta(L::tutorialLesson_14_01_SuperBloomCollect, Make<Lessons::TutorialLesson_14_01_SuperBloomCollect>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 24, L(130)), false);
    Meta(L::tutorialLesson_14_SuperBloom, Make<Lessons::TutorialLesson_14_SuperBloom>(), std::make_shared<TutorialCondition>(T::levelStart, 1, 24, L(135)), true);
    Meta(L::tutorialLesson_15_NoExpire, Make<Lessons::TutorialLesson_15_NoExpire>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 27, L(140)), false);
    Meta(L::tutorialLesson_16_TimeBoosterReward, Make<Lessons::TutorialLesson_16_TimeBoosterReward>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 28, L(150)), false);
    // The class built here has a different name from the id. Searching the code for the id's name
    // will not lead to the lesson; follow the maker.
    Meta(L::tutorialLesson_17_TimeBooster, Make<Lessons::TutorialLesson_17_SpeedBooster>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 28, L(160)), false);
    // The two warm-up lessons sit on neighbouring levels, 38 and 39, and start in the hotel view,
    // so neither has the level flag.
    Meta(L::tutorialLesson_18_NextHotelWarmup, Make<Lessons::TutorialLesson_18_NextHotelWarmup>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 38, L(170)), false);
    Meta(L::tutorialLesson_19_NextHotelWarmup, Make<Lessons::TutorialLesson_19_NextHotelWarmup>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 39, L(180)), false);
    // First lesson of hotel 2. It still names a previous lesson, so reaching the hotel is not the
    // only thing its condition is given.
    Meta(L::tutorialLesson_20_ChekInAndSoap, Make<Lessons::TutorialLesson_20_ChekInAndSoap>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 1, L(190)), true);
    // The previous id jumps from 190 to 210 here. Ids do not grow by a fixed step, so read the
    // previous lesson from the line and do not work it out from the one above.
    Meta(L::tutorialLesson_21_ColoredRooms, Make<Lessons::TutorialLesson_21_ColoredRooms>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 2, L(210)), true);
    Meta(L::tutorialLesson_22_CoffeeMaker, Make<Lessons::TutorialLesson_22_CoffeeMaker>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 4, L(220)), true);
    // Gift first and popup second on level 6, the same arrangement as the booster pair of hotel 1,
    // level 7.
    Meta(L::tutorialLesson_23_01_DoubleIncomeBoosterCollect, Make<Lessons::TutorialLesson_23_01_DoubleIncomeBoosterCollect>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 2, 6, L(230)), false);
    Meta(L::tutorialLesson_23_DoubleIncomeBooster, Make<Lessons::TutorialLesson_23_DoubleIncomeBooster>(), std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 2, 6, L(240)), false);
    Meta(L::tutorialLesson_24_PastaMaker, Make<Lessons::TutorialLesson_24_PastaMaker>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 8, L(250)), true);
    // A gift lesson that stands alone: no second lesson is registered for level 11 of hotel 2.
    Meta(L::tutorialLesson_25_Tokens, Make<Lessons::TutorialLesson_25_Tokens>(), std::make_shared<TutorialCondition>(T::giftOpenStart, 2, 11, L(260)), false);
    Meta(L::tutorialLesson_26_Taxi, Make<Lessons::TutorialLesson_26_Taxi>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 14, L(270)), true);
    Meta(L::tutorialLesson_27_Bathrobe, Make<Lessons::TutorialLesson_27_Bathrobe>(), std::make_shared<TutorialCondition>(T::levelStart, 2, 21, L(280)), true);
    // Hotel, level and previous lesson are all left empty, so the lesson is bound to no place in
    // the chain and GetLastCompletedLessonId answers none for it.
    Meta(L::tutorialLesson_28_SecondChancePopup, Make<Lessons::TutorialLesson_28_SecondChancePopup>(), std::make_shared<SecondChanceCondition>(T::secondChancePopupOpened, std::nullopt, std::nullopt, std::nullopt), false);
    // The only levelStart entry without a previous lesson. The empty value is not the same as
    // passing none to the condition, although GetLastCompletedLessonId gives none in both cases.
    Meta(L::tutorialLesson_29_ColoredRooms, Make<Lessons::TutorialLesson_29_ColoredRooms>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 1, std::nullopt), true);
    // From here on each levelStart entry names a previous lesson again, through to the end of the
    // table.
    Meta(L::tutorialLesson_30_CoffeeMaker, Make<Lessons::TutorialLesson_30_CoffeeMaker>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 3, L(310)), true);
    Meta(L::tutorialLesson_31_Fireplace, Make<Lessons::TutorialLesson_31_Fireplace>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 4, L(320)), true);
    Meta(L::tutorialLesson_32_KitchenAndRaclette, Make<Lessons::TutorialLesson_32_KitchenAndRaclette>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 7, L(330)), true);
    Meta(L::tutorialLesson_33_Fruits, Make<Lessons::TutorialLesson_33_Fruits>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 13, L(340)), true);
    Meta(L::tutorialLesson_34_CordonBleu, Make<Lessons::TutorialLesson_34_CordonBleu>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 15, L(350)), true);
    Meta(L::tutorialLesson_35_Cupcakes, Make<Lessons::TutorialLesson_35_Cupcakes>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 20, L(360)), true);
    Meta(L::tutorialLesson_36_Cakes, Make<Lessons::TutorialLesson_36_Cakes>(), std::make_shared<TutorialCondition>(T::levelStart, 3, 23, L(370)), true);
    // First lesson of hotel 4. Its previous id is 380, while the next entry names 410; the same
    // kind of jump occurs at the start of hotels 6, 7 and 8.
    Meta(L::tutorialLesson_37_ColoredRooms, Make<Lessons::TutorialLesson_37_ColoredRooms>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 1, L(380)), true);
    Meta(L::tutorialLesson_38_TandoorChicken, Make<Lessons::TutorialLesson_38_TandoorChicken>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 3, L(410)), true);
    Meta(L::tutorialLesson_39_GingerTea, Make<Lessons::TutorialLesson_39_GingerTea>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 5, L(420)), true);
    Meta(L::tutorialLesson_40_Parking, Make<Lessons::TutorialLesson_40_Parking>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 7, L(430)), true);
    Meta(L::tutorialLesson_41_Show, Make<Lessons::TutorialLesson_41_Show>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 9, L(440)), true);
    Meta(L::tutorialLesson_42_MasalaTea, Make<Lessons::TutorialLesson_42_MasalaTea>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 13, L(450)), true);
    Meta(L::tutorialLesson_43_RiceTandoorChicken, Make<Lessons::TutorialLesson_43_RiceTandoorChicken>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 16, L(460)), true);
    Meta(L::tutorialLesson_44_SaladTandoorChicken, Make<Lessons::TutorialLesson_44_SaladTandoorChicken>(), std::make_shared<TutorialCondition>(T::levelStart, 4, 21, L(470)), true);
    // Tied to unlocking the next hotel and not to playing a level, so it has no level flag. The
    // level given is 81, far beyond the last level lesson of hotel 4, which is at 21.
    Meta(L::tutorialLesson_45_MovingToZudevIdadid, Make<Lessons::TutorialLesson_45_MovingToZudevIdadid>(), std::make_shared<TutorialCondition>(T::unlockNextHotel, 4, 81, L(480)), false);
    // First lesson of hotel 5, naming 510. Unlike in hotels 4 and 6, the jump in the previous id
    // falls on the hotel's first entry and not on its second.
    Meta(L::tutorialLesson_46_RoomsAndGarbage, Make<Lessons::TutorialLesson_46_RoomsAndGarbage>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 1, L(510)), true);
    Meta(L::tutorialLesson_47_Smoothie, Make<Lessons::TutorialLesson_47_Smoothie>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 3, L(520)), true);
    Meta(L::tutorialLesson_48_SpecialGuest, Make<Lessons::TutorialLesson_48_SpecialGuest>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 4, L(530)), true);
    Meta(L::tutorialLesson_49_Grill, Make<Lessons::TutorialLesson_49_Grill>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 7, L(540)), true);
    Meta(L::tutorialLesson_50_Souvenirs, Make<Lessons::TutorialLesson_50_Souvenirs>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 9, L(550)), true);
    Meta(L::tutorialLesson_51_SmoothieCoconut, Make<Lessons::TutorialLesson_51_SmoothieCoconut>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 13, L(560)), true);
    Meta(L::tutorialLesson_52_SmoothieWatermelon, Make<Lessons::TutorialLesson_52_SmoothieWatermelon>(), std::make_shared<TutorialCondition>(T::levelStart, 5, 20, L(570)), true);
    // First lesson of hotel 6. From here to the end all entries are level lessons with distinct
    // levels, so a custom level matches at most one of them.
    Meta(L::tutorialLesson_53_ColoredRooms, Make<Lessons::TutorialLesson_53_ColoredRooms>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 1, L(580)), true);
    Meta(L::tutorialLesson_54_CapsulesBubble, Make<Lessons::TutorialLesson_54_CapsulesBubble>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 2, L(610)), true);
    Meta(L::tutorialLesson_55_BarCoffee, Make<Lessons::TutorialLesson_55_BarCoffee>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 3, L(620)), true);
    Meta(L::tutorialLesson_56_LuggageStand, Make<Lessons::TutorialLesson_56_LuggageStand>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 4, L(630)), true);
    Meta(L::tutorialLesson_57_KitchenFood, Make<Lessons::TutorialLesson_57_KitchenFood>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 6, L(640)), true);
    Meta(L::tutorialLesson_58_BerriesWaffles, Make<Lessons::TutorialLesson_58_BerriesWaffles>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 12, L(650)), true);
    Meta(L::tutorialLesson_59_CinnamonBuns, Make<Lessons::TutorialLesson_59_CinnamonBuns>(), std::make_shared<TutorialCondition>(T::levelStart, 6, 17, L(660)), true);
    // Levels inside a hotel rise from line to line but with gaps, here 1, 3, 4, 6, 9 and 12. A
    // level in a gap, such as 7-2, has no lesson.
    Meta(L::tutorialLesson_60_Colored_Rooms, Make<Lessons::TutorialLesson_60_Colored_Rooms>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 1, L(670)), true);
    Meta(L::tutorialLesson_61_MilkShake, Make<Lessons::TutorialLesson_61_MilkShake>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 3, L(710)), true);
    Meta(L::tutorialLesson_62_Luggage, Make<Lessons::TutorialLesson_62_Luggage>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 4, L(720)), true);
    Meta(L::tutorialLesson_63_KneadingMachine, Make<Lessons::TutorialLesson_63_KneadingMachine>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 6, L(730)), true);
    Meta(L::tutorialLesson_64_Oven, Make<Lessons::TutorialLesson_64_Oven>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 9, L(740)), true);
    Meta(L::tutorialLesson_65_Snackreck, Make<Lessons::TutorialLesson_65_Snackreck>(), std::make_shared<TutorialCondition>(T::levelStart, 7, 12, L(750)), true);
    Meta(L::tutorialLesson_66_ColoredRooms, Make<Lessons::TutorialLesson_66_ColoredRooms>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 1, L(760)), true);
    // From here some lesson classes start with a small letter, just like the enum values. The L::
    // name is the id and the Lessons:: name is the class.
    Meta(L::tutorialLesson_67_LuggageRack, Make<Lessons::tutorialLesson_67_LuggageRack>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 2, L(810)), true);
    // The id's name contains a Cyrillic letter that looks like a Latin C, while the class name is
    // plain Latin. Copy the id from its declaration; typed by hand it will not match.
    Meta(L::tutorialLesson_68_ZombieСocktail, Make<Lessons::tutorialLesson_68_ZombieCocktail>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 3, L(820)), true);
    Meta(L::tutorialLesson_69_SpecialGuest, Make<Lessons::TutorialLesson_69_SpecialGuest>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 4, L(830)), true);
    Meta(L::tutorialLesson_70_BlackBurger, Make<Lessons::tutorialLesson_70_BlackBurger>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 6, L(840)), true);
    Meta(L::tutorialLesson_71_PhotoArea, Make<Lessons::tutorialLesson_71_PhotoArea>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 8, L(850)), true);
    Meta(L::tutorialLesson_72_Marshmallows, Make<Lessons::tutorialLesson_72_Marshmallows>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 12, L(860)), true);
    // A lesson added after this one should have an id of its own and name the lesson it follows.
    // If it shares a hotel and level with an earlier flagged entry, the earlier one wins for
    // custom levels.
    Meta(L::tutorialLesson_73_BurgerSauce, Make<Lessons::tutorialLesson_73_BurgerSauce>(), std::make_shared<TutorialCondition>(T::levelStart, 8, 14, L(870)), true);
}

void LessonsMeta::Meta(LessonId lessonId, Maker make, std::shared_ptr<const LessonCondition> condition,
                       bool isGameLevelSession) {
    // Checked before anything is changed, so a refused lesson leaves both the list and the index
    // as they were.
    if (byId.contains(lessonId))
        throw std::invalid_argument(fmt::format("Lesson {0} is registered twice", Core::Utils::EnumName(lessonId)));
    Entry entry;
    entry.lessonId = lessonId;
    // Both the condition and the maker are stored as given, empty or not. The lookups below test
    // for empty ones.
    entry.condition = std::move(condition);
    entry.isGameLevelSession = isGameLevelSession;
    entry.make = std::move(make);
    // The size before the push is the position the entry is about to take: 0 for the first, 1 for
    // the second. Moving this line below the push would make each index one too high. An index is
    // kept and not a pointer, because the list may move its entries as it grows.
    byId.emplace(lessonId, entries.size());
    entries.push_back(std::move(entry));
}

// The result points into the list, so it must not be kept across a later call of Meta. Null means
// that the id was never registered.
const LessonsMeta::Entry* LessonsMeta::Find(LessonId id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : &entries[found->second];
}

// Lets a caller ask first, since creating an unknown lesson throws. An entry registered with an
// empty maker also counts as not creatable.
bool LessonsMeta::CanCreate(LessonId id) const {
    const Entry* entry = Find(id);
    return entry && entry->make;
}

LessonsMeta::LessonPtr LessonsMeta::CreateTutorialLessonById(LessonId id, std::shared_ptr<const LessonStartContext> ctx) const {
    const Entry* entry = Find(id);
    // The message carries the number and not the name, so it is useful even for an id that has no
    // enum name.
    if (!entry || !entry->make) throw std::out_of_range(fmt::format("Cant create lesson with id {0}", static_cast<int32_t>(id)));
    // The context is handed on to the lesson. Whether the lesson is available is not asked here,
    // so callers that care must call IsLessonAvailable themselves.
    return entry->make(std::move(ctx));
}

// Null has two meanings: an unknown id, or a lesson registered without a condition. Use Find or
// CanCreate where the difference matters.
std::shared_ptr<const LessonCondition> LessonsMeta::GetCondition(LessonId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->condition : nullptr;
}

// Answers none in three cases: an unknown id, no condition, or a condition that names no previous
// lesson. For tutorialLesson_03_CoinsGoal it gives the id 20.
LessonId LessonsMeta::GetLastCompletedLessonId(LessonId id) const {
    auto condition = GetCondition(id);
    return condition && condition->lastCompletedLessonId ? *condition->lastCompletedLessonId : LessonId::none;
}

// An unknown lesson is simply unavailable and does not throw. For the rest the condition decides,
// from the state of the app and the trigger that has just occurred.
bool LessonsMeta::IsLessonAvailable(Core::App& app, LessonId lessonId, LessonStartTriggerEvent trigger) const {
    auto condition = GetCondition(lessonId);
    return condition && condition->IsAvailable(app, trigger);
}

LessonsMeta::CustomLevelFactory LessonsMeta::CustomLevelLessonFactoryByLevel(int32_t hotelId, int32_t levelNum) const {
    // Registration order matters here, because the first entry that fits is taken.
    for (const Entry& entry : entries) {
        // The condition is tested for null before it is asked. For level 1-7 the two booster
        // lessons are skipped for their false flag, so they give no factory.
        if (!entry.isGameLevelSession || !entry.condition || !entry.condition->NamesLevel({hotelId, levelNum})) continue;
        // The id is copied out so that the factory holds no reference to the entry; it is looked
        // up again when the factory is called.
        const LessonId id = entry.lessonId;
        // The factory captures this, so the table has to outlive each factory it gave out.
        return [this, id](std::shared_ptr<const Model::Level::CustomLevelStart> start) {
            // The context carries no trigger, as the level is started directly. The player's
            // progress is not checked either, so a custom level can show its lesson out of turn.
            return CreateTutorialLessonById(
                id, std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::none, std::nullopt, true,
                                                               std::move(start)));
        };
    }
    // A level without a lesson gives a null factory, which the caller must test before calling.
    return nullptr;
}

}  // namespace Core::AppModule::Tutorial
