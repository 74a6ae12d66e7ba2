/*
 * Turns a server order, given as JSON text or as a DTO, into a command and runs it for the loaded
 * player. The text is parsed into a ServerCommandDto, DtoToCommand picks a builder by the order's
 * name, and the builder converts the JSON arguments. The resulting command is wrapped in
 * ServerCommandExecuted together with the order's id and handed to the command module. Required
 * arguments throw when missing or of the wrong kind, while several optional ones fall back to none
 * or a default.
 */
#include "progress/commands/server/ServerCommands.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/RewardDto.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/text/ParseUtils.h"
#include "platform/json/BoundedJson.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/commands/server/ServerOrderCommands.h"

namespace Core::Commands {
namespace {

using Json = nlohmann::ordered_json;
using Core::Utils::InvalidCastError;

// For required members: the lookup throws with the member's name, whereas indexing a const JSON
// object with an absent key is undefined. A member that is present but null is returned as it is.
const Json& Member(const Json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end()) throw Core::Utils::KeyNotFoundError(fmt::format("The order has no '{0}'", name));
    return *it;
}

// Numbers, numeric texts and truth values, as the server may send them.
int32_t ToInt32(const Json& value, const std::string& name) {
    double number = 0;
    if (value.is_number_integer()) {
        // Read as 64 bits first, so that 2147483648 fails the range check instead of wrapping to a
        // negative number.
        const auto whole = value.get<int64_t>();
        if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
            throw Core::Utils::ArgumentOutOfRangeError(fmt::format("'{0}' is out of range", name));
        }
        return static_cast<int32_t>(whole);
    } else if (value.is_number()) {
        // Rounds to the nearest whole number, with halves going to the even one in the default
        // rounding mode: 2.5 gives 2 and 3.5 gives 4.
        number = std::nearbyint(value.get<double>());
    } else if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        return Core::Utils::ParseUtils::ParseInt(value.get<std::string>());
    } else {
        throw InvalidCastError(fmt::format("'{0}' is not a number", name));
    }
    // Checked after rounding, since the rounded value is what gets cast: 2147483647.4 becomes
    // 2147483647 and passes, 2147483647.5 becomes 2147483648 and throws. Casting a double outside
    // the range would be undefined.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw Core::Utils::ArgumentOutOfRangeError(fmt::format("'{0}' is out of range", name));
    }
    return static_cast<int32_t>(number);
}

// For optional members: absent, null and non-text values all give none, without an error.
std::optional<std::string> TextOrNone(const Json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A text is returned bare because dump() would put quotes around it; other values become their
// JSON form, so the number 42 gives "42".
std::string ValueText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::unique_ptr<Command> InAppPurchase(const Json& data) {
    Core::AppModule::Purchasing::SimpleProduct sp;
    const Json& productId = Member(data, "productId");
    if (!productId.is_string()) throw InvalidCastError("'productId' is not a text");
    sp.inAppProductId = productId.get<std::string>();
    sp.uiContext = TextOrNone(data, "uiContext");
    sp.isoCurrencyCode = TextOrNone(data, "currency");
    sp.priceRaw = TextOrNone(data, "priceRaw");
    sp.orderId = TextOrNone(data, "orderId");
    sp.receiptId = TextOrNone(data, "receiptId");
    // A price that cannot be read costs only the price: a warning is logged and the purchase goes
    // on without it. Hence the parse error is caught here instead of reaching the caller. An
    // absent or null price is skipped without a warning.
    if (auto price = data.find("price"); price != data.end() && !price->is_null()) {
        std::optional<double> parsed;
        std::string error = "not a number";
        if (price->is_number()) {
            parsed = price->get<double>();
        } else if (price->is_string()) {
            try {
                parsed = Core::Utils::ParseUtils::ParseDecimal(price->get<std::string>());
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        if (parsed) {
            sp.localizedPrice = parsed;
        } else {
            ServerCommands::log().warn(fmt::format("Error parsing price {0}: {1} for productId: {2}", ValueText(*price),
                                                   error, sp.inAppProductId));
        }
    }
    return std::make_unique<Main::InAppPurchaseCommand>(std::move(sp));
}

std::unique_ptr<Command> RewardItems(const Json& data) {
    std::vector<Model::Rewards::Reward> rewards;
    // Each member is one reward, its key being the kind. The value is a name for "skin" and
    // "avatar" and an amount for other keys, so {"skin": "a", "x": 3} yields one reward by name
    // and one by amount.
    for (const auto& [key, value] : data.items()) {
        Model::Rewards::RewardDto dto;
        if (key == "skin") {
            dto = Model::Rewards::RewardDto::SkinReward(ValueText(value));
        } else if (key == "avatar") {
            dto = Model::Rewards::RewardDto::AvatarReward(ValueText(value));
        } else {
            dto = Model::Rewards::RewardDto::SimpleReward(key, ToInt32(value, key));
        }
        // A reward that cannot be created is logged and left out while the others are kept. An
        // amount that ToInt32 rejects throws instead and stops the whole order.
        if (auto reward = Model::Rewards::Reward::TryCreateRewardFromDto(dto)) {
            rewards.push_back(std::move(*reward));
        } else {
            ServerCommands::log().error(
                fmt::format("ServerRewardsCommand - Invalid: key: {0}, value: {1}", key, ValueText(value)));
        }
    }
    return std::make_unique<Server::ServerRewardsCommand>(std::move(rewards));
}

std::unique_ptr<Command> AssignCompetitionGroup(const Json& data) {
    const int32_t competitionId = ToInt32(Member(data, "competitionId"), "competitionId");
    const Json& groupId = Member(data, "groupId");
    // Tested by hand because ValueText would turn null into the text "null" and store it as a
    // group id.
    if (groupId.is_null()) throw Core::Utils::NullReferenceError("'groupId' is null");
    bool isFakeGroup = false;
    if (auto fake = data.find("isFakeGroup"); fake != data.end()) {
        // Only the truth value true and the exact text "true" count; 1 or "True" give false, and
        // no kind of value throws.
        isFakeGroup = (fake->is_boolean() && fake->get<bool>()) || (fake->is_string() && fake->get<std::string>() == "true");
    }
    return std::make_unique<Server::ServerAssignCompetitionGroupCommand>(competitionId, ValueText(groupId), isFakeGroup);
}

}  // namespace

ServerCommandDto ServerCommandDto::FromJson(const Json& json) {
    if (!json.is_object()) throw InvalidCastError("A server command is not a JSON object");
    ServerCommandDto dto;
    const Json& id = Member(json, "id");
    const Json& name = Member(json, "name");
    if (!id.is_string()) throw InvalidCastError("'id' is not a text");
    if (!name.is_string()) throw InvalidCastError("'name' is not a text");
    dto.id = id.get<std::string>();
    dto.name = name.get<std::string>();
    // Without data, or with null, the DTO keeps its empty object. An order with required arguments
    // then fails in its builder, while rewardItems simply gets no rewards.
    if (auto data = json.find("data"); data != json.end() && !data->is_null()) {
        if (!data->is_object()) throw InvalidCastError("'data' is not a JSON object");
        dto.data = *data;
    }
    return dto;
}

const Core::Utils::Log& ServerCommands::log() {
    static const Core::Utils::Log logger("ServerCommands");
    return logger;
}

std::unique_ptr<Command> ServerCommands::DtoToCommand(const ServerCommandDto& dto) {
    if (dto.name == "inAppPurchase") return InAppPurchase(dto.data);
    if (dto.name == "rewardItems") return RewardItems(dto.data);
    if (dto.name == "assignCompetitionGroup") return AssignCompetitionGroup(dto.data);
    if (dto.name == "giveGoldenTicket") {
        return std::make_unique<Server::ServerGiveGoldenTicketCommand>(
            ToInt32(Member(dto.data, "happeningId"), "happeningId"));
    }
    // The null result makes ParseAndExecute return before anything is marked, so the id of an
    // unknown order stays unexecuted.
    log().warn("Unknown command: " + dto.name + ", ignoring");
    return nullptr;
}

void ServerCommands::ParseAndExecute(const std::string& commandJson) {
    ParseAndExecute(ServerCommandDto::FromJson(::Platform::ParseBoundedJson<nlohmann::ordered_json>(commandJson)));
}

void ServerCommands::ParseAndExecute(const ServerCommandDto& dto) {
    // The proxy, the app, its player and its command module are all tested here because the lines
    // below dereference them.
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player() || !app->commands) {
        throw Core::Utils::NullReferenceError("Server commands run only once the player is loaded");
    }
    // Tested before the conversion, so a repeated order returns here even when its arguments would
    // make DtoToCommand throw.
    if (app->player()->serverCommands.IsExecuted(dto.id)) {
        log().error("Already executed command " + dto.id);
        return;
    }
    std::unique_ptr<Command> order = DtoToCommand(dto);
    if (!order) return;
    // The wrapper takes ownership of the order and lives on this stack frame, so both are
    // destroyed once ExecuteOrFail returns or throws.
    Server::ServerCommandExecuted command(dto.id, std::move(order));
    app->commands->ExecuteOrFail(command);
}

}  // namespace Core::Commands
