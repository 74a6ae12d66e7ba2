#include <gtest/gtest.h>

#include <string>

#include "foundation/core/crypto/ConstantTimeEqual.h"
#include "foundation/core/crypto/Sha256.h"

using Core::Utils::Crypto::ConstantTimeEqual;
using Core::Utils::Crypto::HmacSha256Hex;
using Core::Utils::Crypto::Sha256Hex;

// The published HMAC-SHA-256 vectors: a short key, a text key and a key longer
// than the hash's block (hashed first).
TEST(HmacSha256, KnownVectors) {
    struct Case {
        std::string key, message, mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) EXPECT_EQ(HmacSha256Hex(c.key, c.message), c.mac) << c.message;
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The compare of digests and signatures: a difference anywhere counts, a text is not
// equal to its prefix, and characters past a zero are compared like any other.
TEST(ConstantTimeEqual, EqualOnlyWhenEveryCharacterIs) {
    using namespace std::string_literals;
    const std::string mac = HmacSha256Hex("Jefe", "what do ya want for nothing?");
    struct Case {
        std::string a, b;
        bool equal;
    };
    const Case cases[] = {
        {mac, mac, true},
        {"", "", true},
        {"X" + mac.substr(1), mac, false},
        {mac.substr(0, 63) + "X", mac, false},
        {mac.substr(0, 32) + "X" + mac.substr(33), mac, false},
        {mac.substr(0, 63), mac, false},
        {"", mac, false},
        {"a\0b"s, "a\0c"s, false},
        {"a\0b"s, "a\0b"s, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConstantTimeEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(ConstantTimeEqual(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}
