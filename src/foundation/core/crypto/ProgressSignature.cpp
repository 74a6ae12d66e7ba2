#include "foundation/core/crypto/ProgressSignature.h"

#include <cstdio>

#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/crypto/MurMurHash3.h"

namespace Core::Utils::Crypto {
namespace {

// x >> 16 of x taken as a signed 32-bit number: ones come in from the left when
// its top bit is set.
constexpr uint32_t ArithmeticShift16(uint32_t x) {
    return static_cast<uint32_t>(static_cast<int32_t>(x) >> 16);
}

}  // namespace

std::string ProgressSignature::Sign(std::string_view data) {
    return "1" + Hash({reinterpret_cast<const uint8_t*>(data.data()), data.size()});
}

std::string ProgressSignature::Hash(std::span<const uint8_t> bytes) { return Hash2(Hash1(bytes)); }

uint32_t ProgressSignature::Hash1(std::span<const uint8_t> bytes) {
    return MurMurHash3::Hash(bytes, KeySettings::Current().signatureSeed);
}

std::string ProgressSignature::Hash2(uint32_t hash1) {
    const uint32_t multiplier = KeySettings::Current().signatureMultiplier;
    uint32_t x = hash1 ^ ArithmeticShift16(hash1);
    x *= multiplier;
    x ^= ArithmeticShift16(x);
    x *= multiplier;
    x ^= ArithmeticShift16(x);
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", hash1, x);
    return text;
}

}  // namespace Core::Utils::Crypto
