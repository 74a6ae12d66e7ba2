#include "tutorial/LessonsMeta.h"

#include <stdexcept>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/EnumNames.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/lessons/TutorialLesson_01_FirstLevel.h"
#include "tutorial/lessons/TutorialLesson_02_FirstMetaEnter.h"
#include "tutorial/lessons/TutorialLesson_Demo.h"
#include "tutorial/lessons/TutorialLesson_TalksDemo.h"
#include "tutorial/lessons/TutorialLesson_TestTutorialHighlight.h"
#include "tutorial/lessons/TutorialLesson_TestWithSync.h"

namespace Core::AppModule::Tutorial {
namespace {

using L = LessonId;
using T = LessonStartTriggerEvent;

template <class Lesson>
LessonsMeta::Maker Make() {
    return [](std::shared_ptr<const LessonStartContext> ctx) { return std::make_shared<Lesson>(std::move(ctx)); };
}

// The live features' lessons whose controllers are not in the game yet.
bool NotYetInTheGame(Core::App&) { return false; }

bool WardrobeAvatarsNotSeen(Core::App& app) { return !app.player()->tutorial.wardrobeAvatars; }

bool WardrobeFirstSuitDue(Core::App& app) {
    const auto& hotels = app.player()->progress.hotels;
    const Model::GameData::LevelCond furthest{hotels.maxHotelId, hotels.Get(hotels.maxHotelId).level};
    return !(furthest < Model::GameData::LevelCond{1, 18}) && !app.player()->tutorial.wardrobeFirstSuit;
}

}  // namespace

const std::set<LessonId>& LessonsMeta::appRoutinesExpectedLessons() {
    static const std::set<LessonId> expected{
        L::none, L(90), L(11100), L(11101), L(11000), L(105), L(210), L(310),
        L(410), L(710), L(610), L(810), L(510), L(11300), L(11301)};
    return expected;
}

LessonsMeta::LessonsMeta() {
    Meta(L::tutorialLesson_Demo, Make<Lessons::TutorialLesson_Demo>(), nullptr, false);
    Meta(L::tutorialLesson_TalksDemo, Make<Lessons::TutorialLesson_TalksDemo>(), nullptr, false);
    Meta(L::tutorialLesson_TestWithoutSync, Make<Lessons::TutorialLesson_TestWithoutSync>(), nullptr, false);
    Meta(L::tutorialLesson_TestWithSync, Make<Lessons::TutorialLesson_TestWithSync>(), nullptr, false);
    Meta(L::tutorialLesson_TestItems, nullptr, nullptr, false);
    Meta(L::tutorialLesson_TestSkins, nullptr, nullptr, false);
    Meta(L::tutorialLesson_TestTutorialHighlight, Make<Lessons::TutorialLesson_TestTutorialHighlight>(), nullptr, false);
    Meta(L::tutorialLesson_MarathonStartLikes, nullptr, std::make_shared<TutorialCondition>(T::marathonRoutineStart, NotYetInTheGame), false);
    Meta(L::tutorialLesson_MarathonStartSmiles, nullptr, std::make_shared<TutorialCondition>(T::marathonRoutineStart, NotYetInTheGame), false);
    Meta(L::tutorialLesson_MarathonQualified, nullptr, std::make_shared<TutorialCondition>(T::marathonQualificationDone, NotYetInTheGame), false);
    Meta(L::tutorialLesson_WardrobeAvatars, nullptr, std::make_shared<TutorialCondition>(T::wardrobeAvatarsOpened, WardrobeAvatarsNotSeen), false);
    Meta(L::tutorialLesson_WardrobeFirstSuit, nullptr, std::make_shared<TutorialCondition>(T::metaOpened, WardrobeFirstSuitDue), false);
    Meta(L::tutorialLesson_SeasonPassStartCabaret, nullptr, std::make_shared<TutorialCondition>(T::seasonPassRoutineStart, NotYetInTheGame), false);
    Meta(L::tutorialLesson_SeasonPassStartHalloween, nullptr, std::make_shared<TutorialCondition>(T::seasonPassRoutineStart, NotYetInTheGame), false);
    Meta(L::tutorialLesson_01_FirstLevel, Make<Lessons::TutorialLesson_01_FirstLevel>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 1, L::none), true);
    Meta(L::tutorialLesson_02_FirstMetaEnter, Make<Lessons::TutorialLesson_02_FirstMetaEnter>(), std::make_shared<TutorialCondition>(T::metaOpened, 1, 2, L(10)), false);
    Meta(L::tutorialLesson_03_CoinsGoal, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 2, L(20)), true);
    Meta(L::tutorialLesson_04_HandsAndCoffee, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 3, L(30)), true);
    Meta(L::tutorialLesson_05_Likes, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 6, L(40)), true);
    Meta(L::tutorialLesson_06_01_SpeedBoosterCollect, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 7, L(50)), false);
    Meta(L::tutorialLesson_06_SpeedBooster, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 7, L(60)), false);
    Meta(L::tutorialLesson_07_NewKitchen, nullptr, std::make_shared<Lesson07_NewKitchen_Condition>(L(65)), false);
    Meta(L::tutorialLesson_08_Sandwiches, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 9, L(70)), true);
    Meta(L::tutorialLesson_09_MyHotelsScreen, nullptr, std::make_shared<TutorialCondition>(T::preMetaOpened, 1, 10, L(80)), false);
    Meta(L::tutorialLesson_10_01_ConfettiCollect, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 10, L(90)), false);
    Meta(L::tutorialLesson_10_Confetti, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 10, L(95)), true);
    Meta(L::tutorialLesson_11_01_AchievementBook, nullptr, std::make_shared<AchievementBookCondition>(T::metaOpened, 1, 11, L(100)), false);
    Meta(L::tutorialLesson_11_NoBanish, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 13, L(105)), false);
    Meta(L::tutorialLesson_12_NoTrash, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 16, L(110)), false);
    Meta(L::tutorialLesson_13_Smiles, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 21, L(120)), true);
    Meta(L::tutorialLesson_14_01_SuperBloomCollect, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 24, L(130)), false);
    Meta(L::tutorialLesson_14_SuperBloom, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 1, 24, L(135)), true);
    Meta(L::tutorialLesson_15_NoExpire, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 27, L(140)), false);
    Meta(L::tutorialLesson_16_TimeBoosterReward, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 1, 28, L(150)), false);
    Meta(L::tutorialLesson_17_TimeBooster, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 1, 28, L(160)), false);
    Meta(L::tutorialLesson_18_NextHotelWarmup, nullptr, std::make_shared<TutorialCondition>(T::metaOpened, 1, 38, L(170)), false);
    Meta(L::tutorialLesson_19_NextHotelWarmup, nullptr, std::make_shared<TutorialCondition>(T::metaOpened, 1, 39, L(180)), false);
    Meta(L::tutorialLesson_20_ChekInAndSoap, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 1, L(190)), true);
    Meta(L::tutorialLesson_21_ColoredRooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 2, L(210)), true);
    Meta(L::tutorialLesson_22_CoffeeMaker, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 4, L(220)), true);
    Meta(L::tutorialLesson_23_01_DoubleIncomeBoosterCollect, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 2, 6, L(230)), false);
    Meta(L::tutorialLesson_23_DoubleIncomeBooster, nullptr, std::make_shared<TutorialCondition>(T::levelStartPopupOpened, 2, 6, L(240)), false);
    Meta(L::tutorialLesson_24_PastaMaker, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 8, L(250)), true);
    Meta(L::tutorialLesson_25_Tokens, nullptr, std::make_shared<TutorialCondition>(T::giftOpenStart, 2, 11, L(260)), false);
    Meta(L::tutorialLesson_26_Taxi, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 14, L(270)), true);
    Meta(L::tutorialLesson_27_Bathrobe, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 2, 21, L(280)), true);
    Meta(L::tutorialLesson_28_SecondChancePopup, nullptr, std::make_shared<SecondChanceCondition>(T::secondChancePopupOpened, std::nullopt, std::nullopt, std::nullopt), false);
    Meta(L::tutorialLesson_29_ColoredRooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 1, std::nullopt), true);
    Meta(L::tutorialLesson_30_CoffeeMaker, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 3, L(310)), true);
    Meta(L::tutorialLesson_31_Fireplace, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 4, L(320)), true);
    Meta(L::tutorialLesson_32_KitchenAndRaclette, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 7, L(330)), true);
    Meta(L::tutorialLesson_33_Fruits, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 13, L(340)), true);
    Meta(L::tutorialLesson_34_CordonBleu, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 15, L(350)), true);
    Meta(L::tutorialLesson_35_Cupcakes, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 20, L(360)), true);
    Meta(L::tutorialLesson_36_Cakes, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 3, 23, L(370)), true);
    Meta(L::tutorialLesson_37_ColoredRooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 1, L(380)), true);
    Meta(L::tutorialLesson_38_TandoorChicken, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 3, L(410)), true);
    Meta(L::tutorialLesson_39_GingerTea, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 5, L(420)), true);
    Meta(L::tutorialLesson_40_Parking, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 7, L(430)), true);
    Meta(L::tutorialLesson_41_Show, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 9, L(440)), true);
    Meta(L::tutorialLesson_42_MasalaTea, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 13, L(450)), true);
    Meta(L::tutorialLesson_43_RiceTandoorChicken, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 16, L(460)), true);
    Meta(L::tutorialLesson_44_SaladTandoorChicken, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 4, 21, L(470)), true);
    Meta(L::tutorialLesson_45_MovingToZudevIdadid, nullptr, std::make_shared<TutorialCondition>(T::unlockNextHotel, 4, 81, L(480)), false);
    Meta(L::tutorialLesson_46_RoomsAndGarbage, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 1, L(510)), true);
    Meta(L::tutorialLesson_47_Smoothie, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 3, L(520)), true);
    Meta(L::tutorialLesson_48_SpecialGuest, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 4, L(530)), true);
    Meta(L::tutorialLesson_49_Grill, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 7, L(540)), true);
    Meta(L::tutorialLesson_50_Souvenirs, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 9, L(550)), true);
    Meta(L::tutorialLesson_51_SmoothieCoconut, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 13, L(560)), true);
    Meta(L::tutorialLesson_52_SmoothieWatermelon, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 5, 20, L(570)), true);
    Meta(L::tutorialLesson_53_ColoredRooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 1, L(580)), true);
    Meta(L::tutorialLesson_54_CapsulesBubble, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 2, L(610)), true);
    Meta(L::tutorialLesson_55_BarCoffee, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 3, L(620)), true);
    Meta(L::tutorialLesson_56_LuggageStand, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 4, L(630)), true);
    Meta(L::tutorialLesson_57_KitchenFood, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 6, L(640)), true);
    Meta(L::tutorialLesson_58_BerriesWaffles, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 12, L(650)), true);
    Meta(L::tutorialLesson_59_CinnamonBuns, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 6, 17, L(660)), true);
    Meta(L::tutorialLesson_60_Colored_Rooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 1, L(670)), true);
    Meta(L::tutorialLesson_61_MilkShake, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 3, L(710)), true);
    Meta(L::tutorialLesson_62_Luggage, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 4, L(720)), true);
    Meta(L::tutorialLesson_63_KneadingMachine, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 6, L(730)), true);
    Meta(L::tutorialLesson_64_Oven, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 9, L(740)), true);
    Meta(L::tutorialLesson_65_Snackreck, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 7, 12, L(750)), true);
    Meta(L::tutorialLesson_66_ColoredRooms, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 1, L(760)), true);
    Meta(L::tutorialLesson_67_LuggageRack, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 2, L(810)), true);
    Meta(L::tutorialLesson_68_ZombieСocktail, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 3, L(820)), true);
    Meta(L::tutorialLesson_69_SpecialGuest, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 4, L(830)), true);
    Meta(L::tutorialLesson_70_BlackBurger, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 6, L(840)), true);
    Meta(L::tutorialLesson_71_PhotoArea, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 8, L(850)), true);
    Meta(L::tutorialLesson_72_Marshmallows, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 12, L(860)), true);
    Meta(L::tutorialLesson_73_BurgerSauce, nullptr, std::make_shared<TutorialCondition>(T::levelStart, 8, 14, L(870)), true);
}

void LessonsMeta::Meta(LessonId lessonId, Maker make, std::shared_ptr<const LessonCondition> condition,
                       bool isGameLevelSession) {
    if (byId.contains(lessonId))
        throw std::invalid_argument(fmt::format("Lesson {0} is registered twice", Core::Utils::EnumName(lessonId)));
    Entry entry;
    entry.lessonId = lessonId;
    entry.condition = std::move(condition);
    entry.isGameLevelSession = isGameLevelSession;
    entry.make = std::move(make);
    byId.emplace(lessonId, entries.size());
    entries.push_back(std::move(entry));
}

const LessonsMeta::Entry* LessonsMeta::Find(LessonId id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : &entries[found->second];
}

bool LessonsMeta::CanCreate(LessonId id) const {
    const Entry* entry = Find(id);
    return entry && entry->make;
}

LessonsMeta::LessonPtr LessonsMeta::CreateTutorialLessonById(LessonId id, std::shared_ptr<const LessonStartContext> ctx) const {
    const Entry* entry = Find(id);
    if (!entry || !entry->make) throw std::out_of_range(fmt::format("Cant create lesson with id {0}", static_cast<int32_t>(id)));
    return entry->make(std::move(ctx));
}

std::shared_ptr<const LessonCondition> LessonsMeta::GetCondition(LessonId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->condition : nullptr;
}

LessonId LessonsMeta::GetLastCompletedLessonId(LessonId id) const {
    auto condition = GetCondition(id);
    return condition && condition->lastCompletedLessonId ? *condition->lastCompletedLessonId : LessonId::none;
}

bool LessonsMeta::IsLessonAvailable(Core::App& app, LessonId lessonId, LessonStartTriggerEvent trigger) const {
    auto condition = GetCondition(lessonId);
    return condition && condition->IsAvailable(app, trigger);
}

LessonsMeta::CustomLevelFactory LessonsMeta::CustomLevelLessonFactoryByLevel(int32_t hotelId, int32_t levelNum) const {
    for (const Entry& entry : entries) {
        if (!entry.isGameLevelSession || !entry.condition || !entry.condition->NamesLevel({hotelId, levelNum})) continue;
        const LessonId id = entry.lessonId;
        return [this, id](std::shared_ptr<const Model::Level::CustomLevelStart> start) {
            return CreateTutorialLessonById(
                id, std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::none, std::nullopt, true,
                                                               std::move(start)));
        };
    }
    return nullptr;
}

}  // namespace Core::AppModule::Tutorial
