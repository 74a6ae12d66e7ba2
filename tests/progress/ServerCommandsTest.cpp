/*
 * Feeds server orders to ServerCommands and checks their effect on the player's record, the
 * journal, the log and the saved file. An order carries an id, a name and data; when it succeeds,
 * its id is stored with its effect in one command, and a repeat with that id is skipped. An
 * unknown name is logged without a mark, and an order that throws leaves the record as it was.
 */
#include "CommandsFixture.h"
#include "progress/commands/server/ServerCommands.h"

using namespace ProgressTest;
using Core::Commands::ServerCommandDto;
using Core::Commands::ServerCommands;
using Model::Happenings::HappeningType;

namespace {

class ServerCommandsTest : public CommandsTest {
protected:
    // Goes through FromJson, so the tests use the parser too; the ordered JSON type keeps the
    // data's keys in the order written.
    ServerCommandDto Order(std::string id, std::string name, nlohmann::ordered_json data) {
        return ServerCommandDto::FromJson({{"id", std::move(id)}, {"name", std::move(name)}, {"data", std::move(data)}});
    }
    ServerCommands server{appProxy};
};

}  // namespace

TEST_F(ServerCommandsTest, AnOrderRunsOnceAsOneJournalledCommand) {
    const auto order = Order("o-1", "rewardItems", {{"gem", 5}, {"skin", "Zev/Hats/Top"}, {"goldBar", 3}});
    server.ParseAndExecute(order);
    // The player starts with one gem. The unknown key goldBar is logged and left out, while the
    // other rewards of the order are still given.
    EXPECT_EQ(Count(PlayerItemId::gem), 1 + 5);
    EXPECT_TRUE(player->items.skins.Contains("Zev/Hats/Top"));
    EXPECT_TRUE(log.Contains("ServerRewardsCommand - Invalid: key: goldBar, value: 3"));
    EXPECT_EQ(Journal(), std::vector<std::string>{
                             "| Command: Core.Commands.Server.ServerCommandExecuted o-1(commandId: o-1, order: "
                             "Core.Commands.Server.ServerRewardsCommand(rewards: Reward gem:5,Reward skin:Zev/Hats/Top))"});
    // The order and its mark were saved together.
    EXPECT_EQ(sync->uploads, 1);
    EXPECT_EQ(FileDto().serverCommands->executed, std::vector<std::string>{"o-1"});

    log.Clear();
    server.ParseAndExecute(order);
    EXPECT_EQ(Count(PlayerItemId::gem), 6);
    EXPECT_TRUE(log.Contains("Already executed command o-1"));
    EXPECT_TRUE(Journal().empty());

    // Still recognised after many newer orders.
    for (int i = 0; i < 30; ++i) server.ParseAndExecute(Order("n-" + std::to_string(i), "rewardItems", {{"gem", 1}}));
    server.ParseAndExecute(order);
    EXPECT_EQ(Count(PlayerItemId::gem), 6 + 30);
}

TEST_F(ServerCommandsTest, OrdersAndTheirArguments) {
    struct Case {
        const char* name;
        ServerCommandDto dto;
        std::function<void()> check;
    };
    // The golden ticket order below needs the record of event 9 to exist beforehand.
    StartEvent(HappeningType::seasonPass, 9);
    // Ids are read from text as well as numbers, but the text "True" counts as false where the
    // boolean counts as true. A price that cannot be parsed is logged and the purchase still goes
    // through.
    const std::vector<Case> cases = {
        {"fakeGroupAsCapitalTrueIsFalse",
         Order("a", "assignCompetitionGroup", {{"competitionId", "12"}, {"groupId", "g7"}, {"isFakeGroup", "True"}}),
         [this] {
             EXPECT_EQ(player->marathons.GetActive(12)->groupId, "g7");
             EXPECT_NE(Journal().back().find("isFakeGroup: False"), std::string::npos);
         }},
        {"fakeGroupAsBoolean",
         Order("b", "assignCompetitionGroup", {{"competitionId", 13}, {"groupId", "g8"}, {"isFakeGroup", true}}),
         [this] { EXPECT_NE(Journal().back().find("isFakeGroup: True"), std::string::npos); }},
        {"goldenTicket", Order("c", "giveGoldenTicket", {{"happeningId", 9}}),
         [this] { EXPECT_TRUE(player->happenings.Get(9).seasonPass.hasGoldenTicket()); }},
        {"purchaseWithBadPrice",
         Order("d", "inAppPurchase", {{"productId", "qv.coins_for_6"}, {"price", "cheap"}, {"orderId", "x"}}),
         [this] {
             EXPECT_TRUE(log.Contains("Error parsing price cheap"));
             EXPECT_TRUE(player->tracking.isPayer);
         }},
        {"unknownIsIgnoredAndNotMarked", Order("e", "sendFlowers", {}),
         [this] {
             EXPECT_TRUE(log.Contains("Unknown command: sendFlowers, ignoring"));
             EXPECT_FALSE(player->serverCommands.IsExecuted("e"));
         }},
    };
    for (const Case& c : cases) {
        server.ParseAndExecute(c.dto);
        // The checks read the last journal line, so each has to follow its own order directly.
        c.check();
    }
}

TEST_F(ServerCommandsTest, AFailedOrderIsNotMarkedAndChangesNothing) {
    const auto before = player->ToDto();
    // No record of live event 404.
    EXPECT_ANY_THROW(server.ParseAndExecute(Order("f", "giveGoldenTicket", {{"happeningId", 404}})));
    // Wrong types throw here: a number for a product id, and below it a word for an amount.
    EXPECT_ANY_THROW(server.ParseAndExecute(Order("g", "inAppPurchase", {{"productId", 17}})));
    EXPECT_ANY_THROW(server.ParseAndExecute(Order("h", "rewardItems", {{"gem", "lots"}})));
    EXPECT_EQ(player->ToDto(), before);
    // Nothing was saved earlier in this test, so a missing file shows that none of the three
    // orders wrote one.
    EXPECT_FALSE(FileExists());
}
