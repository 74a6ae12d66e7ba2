#include "progress/sync/HttpJson.h"

namespace Core::Managers::Network {

void ThrowJsonFormatError(const nlohmann::json::exception& error) {
    // A parse error's message ends with the text last read.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        throw JsonFormatError("The text is no JSON: syntax error at byte " + std::to_string(parse->byte));
    // A type or range error names the expected type or the member, never a value.
    if (dynamic_cast<const nlohmann::json::type_error*>(&error) || dynamic_cast<const nlohmann::json::out_of_range*>(&error))
        throw JsonFormatError(std::string("The JSON is not of the expected form: ") + error.what());
    throw JsonFormatError("The JSON is not of the expected form (JSON error " + std::to_string(error.id) + ")");
}

}  // namespace Core::Managers::Network
