#pragma once
// SHA-256 of a text, as 64 lower-case hexadecimal digits: how the server keeps
// the players' secrets (never in the clear).

#include <string>
#include <string_view>

namespace Server {

std::string Sha256Hex(std::string_view data);

}  // namespace Server
