/*
 * Gathers the differing bits of each byte pair and tests them once, so the loop never stops early.
 */
#include "foundation/core/crypto/ConstantTimeEqual.h"

namespace Core::Utils::Crypto {

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace Core::Utils::Crypto
