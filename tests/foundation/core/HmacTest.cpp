#include <gtest/gtest.h>

#include <string>

#include "foundation/core/crypto/Sha256.h"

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
