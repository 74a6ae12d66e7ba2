#pragma once
// One order of the game server, as its replies carry it: an id unique per order,
// the order's name and its arguments (a JSON object, in the order the server wrote
// them).

#include <string>

#include "platform/json/Json.h"

namespace Core::Commands {

struct ServerCommandDto {
    std::string id;
    std::string name;  // "inAppPurchase", "rewardItems", "assignCompetitionGroup", "giveGoldenTicket"
    nlohmann::ordered_json data = nlohmann::ordered_json::object();

    // From a record of the reply: "id", "name" and "data"; a member of the wrong
    // kind is an invalid-cast error that names it.
    static ServerCommandDto FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Core::Commands
