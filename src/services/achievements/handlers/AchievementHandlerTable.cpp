/*
 * Binds achievement types to the handler objects that count their progress. BuildTable makes one
 * configured handler for each type it lists, Install copies that list into the shared
 * AchievementsHandlers registry once, and Get looks a type up there. The module's constructor
 * calls Install, and Dispatch calls Get for a record that carries no handler of its own. Many
 * types share a handler class and differ just in the items, upgrades, hotel number or guest kind
 * passed to it, so a new achievement often needs one more row and no new class.
 */
#include "services/achievements/handlers/AchievementHandlerTable.h"

#include <utility>
#include <vector>

#include "data/player/achievements/AchievementsHandlers.h"
#include "level/planning/model/ItemLists.h"
#include "services/achievements/handlers/BirsekAchievements.h"
#include "services/achievements/handlers/LevelResultHandlers.h"
#include "services/achievements/handlers/OrderHandlers.h"
#include "services/achievements/handlers/RoZazeAchievements.h"
#include "services/achievements/handlers/UpgradeHandlers.h"
#include "services/achievements/handlers/UsageHandlers.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler {
namespace {

using namespace Handlers;
using Model::AchievementsModel::AchievementType;
using Model::Director::ItemLists;
using Type = AchievementType;
using Items = std::set<ItemId>;
using Upgrades = std::vector<UpgradeId>;
using HandlerPtr = std::shared_ptr<Model::GameData::AchievementData::AchievementTypeHandler>;

// Type, handler with its items, upgrades, hotel or special guest. The order of a
// rooms list decides only which room the inspector recommends on a tie.
std::vector<std::pair<AchievementType, HandlerPtr>> BuildTable() {
    // Follow the arguments, not the type's name, to see what a row watches: bcUpgradeSoap is tied
    // to bcCleaner, riUpgradeSoap to riGarbageRecycling and esUpgradeKitchen to esSandwichMaker.
    // The hotel number must agree with the prefix of the upgrades beside it: es 1, ll 2, bc 3, rp
    // 4, ri 5, nl 6, mb 7, tr 8. Item rows carry no hotel number, so the item ids alone tie them
    // to their goods. Items is a set, where order and repeats have no effect, while Upgrades is a
    // vector and keeps its order. Each type has a single row.
    return {
    {Type::wins, std::make_shared<AchievementHandler_Wins>()},
    {Type::likesCount, std::make_shared<AchievementHandler_LikesCount>()},
    {Type::useConfetti, std::make_shared<AchievementHandler_UseConfetti>()},
    {Type::winLevelWithCleanRooms, std::make_shared<AchievementHandler_WinLevelWithCleanRooms>()},
    {Type::loseStreak, std::make_shared<AchievementHandler_LoseStreak>()},
    {Type::useSuperStaff, std::make_shared<AchievementHandler_UseSuperStaff>()},
    {Type::useTimeMachine, std::make_shared<AchievementHandler_UseTimeMachine>()},
    {Type::useDoubleIncome, std::make_shared<AchievementHandler_UseDoubleIncome>()},
    {Type::smilesCount, std::make_shared<AchievementHandler_SmilesCount>()},
    {Type::spendCrystalsOnUpgrades, std::make_shared<AchievementHandler_SpendCrystalsOnUpgrades>()},
    {Type::spendCoinsOnUpgrades, std::make_shared<AchievementHandler_SpendCoinsOnUpgrades>()},
    {Type::useSuperBloom, std::make_shared<AchievementHandler_UseSuperBloom>()},
    {Type::loseGuest, std::make_shared<AchievementHandler_LoseGuest>()},
    {Type::presentReceived, std::make_shared<AchievementHandler_PresentReceived>()},
    {Type::dontDropItem, std::make_shared<AchievementHandler_DontDropItem>()},
    {Type::winLevelWithoutLoseGuest, std::make_shared<AchievementHandler_WinLevelWithoutLoseGuest>()},
    {Type::winLevelsInARow, std::make_shared<AchievementHandler_WinLevelsInARow>()},
    {Type::useSecondChance, std::make_shared<AchievementHandler_UseSecondChance>()},
    {Type::earnCoinsOnLevel, std::make_shared<AchievementHandler_EarnCoinsOnLevel>()},
    {Type::matchKeyCount, std::make_shared<AchievementHandler_MatchKeyCount>()},
    {Type::guestInHat, std::make_shared<AchievementHandler_GuestsInHat>()},
    {Type::playEveryDayStreak, std::make_shared<AchievementHandler_PlayEveryDayStreak>()},
    {Type::earnCoinsByLuggage, std::make_shared<AchievementHandler_EarnCoinsByOrder>(ItemLists::guestBags())},
    {Type::esEarnCoinsByCoffee, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::esCoffee})},
    {Type::esEarnCoinsBySandwich, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::esSandwich})},
    {Type::esCompleteCoffeeOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::esCoffee})},
    {Type::esCompleteSandwichOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::esSandwich})},
    {Type::esUpgradeRooms, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(1, UpgradeId::esRoom)},
    {Type::esUpgradeKitchen, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(1, UpgradeId::esSandwichMaker)},
    {Type::esMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(1)},
    {Type::llEarnCoinsByBathrobe, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::llBathrobe})},
    {Type::llEarnCoinsByPaella, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::llPaella})},
    {Type::llEarnCoinsBySangria, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::llSangria})},
    {Type::llCompleteBathrobeOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::llBathrobe})},
    {Type::llCompletePaellaOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::llPaella})},
    {Type::llCompleteSangriaOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::llSangria})},
    {Type::llUpgradeKitchen, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(2, UpgradeId::llKitchen)},
    {Type::llUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(2, Upgrades{UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::llRoomYellow})},
    {Type::llCompleteTaxiOrder, std::make_shared<RoZazeAchievements::AchievementHandler_LlCompleteTaxiOrder>()},
    {Type::llEarnCoinsByTaxi, std::make_shared<RoZazeAchievements::AchievementHandler_LlEarnCoinsByTaxi>()},
    {Type::llMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(2)},
    {Type::bcEarnCoinsByRaclette, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::bcRaclette})},
    {Type::bcCompleteOrderRaclette, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::bcRaclette})},
    {Type::bcEarnLikesWithRaclette, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::bcRaclette})},
    {Type::bcEarnCoinsByCordonBleu, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::bcCordonBlue})},
    {Type::bcCompleteOrderCordonBleu, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::bcCordonBlue})},
    {Type::bcEarnLikesWithCordonBleu, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::bcCordonBlue})},
    {Type::bcEarnCoinsByMulledWine, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::bcMulledWine})},
    {Type::bcCompleteOrderMulledWine, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::bcMulledWine})},
    {Type::bcEarnCoinsByDessertsWithMulledWine, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::bcMulledWineCake, ItemId::bcMulledWineFruits, ItemId::bcMulledWineCupcake})},
    {Type::bcCompleteOrderDessertsWithMulledWine, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::bcMulledWineCake, ItemId::bcMulledWineFruits, ItemId::bcMulledWineCupcake})},
    {Type::bcUpgradeKitchen, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcKitchen)},
    {Type::bcUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(3, Upgrades{UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta})},
    {Type::bcUpgradeMulledWinePot, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcMulledWinePot)},
    {Type::bcUpgradeMulledWine, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcMulledWine)},
    {Type::bcUpgradeRaclette, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcRaclette)},
    {Type::bcUpgradeCordonBleu, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcCordonBlue)},
    {Type::bcMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(3)},
    {Type::bcUpgradeSoap, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(3, UpgradeId::bcCleaner)},
    {Type::bcKeepFireplace, std::make_shared<BirsekAchievements::AchievementHandler_BCKeepFireplace>()},
    {Type::bcTripleWarm, std::make_shared<BirsekAchievements::AchievementHandler_BCTripleWarm>()},
    {Type::rpMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(4)},
    {Type::rpEarnCoinsOnParking, std::make_shared<AchievementHandler_EarnCoinsOnParking>(4)},
    {Type::rpShowAllStarts, std::make_shared<AchievementHandler_FinalShow>(4)},
    {Type::rpEarnLikesServedChicken, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::rpChicken})},
    {Type::rpUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(4, Upgrades{UpgradeId::rpRoomOrange, UpgradeId::rpRoomTurquoise, UpgradeId::rpRoomYellow})},
    {Type::rpDropTeaIngredients, std::make_shared<AchievementHandler_DropItem>(Items{ItemId::rpGinger, ItemId::rpMasala})},
    {Type::rpEarnCoinsBySortsOfTea, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::rpGingerTea, ItemId::rpMasalaTea})},
    {Type::riMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(5)},
    {Type::riEarnCoinsBySouvenir, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::riSouvenirs})},
    {Type::riSmoothiesOrderWithCoconutOrWatermelon, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::riCoconutSmoothie, ItemId::riWatermelonSmoothie})},
    {Type::riUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(5, Upgrades{UpgradeId::riRoomBlue, UpgradeId::riRoomGreen, UpgradeId::riRoomPink})},
    {Type::riUpgradeSoap, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(5, UpgradeId::riGarbageRecycling)},
    {Type::riUpgradeSmoothies, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(5, UpgradeId::riSmoothie)},
    {Type::riUpgradeGrill, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(5, UpgradeId::riGrill)},
    {Type::riUpgradeTuna, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(5, UpgradeId::riGrilledTuna)},
    {Type::riTunaOrder, std::make_shared<AchievementHandler_CompleteOrder>(Items{ItemId::riGrilledTuna})},
    {Type::riUpgradeCoconutAndWatermelon, std::make_shared<AchievementHandler_HotelUpgradeDotLevel>(5, UpgradeId::riIngredientsDrinks)},
    {Type::riSpecialGuestLike, std::make_shared<AchievementHandler_LikesOrderBySpecialGuest>(GuestSpecialOrder::sideGuest)},
    {Type::nlMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(6)},
    {Type::nlUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(6, Upgrades{UpgradeId::nlRoomBlue, UpgradeId::nlRoomGreen, UpgradeId::nlRoomRed})},
    {Type::nlEarnLikesWithCreamMeatballs, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::nlCreamyMeatballs})},
    {Type::nlEarnCoinsByTomatoMeatballs, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::nlTomatoMeatballs})},
    {Type::nlEarnSmilesWithCapsuleGuests, std::make_shared<AchievementHandler_SmilesCheckoutBySpecialGuest>(GuestSpecialOrder::sleepCapsule)},
    {Type::nlEarnLikesWithCoffeeAndWaffles, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::nlCoffeeWaffles})},
    {Type::nlEarnCoinsByCoffeeAndBuns, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::nlCoffeeBuns})},
    {Type::mbMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(7)},
    {Type::mbUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(7, Upgrades{UpgradeId::mbRoomBlue, UpgradeId::mbRoomBeige, UpgradeId::mbRoomViolet})},
    {Type::mbEarnLikesWithRumbaba, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::mbRumbaba})},
    {Type::mbEarnCoinsWithArepa, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::mbArepa})},
    {Type::mbEarnLikesWithBatido, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::mbBatido})},
    {Type::mbEarnCoinsWithBakedLobster, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::mbBakedLobster})},
    {Type::mbEarnSmilesAfterNeonRoom, std::make_shared<AchievementHandler_SmilesCheckoutByUpgrade>(UpgradeId::mbRoomBlue)},
    {Type::trMaxUpgrades, std::make_shared<AchievementHandler_HotelMaxUpgrades>(8)},
    {Type::trUpgradeRooms, std::make_shared<AchievementHandler_HotelMinUpgradeDotLevels>(8, Upgrades{UpgradeId::trRoomBlack, UpgradeId::trRoomBlue, UpgradeId::trRoomGrey})},
    {Type::trEarnLikesByPhoto, std::make_shared<AchievementHandler_LikesOrderBySpecialGuest>(GuestSpecialOrder::photo)},
    {Type::trEarnLikesByBurger, std::make_shared<AchievementHandler_EarnLikesByOrder>(Items{ItemId::trBlackBurger})},
    {Type::trEarnCoinsByMarshmallowCocktail, std::make_shared<AchievementHandler_EarnCoinsByOrder>(Items{ItemId::trMarshmallowCocktail})},
    };
}

}  // namespace

// Fills the registry on the first call and returns at once on later ones, so the module's
// constructor and every Get may call it freely. The table is built here and not as a global
// object, which means that the handlers and ItemLists::guestBags() are first needed when an
// achievement module or lookup asks for them, not during static initialization. The handlers land
// in one shared registry, so several modules in a process use the same handler objects.
void AchievementHandlerTable::Install() {
    using Model::GameData::AchievementData::AchievementsHandlers;
    // The wins entry stands for the whole table. Its row must therefore stay in BuildTable:
    // without it this test would not see the earlier installation, and each lookup would build and
    // register every handler again. For the same reason wins must not be registered from elsewhere
    // before this runs, as the test would then succeed and the remaining types, such as
    // likesCount, would be left without a handler.
    if (AchievementsHandlers::Get(Type::wins)) return;
    // The loop keeps the temporary vector alive until its last row. Binding by reference lets
    // std::move act on the pointer inside the vector, so Register can take over the handler
    // without another shared owner; the vector is then thrown away. The handler of a type thus
    // lives on in the registry, and one object serves every trigger for that type. State kept
    // inside a handler would carry over from one trigger to the next, and between players.
    for (auto& [type, handler] : BuildTable()) AchievementsHandlers::Register(type, std::move(handler));
}

// Finds the handler for one type, as Dispatch does for a record whose eventHandler is empty. The
// caller receives a shared pointer, so the handler stays alive while it is in use. Test the result
// before calling it, as Dispatch does, because a type can exist without a row in BuildTable; such
// an achievement then makes no progress from triggers.
std::shared_ptr<Model::GameData::AchievementData::AchievementTypeHandler> AchievementHandlerTable::Get(
    Model::AchievementsModel::AchievementType type) {
    // Makes the lookup independent of start-up order: a tool or command that asks for a handler
    // before any AchievementsModule has been constructed still finds the table filled. After the
    // first time this costs one registry lookup.
    Install();
    // Reads the registry and not BuildTable, so a handler registered there by other code is found
    // too, and repeated calls for a type do not create new handler objects.
    return Model::GameData::AchievementData::AchievementsHandlers::Get(type);
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler
