#pragma once
// SHA-256 of a text and HMAC-SHA-256 of a message under a key, as 64 lower-case
// hexadecimal digits: how the server keeps the players' secrets (never in the
// clear) and how store receipts are signed.

#include <string>
#include <string_view>

namespace Core::Utils::Crypto {

std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace Core::Utils::Crypto
