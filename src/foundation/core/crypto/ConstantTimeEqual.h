#pragma once
// Whether two texts are equal, in a time that depends on their length only: how a
// secret's digest or a receipt's signature is checked without telling a caller who
// times the answers how many of its first characters were right.

#include <string_view>

namespace Core::Utils::Crypto {

bool ConstantTimeEqual(std::string_view a, std::string_view b);

}  // namespace Core::Utils::Crypto
