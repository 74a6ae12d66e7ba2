/*
 * Words the errors raised for stored members of the wrong JSON type.
 */
#include "data/player/StoredJson.h"

namespace Model::Players {

StoredMemberError::StoredMemberError(std::string memberPath, std::string reason)
    : InvalidCastError("Wrong JSON type of member " + memberPath + ": " + reason),
      memberPath_(std::move(memberPath)),
      reason_(std::move(reason)) {}

// Drops the library's prefix: "[json.exception.type_error.302] type must be string" becomes "type
// must be string". Text without that prefix comes back whole.
std::string StoredJson::ReasonOf(const nlohmann::json::exception& e) {
    std::string_view text = e.what();
    if (text.starts_with("[json.exception.")) {
        const size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

}  // namespace Model::Players
