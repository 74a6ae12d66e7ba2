#pragma once
// The failure of an operation that a station kind does not support.

#include <string_view>

namespace Model::Director::Entities {

// Throws a not-implemented error "{kind}.{operation} is not implemented".
[[noreturn]] void ThrowNotSupported(std::string_view kind, std::string_view operation);

}  // namespace Model::Director::Entities
