// The handler of every achievement type: which triggers move it, by how much, and
// the facts it needs.

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "level/planning/scenario/GuestSpecialOrder.h"
#include "services/achievements/AchievementChanges.h"
#include "services/achievements/handlers/AchievementHandlerTable.h"
#include "services/achievements/AchievementsFixture.h"

namespace AchievementsTest {
namespace {

using Core::AppModule::AchievementModule::AchievementTypeEventHandler::AchievementHandlerTable;
using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::UpgradeId;
using Trigger = AchievementTriggerId;
using T = AchievementType;

// The changes a handler asks for, as "add 5", "set 0", "reset 1800172800".
class RecordingChanges final : public Core::AppModule::AchievementModule::AchievementChanges {
public:
    // The request is only written down and the record's progress is left alone. The add flag tells
    // an amount to be added from a new total, which is why the text keeps the two apart.
    void UpdateProgress(AchievementId, int32_t progress, bool add) override {
        calls.push_back((add ? "add " : "set ") + std::to_string(progress));
    }
    void UpdateResetTime(AchievementId, int64_t resetTime) override { calls.push_back("reset " + std::to_string(resetTime)); }
    // The stage calls answer false and, like the notification and the reward, leave no entry. A
    // handler that made them would not show in the rows, which speak of progress and reset times
    // only.
    bool CompleteStage(AchievementId) override { return false; }
    bool CollectStage(AchievementId) override { return false; }
    void SetNotified(AchievementId, bool) override {}
    void Reward(const Model::Rewards::Reward&, int32_t, const std::string&) override {}
    // Kept in call order and never emptied by the recorder itself, so whoever fires a trigger
    // clears it first.
    std::vector<std::string> calls;
};

// The helpers and some rows fill this struct by position, so a field added or moved in the middle
// shifts the values of all of them. New fields are easiest to add with that in mind.
struct HandlerRow {
    AchievementType type;
    // What the trigger facts and the player's hotel hold for this row.
    std::optional<ItemId> item;
    std::optional<GuestSpecialOrder> guest;
    // Becomes the upgradeId of the facts: the room a guest checks out of.
    std::optional<UpgradeId> room;
    // Used twice: it is the hotel the player enters and the hotel id in the facts.
    int32_t hotel = 1;
    // The other upgrades of the hotel stay at their lowest tier, unless fullyUpgraded is set.
    std::vector<UpgradeId> atDotLevel2;
    bool fullyUpgraded = false;
    // Every trigger not named moves nothing.
    std::map<Trigger, std::string> moves;
};

// For handlers that need no item, guest order or room; the hotel is 1.
HandlerRow Plain(T type, std::map<Trigger, std::string> moves) { return {type, {}, {}, {}, 1, {}, false, std::move(moves)}; }
// The hotel stays 1 even for items of other hotels, so these rows also state that such a handler
// goes by the item ordered and not by the hotel the player is in.
HandlerRow Order(T type, ItemId item, std::map<Trigger, std::string> moves) {
    return {type, item, {}, {}, 1, {}, false, std::move(moves)};
}
// The item stands in for whatever the guest ordered. It cannot be left out, because an order
// without an item counts nothing for the like achievements, as a case further down shows.
HandlerRow Guest(T type, GuestSpecialOrder guest, std::map<Trigger, std::string> moves) {
    return {type, ItemId::esCoffee, guest, {}, 1, {}, false, std::move(moves)};
}
// An upgrade achievement of that hotel with those upgrades at dot level 2.
HandlerRow Dots(T type, int32_t hotel, std::vector<UpgradeId> upgrades) {
    // The progress is the dot level reached and not a sum: three rooms at level 2 give 2, not 6.
    // Being set and not added, it stays right when both triggers report the same upgrades.
    return {type, {}, {}, {}, hotel, std::move(upgrades), false,
            {{Trigger::refreshHotelAtStart, "set 2"}, {Trigger::upgradesActivated, "set 2"}}};
}
// Here the progress is a yes or no: 1 once every upgrade of the hotel is at its highest tier.
HandlerRow Full(T type, int32_t hotel) {
    return {type, {}, {}, {}, hotel, {}, true,
            {{Trigger::refreshHotelAtStart, "set 1"}, {Trigger::upgradesActivated, "set 1"}}};
}

// For achievements that count whatever the outcome of the level. The text is in the recorder's
// form, so several changes are joined by a comma and a space.
const std::map<Trigger, std::string> levelEnd(std::string change) {
    return {{Trigger::levelWin, change}, {Trigger::levelLose, change}};
}
const std::map<Trigger, std::string> served(std::string change) { return {{Trigger::guestReceivedOrder, change}}; }

// likes 4, smiles 3, coins 25, no lost guest, 2 matched keys, clean rooms, nothing
// dropped, a hat, an upgrade for 300 coins and 12 gems, a fire of 40 s.
const std::vector<HandlerRow>& Rows() {
    // One row per achievement type, in any order, built on the first call. A trigger left out of a
    // row is a claim too: the handler must ask for nothing on it. "add 0" is not the same as
    // leaving it out, for the handler then does report, with an amount of zero, as loseGuest does
    // at the end of a level without a lost guest.
    static const std::vector<HandlerRow> rows = {
        Plain(T::wins, {{Trigger::levelWin, "add 1"}}),
        Plain(T::likesCount, levelEnd("add 4")),
        Plain(T::useConfetti, {{Trigger::confettiUsed, "add 1"}}),
        Plain(T::winLevelWithCleanRooms, {{Trigger::levelWin, "add 1"}}),
        Plain(T::loseStreak, {{Trigger::levelLose, "add 1"}, {Trigger::levelWin, "set 0"}}),
        Plain(T::useSuperStaff, {{Trigger::speedBoosterUsed, "add 1"}}),
        Plain(T::useTimeMachine, {{Trigger::timeBoosterUsed, "add 1"}}),
        Plain(T::useDoubleIncome, {{Trigger::moneyBoosterUsed, "add 1"}}),
        Plain(T::smilesCount, levelEnd("add 3")),
        Plain(T::spendCrystalsOnUpgrades, {{Trigger::upgradeBought, "add 12"}, {Trigger::upgradeSpeedUpBought, "add 12"}}),
        Plain(T::spendCoinsOnUpgrades, {{Trigger::upgradeBought, "add 300"}, {Trigger::upgradeSpeedUpBought, "add 300"}}),
        Plain(T::useSuperBloom, {{Trigger::superBloomUsed, "add 1"}}),
        Plain(T::loseGuest, levelEnd("add 0")),
        Plain(T::presentReceived, {{Trigger::presentReceived, "add 1"}}),
        Plain(T::dontDropItem, {{Trigger::levelWin, "add 1"}}),
        Plain(T::winLevelWithoutLoseGuest, {{Trigger::levelWin, "add 1"}}),
        Plain(T::winLevelsInARow, {{Trigger::levelWin, "add 1"}, {Trigger::levelLose, "set 0"}}),
        Plain(T::useSecondChance, {{Trigger::secondChanceUsed, "add 1"}}),
        Plain(T::earnCoinsOnLevel, levelEnd("add 25")),
        Plain(T::matchKeyCount, levelEnd("add 2")),
        Plain(T::guestInHat, {{Trigger::guestCheckedIn, "add 1"}}),
        // No window yet: the streak starts at 1 with a window of 48 h.
        Plain(T::playEveryDayStreak, levelEnd("set 0, reset 1800172800, add 1")),
        Order(T::earnCoinsByLuggage, ItemId::guestBagGeneric, served("add 25")),
        Order(T::esEarnCoinsByCoffee, ItemId::esCoffee, served("add 25")),
        Order(T::esEarnCoinsBySandwich, ItemId::esSandwich, served("add 25")),
        Order(T::esCompleteCoffeeOrder, ItemId::esCoffee, served("add 1")),
        Order(T::esCompleteSandwichOrder, ItemId::esSandwich, served("add 1")),
        Dots(T::esUpgradeRooms, 1, {UpgradeId::esRoom}),
        Dots(T::esUpgradeKitchen, 1, {UpgradeId::esSandwichMaker}),
        Full(T::esMaxUpgrades, 1),
        Order(T::llEarnCoinsByBathrobe, ItemId::llBathrobe, served("add 25")),
        Order(T::llEarnCoinsByPaella, ItemId::llPaella, served("add 25")),
        Order(T::llEarnCoinsBySangria, ItemId::llSangria, served("add 25")),
        Order(T::llCompleteBathrobeOrder, ItemId::llBathrobe, served("add 1")),
        Order(T::llCompletePaellaOrder, ItemId::llPaella, served("add 1")),
        Order(T::llCompleteSangriaOrder, ItemId::llSangria, served("add 1")),
        Dots(T::llUpgradeKitchen, 2, {UpgradeId::llKitchen}),
        Dots(T::llUpgradeRooms, 2, {UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::llRoomYellow}),
        Plain(T::llCompleteTaxiOrder, {{Trigger::taxiOrdered, "add 1"}}),
        Plain(T::llEarnCoinsByTaxi, {{Trigger::taxiOrdered, "add 25"}}),
        Full(T::llMaxUpgrades, 2),
        Order(T::bcEarnCoinsByRaclette, ItemId::bcRaclette, served("add 25")),
        Order(T::bcCompleteOrderRaclette, ItemId::bcRaclette, served("add 1")),
        Order(T::bcEarnLikesWithRaclette, ItemId::bcRaclette, served("add 4")),
        Order(T::bcEarnCoinsByCordonBleu, ItemId::bcCordonBlue, served("add 25")),
        Order(T::bcCompleteOrderCordonBleu, ItemId::bcCordonBlue, served("add 1")),
        Order(T::bcEarnLikesWithCordonBleu, ItemId::bcCordonBlue, served("add 4")),
        Order(T::bcEarnCoinsByMulledWine, ItemId::bcMulledWine, served("add 25")),
        Order(T::bcCompleteOrderMulledWine, ItemId::bcMulledWine, served("add 1")),
        Order(T::bcEarnCoinsByDessertsWithMulledWine, ItemId::bcMulledWineFruits, served("add 25")),
        Order(T::bcCompleteOrderDessertsWithMulledWine, ItemId::bcMulledWineCupcake, served("add 1")),
        Dots(T::bcUpgradeKitchen, 3, {UpgradeId::bcKitchen}),
        Dots(T::bcUpgradeRooms, 3, {UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta}),
        Dots(T::bcUpgradeMulledWinePot, 3, {UpgradeId::bcMulledWinePot}),
        Dots(T::bcUpgradeMulledWine, 3, {UpgradeId::bcMulledWine}),
        Dots(T::bcUpgradeRaclette, 3, {UpgradeId::bcRaclette}),
        Dots(T::bcUpgradeCordonBleu, 3, {UpgradeId::bcCordonBlue}),
        Full(T::bcMaxUpgrades, 3),
        Dots(T::bcUpgradeSoap, 3, {UpgradeId::bcCleaner}),
        Plain(T::bcKeepFireplace, {{Trigger::fireplaceOut, "add 40"}}),
        // One thaw alone counts nothing (three in a row: below).
        Plain(T::bcTripleWarm, {}),
        Full(T::rpMaxUpgrades, 4),
        {T::rpEarnCoinsOnParking, {}, {}, {}, 4, {}, false, {{Trigger::valetParkingCarAccepted, "add 25"}}},
        {T::rpShowAllStarts, {}, {}, {}, 4, {}, false, {{Trigger::finalShow, "add 1"}}},
        Order(T::rpEarnLikesServedChicken, ItemId::rpChicken, served("add 4")),
        Dots(T::rpUpgradeRooms, 4, {UpgradeId::rpRoomOrange, UpgradeId::rpRoomTurquoise, UpgradeId::rpRoomYellow}),
        Order(T::rpDropTeaIngredients, ItemId::rpMasala, {{Trigger::dropItem, "add 1"}}),
        Order(T::rpEarnCoinsBySortsOfTea, ItemId::rpGingerTea, served("add 25")),
        Full(T::riMaxUpgrades, 5),
        Order(T::riEarnCoinsBySouvenir, ItemId::riSouvenirs, served("add 25")),
        Order(T::riSmoothiesOrderWithCoconutOrWatermelon, ItemId::riWatermelonSmoothie, served("add 1")),
        Dots(T::riUpgradeRooms, 5, {UpgradeId::riRoomBlue, UpgradeId::riRoomGreen, UpgradeId::riRoomPink}),
        Dots(T::riUpgradeSoap, 5, {UpgradeId::riGarbageRecycling}),
        Dots(T::riUpgradeSmoothies, 5, {UpgradeId::riSmoothie}),
        Dots(T::riUpgradeGrill, 5, {UpgradeId::riGrill}),
        Dots(T::riUpgradeTuna, 5, {UpgradeId::riGrilledTuna}),
        Order(T::riTunaOrder, ItemId::riGrilledTuna, served("add 1")),
        Dots(T::riUpgradeCoconutAndWatermelon, 5, {UpgradeId::riIngredientsDrinks}),
        Guest(T::riSpecialGuestLike, GuestSpecialOrder::sideGuest,
              {{Trigger::guestReceivedOrder, "add 4"}, {Trigger::photoAreaOrdered, "add 4"}}),
        Full(T::nlMaxUpgrades, 6),
        Dots(T::nlUpgradeRooms, 6, {UpgradeId::nlRoomBlue, UpgradeId::nlRoomGreen, UpgradeId::nlRoomRed}),
        Order(T::nlEarnLikesWithCreamMeatballs, ItemId::nlCreamyMeatballs, served("add 4")),
        Order(T::nlEarnCoinsByTomatoMeatballs, ItemId::nlTomatoMeatballs, served("add 25")),
        Guest(T::nlEarnSmilesWithCapsuleGuests, GuestSpecialOrder::sleepCapsule, {{Trigger::guestCheckedOut, "add 3"}}),
        Order(T::nlEarnLikesWithCoffeeAndWaffles, ItemId::nlCoffeeWaffles, served("add 4")),
        Order(T::nlEarnCoinsByCoffeeAndBuns, ItemId::nlCoffeeBuns, served("add 25")),
        Full(T::mbMaxUpgrades, 7),
        Dots(T::mbUpgradeRooms, 7, {UpgradeId::mbRoomBlue, UpgradeId::mbRoomBeige, UpgradeId::mbRoomViolet}),
        Order(T::mbEarnLikesWithRumbaba, ItemId::mbRumbaba, served("add 4")),
        Order(T::mbEarnCoinsWithArepa, ItemId::mbArepa, served("add 25")),
        Order(T::mbEarnLikesWithBatido, ItemId::mbBatido, served("add 4")),
        Order(T::mbEarnCoinsWithBakedLobster, ItemId::mbBakedLobster, served("add 25")),
        {T::mbEarnSmilesAfterNeonRoom, {}, {}, UpgradeId::mbRoomBlue, 1, {}, false, {{Trigger::guestCheckedOut, "add 3"}}},
        Full(T::trMaxUpgrades, 8),
        Dots(T::trUpgradeRooms, 8, {UpgradeId::trRoomBlack, UpgradeId::trRoomBlue, UpgradeId::trRoomGrey}),
        Guest(T::trEarnLikesByPhoto, GuestSpecialOrder::photo,
              {{Trigger::guestReceivedOrder, "add 4"}, {Trigger::photoAreaOrdered, "add 4"}}),
        Order(T::trEarnLikesByBurger, ItemId::trBlackBurger, served("add 4")),
        Order(T::trEarnCoinsByMarshmallowCocktail, ItemId::trMarshmallowCocktail, served("add 25")),
    };
    return rows;
}

// Takes each handler from the table and calls it directly, with a recorder in the place where its
// changes would be applied, so a test sees what was asked for and not what became of it.
class AchievementHandlers : public AchievementsTestBase {
protected:
    void SetUp() override {
        AchievementsTestBase::SetUp();
        // The handlers are passed the app and not the recorder; they reach it through the module.
        // It is put in after the base SetUp, so that it replaces what is there.
        module->SetChanges(recorder);
    }
    // Every trigger gets the full set of facts, including those that would not come with it in
    // play. A handler that reacts to a wrong trigger then has all it needs to ask for a change,
    // and shows. The amounts differ from each other, so a wrong fact shows as well: an order with
    // raclette gives 4 for likes, 25 for coins and 1 for the order itself.
    AchievementTriggerContext Facts(const HandlerRow& row) const {
        AchievementTriggerContext facts;
        facts.likesCount = 4;
        facts.smilesCount = 3;
        facts.earnedCoins = 25;
        // A known count of zero, which is not the same as no count: a win without a lost guest
        // counts only if the number is there.
        facts.loosedGuestsCount = 0;
        facts.roomColorMatched = 2;
        facts.areCheckinablesClean = true;
        facts.isItemDropped = false;
        facts.hasHat = true;
        facts.upgradeCoinsCost = 300;
        facts.upgradeCrystalCost = 12;
        facts.fireplaceFiredSeconds = 40;
        // The streak row rests on this time: its reset at 1800172800 is 1800000000 plus 172800 s,
        // the 48 h of the window.
        facts.currTime = T0;
        facts.hotelId = row.hotel;
        facts.itemId = row.item;
        // The facts hold the special order as a plain number, hence the cast. Without one in the
        // row the field stays absent, and not 0, which could be read as an order.
        if (row.guest) facts.guestSpecialOrder = static_cast<int32_t>(*row.guest);
        facts.upgradeId = row.room;
        return facts;
    }
    // The record the handler works on: one of its type when the table has one.
    PlayerAchievement& RecordOf(AchievementType type) {
        // The first id is taken each time, so repeated calls for a type reach the same record: the
        // progress a test sets through one call is what the handler finds in the next. A type
        // without an entry in the table borrows the record of warmWelcome, so that its handler can
        // still be run.
        const auto ids = Model::GameData::AchievementData::Achievements::GetAchievementsOfType(type);
        return Record(ids.empty() ? AchievementId::warmWelcome : ids.front());
    }
    // The changes of each trigger, one after another, on the same record.
    std::map<Trigger, std::string> Moves(AchievementType type, const AchievementTriggerContext* facts) {
        auto handler = AchievementHandlerTable::Get(type);
        PlayerAchievement& record = RecordOf(type);
        std::map<Trigger, std::string> moves;
        // The triggers come from the enum's name table, so a new trigger is tried on every handler
        // without a change here.
        for (const auto& [trigger, name] : Core::Utils::NamesOf<Trigger>().entries()) {
            // Without this, the changes of one trigger would be counted again for those after it.
            recorder->calls.clear();
            handler->HandleEvent(app, record, trigger, facts);
            std::string text;
            // The order of the calls is part of the result: the streak has to clear the progress,
            // move the reset time and then add 1, and the row reads "set 0, reset 1800172800, add
            // 1".
            for (const auto& call : recorder->calls) text += (text.empty() ? "" : ", ") + call;
            // A trigger that asked for nothing gets no entry, so comparing the whole map also
            // proves that no trigger outside the row moved anything.
            if (!text.empty()) moves[trigger] = text;
        }
        return moves;
    }
    std::shared_ptr<RecordingChanges> recorder = std::make_shared<RecordingChanges>();
};

TEST_F(AchievementHandlers, EveryTypeMovesOnlyOnItsTriggers) {
    // Together with the check for duplicates below, this proves that each type has exactly one
    // row. The count alone would let a doubled row hide a forgotten type.
    ASSERT_EQ(Rows().size(), Core::Utils::NamesOf<AchievementType>().size());
    std::set<AchievementType> seen;
    for (const HandlerRow& row : Rows()) {
        SCOPED_TRACE(ToString(row.type));
        EXPECT_TRUE(seen.insert(row.type).second);
        EnterHotel(row.hotel);
        auto& hotel = player->progress.hotels.Get(row.hotel);
        // The rows share one player, so the tiers that an earlier row left in this hotel are put
        // back first: a row for full upgrades would otherwise spoil a later one for the same
        // hotel.
        for (auto& [id, upgrade] : hotel.upgrades) upgrade.tier = row.fullyUpgraded ? upgrade.maxTier() : upgrade.minTier();
        // Has to follow the reset of the tiers, which would undo it.
        for (UpgradeId upgradeId : row.atDotLevel2) SetDotLevel(row.hotel, upgradeId, 2);
        RecordOf(row.type).progress = 7;  // a set to any other value shows
        const AchievementTriggerContext facts = Facts(row);
        EXPECT_EQ(Moves(row.type, &facts), row.moves);
    }
}

// Each case fires one trigger with facts that differ from the full set in the point named. An
// empty list means that the handler made no request at all, and "add 0" that it made one with
// nothing to add.
TEST_F(AchievementHandlers, MissingOrOtherFactsCountNothingOrZero) {
    struct Case {
        const char* what;
        AchievementType type;
        Trigger trigger;
        std::function<void(AchievementTriggerContext&)> change;  // of the facts of Facts({})
        std::vector<std::string> calls;
    };
    // Handlers do not agree on zero, and the cases pin down which does what. An order of raclette
    // with 0 likes still reports "add 0", while a photo with 0 likes or a check-out with 0 smiles
    // reports nothing. The parked car needs no change of the facts: they already say hotel 1, and
    // that achievement belongs to hotel 4.
    const std::vector<Case> cases = {
        {"a win without a lost-guests count", T::winLevelWithoutLoseGuest, Trigger::levelWin,
         [](auto& f) { f.loosedGuestsCount.reset(); }, {}},
        {"a win with a lost guest", T::winLevelWithoutLoseGuest, Trigger::levelWin,
         [](auto& f) { f.loosedGuestsCount = 1; }, {}},
        {"a win without the dropped flag", T::dontDropItem, Trigger::levelWin, [](auto& f) { f.isItemDropped.reset(); }, {}},
        {"a win with 0 coins still reports", T::earnCoinsOnLevel, Trigger::levelWin, [](auto& f) { f.earnedCoins = 0; },
         {"add 0"}},
        {"an order without a like", T::bcEarnLikesWithRaclette, Trigger::guestReceivedOrder,
         [](auto& f) { f.itemId = ItemId::bcRaclette, f.likesCount = 0; }, {"add 0"}},
        {"an order of another item", T::bcCompleteOrderRaclette, Trigger::guestReceivedOrder,
         [](auto& f) { f.itemId = ItemId::bcMulledWine; }, {}},
        {"a check-out without a smile", T::nlEarnSmilesWithCapsuleGuests, Trigger::guestCheckedOut,
         [](auto& f) { f.guestSpecialOrder = static_cast<int32_t>(GuestSpecialOrder::sleepCapsule), f.smilesCount = 0; },
         {}},
        {"a check-out of another guest", T::nlEarnSmilesWithCapsuleGuests, Trigger::guestCheckedOut,
         [](auto& f) { f.guestSpecialOrder = static_cast<int32_t>(GuestSpecialOrder::luggage); }, {}},
        {"a check-out of the room without a smile", T::mbEarnSmilesAfterNeonRoom, Trigger::guestCheckedOut,
         [](auto& f) { f.upgradeId = UpgradeId::mbRoomBlue, f.smilesCount = 0; }, {}},
        {"a check-out of a sleep capsule", T::mbEarnSmilesAfterNeonRoom, Trigger::guestCheckedOut,
         [](auto& f) { f.upgradeId.reset(); }, {}},
        {"a like order without an item", T::trEarnLikesByPhoto, Trigger::guestReceivedOrder,
         [](auto& f) { f.guestSpecialOrder = static_cast<int32_t>(GuestSpecialOrder::photo), f.itemId.reset(); }, {}},
        {"a photo without a like", T::trEarnLikesByPhoto, Trigger::photoAreaOrdered,
         [](auto& f) { f.guestSpecialOrder = static_cast<int32_t>(GuestSpecialOrder::photo), f.likesCount = 0; }, {}},
        {"upgrades arriving in another hotel", T::esUpgradeRooms, Trigger::upgradesActivated,
         [](auto& f) { f.hotelId = 2; }, {}},
        {"a car parked in another hotel", T::rpEarnCoinsOnParking, Trigger::valetParkingCarAccepted, [](auto&) {}, {}},
        {"a check-in without a hat", T::guestInHat, Trigger::guestCheckedIn, [](auto& f) { f.hasHat.reset(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty row gives hotel 1 and no item, guest order or room, so a case whose handler
        // looks for one of these sets it itself.
        AchievementTriggerContext facts = Facts({});
        c.change(facts);
        // The recorder is shared by the cases, so the calls of the one before are dropped.
        recorder->calls.clear();
        RecordOf(c.type).progress = 7;
        // Only the case's own trigger is fired, so the recorded calls are the answer to this one
        // event.
        AchievementHandlerTable::Get(c.type)->HandleEvent(app, RecordOf(c.type), c.trigger, &facts);
        EXPECT_EQ(recorder->calls, c.calls);
    }
}

// The facts may be null, and a handler has to cope with that. A win needs none of them and still
// counts 1; likes are taken as 0 and reported at either end of a level; a win without a lost guest
// counts nothing, because a missing number does not prove that nobody was lost.
TEST_F(AchievementHandlers, TriggersWithoutFactsCountAsAllAbsent) {
    EXPECT_EQ(Moves(T::wins, nullptr), (std::map<Trigger, std::string>{{Trigger::levelWin, "add 1"}}));
    EXPECT_EQ(Moves(T::likesCount, nullptr), levelEnd("add 0"));
    EXPECT_EQ(Moves(T::winLevelWithoutLoseGuest, nullptr), (std::map<Trigger, std::string>{}));
}

}  // namespace
}  // namespace AchievementsTest
