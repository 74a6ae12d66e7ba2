/*
 * Pins down the stored form of enciphered data: one tag byte with the value 1, then the text XORed
 * with a key that repeats over its length. EncryptHelper adds and checks the tag and uses the
 * configured key, which the fixture sets to the test key; Crypto1 is the bare XOR with a key
 * passed in. DecryptOrFail insists on the tag, while DecryptJson and Deserialize also accept a
 * plain JSON object. The last tests run without the fixture because they bring their own keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TestKeys.h"
#include "foundation/core/crypto/Crypto1.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/log/Errors.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Core::Utils::Crypto::Crypto1;
using Core::Utils::Crypto::EncryptHelper;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

class CipherTest : public TestKeys::WithTestKeys {};

TEST_F(CipherTest, EnciphersWithTheTagAndTheRepeatingKey) {
    const std::string key = TestKeys::cipherKey;
    const Bytes zeros(100, 0);
    const Bytes stored = EncryptHelper::Encrypt(zeros);
    // 100 bytes of text plus the tag.
    ASSERT_EQ(stored.size(), 101u);
    EXPECT_EQ(stored[0], 1);
    // XOR with zero shows the key stream: key byte 0 again at byte 46 of the text.
    for (size_t i = 0; i < zeros.size(); ++i) ASSERT_EQ(stored[1 + i], static_cast<uint8_t>(key[i % 46])) << i;
    EXPECT_EQ(stored[1 + 46], 'a');

    // Empty text still gets its tag, so the stored form is one byte long and differs from an empty
    // array.
    EXPECT_EQ(EncryptHelper::Encrypt(Bytes{}), Bytes{1});
    // 'A' ^ 'a' is 0x41 ^ 0x61 = 0x20, and 'B' ^ 'b' gives 0x20 as well.
    EXPECT_EQ(EncryptHelper::Encrypt(std::string_view("AB")), (Bytes{1, 'A' ^ 'a', 'B' ^ 'b'}));
}

TEST_F(CipherTest, DecipheringGivesTheTextBack) {
    for (std::string text : {std::string(), std::string("{\"coins\":100}"), std::string(200, 'q'),
                             std::string("Grüße aus dem Hotel ✓")}) {
        SCOPED_TRACE(text);
        const Bytes stored = EncryptHelper::Encrypt(std::string_view(text));
        EXPECT_EQ(EncryptHelper::DecryptOrFail(stored), BytesOf(text));
        EXPECT_EQ(EncryptHelper::DecryptJson(stored), BytesOf(text));
        // Crypto1 has no tag, so its output is as long as the text and must be deciphered with the
        // same key.
        EXPECT_EQ(Crypto1::Decrypt(Crypto1::Encrypt(BytesOf(text), "k3y"), "k3y"), BytesOf(text));
    }
}

TEST_F(CipherTest, DeciphersAPartOfAnArray) {
    Bytes around{9, 9};
    const Bytes stored = EncryptHelper::Encrypt(std::string_view("hotel"));
    around.insert(around.end(), stored.begin(), stored.end());
    around.push_back(9);
    // The part starts after the two leading nines and is 6 bytes long, the tag and five letters.
    // The key has to start at the part's own text, not at the start of the array.
    EXPECT_EQ(EncryptHelper::DecryptOrFail(around, 2, stored.size()), BytesOf("hotel"));
    // The array has 9 bytes, so 9 bytes from offset 2 would end at 11, past its end.
    EXPECT_THROW(EncryptHelper::DecryptOrFail(around, 2, around.size()), Core::Utils::ArgumentOutOfRangeError);
}

TEST_F(CipherTest, AnUnknownTagFails) {
    struct Case {
        Bytes stored;
        const char* message;
    } cases[] = {
        {{}, "Unknown ctype: -1"},
        {{2, 'x'}, "Unknown ctype: 2"},
        {{0}, "Unknown ctype: 0"},
        {{255, 1}, "Unknown ctype: 255"},
        {BytesOf("[1,2]"), "Unknown ctype: 91"},
    };
    // An empty array has no tag to report and shows up as -1. For "[1,2]" the first byte is taken
    // as the tag, and '[' is 91.
    for (auto& c : cases) {
        try {
            EncryptHelper::DecryptOrFail(c.stored);
            // ADD_FAILURE, unlike FAIL, doesn't leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const Core::Utils::GameError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Only an empty array or a plain JSON object passes DecryptJson unchanged.
    EXPECT_THROW(EncryptHelper::DecryptJson(BytesOf("[1,2]")), Core::Utils::GameError);
}

TEST_F(CipherTest, PlainJsonObjectsAndEmptyArraysPassDecryptJsonUnchanged) {
    // The first byte tells the forms apart: '{' is 123 and can't be mistaken for tag 1.
    EXPECT_EQ(EncryptHelper::DecryptJson(BytesOf("{\"a\":1}")), BytesOf("{\"a\":1}"));
    EXPECT_EQ(EncryptHelper::DecryptJson(Bytes{}), Bytes{});
}

TEST_F(CipherTest, SerializesRecordsEnciphered) {
    const std::map<std::string, int> record{{"coins", 5}};
    const Bytes stored = EncryptHelper::Serialize(record);
    EXPECT_EQ(EncryptHelper::DecryptOrFail(stored), BytesOf("{\"coins\":5}"));
    EXPECT_EQ((EncryptHelper::Deserialize<std::map<std::string, int>>(stored)), record);
    // The same record is read from plain JSON, so data stored without enciphering stays readable.
    EXPECT_EQ((EncryptHelper::Deserialize<std::map<std::string, int>>(BytesOf("{\"coins\":5}"))), record);
}

TEST_F(CipherTest, AStoredFormThatDeciphersToNoJsonFailsWithoutShowingTheDecipheredText) {
    // Deciphers to a quote followed by the key stream: a cut JSON string made of the key.
    Bytes crafted(93, 0);
    crafted[0] = EncryptHelper::cipherTag;
    // XOR with key byte 0 cancels out on deciphering and leaves the quote. The 91 zero bytes after
    // it turn into the key from byte 1 on.
    crafted[1] = static_cast<uint8_t>('"' ^ TestKeys::cipherKey[0]);
    try {
        EncryptHelper::Deserialize<std::map<std::string, int>>(crafted);
        ADD_FAILURE() << "no error";
    } catch (const Core::Utils::ArgumentError& e) {
        // The search starts at key byte 1 because the quote took the place of byte 0. Eight
        // characters of the key in the message would mean that the error repeats deciphered text,
        // and with it the key.
        EXPECT_EQ(std::string(e.what()).find(std::string(TestKeys::cipherKey).substr(1, 8)), std::string::npos)
            << e.what();
    }
}

TEST(Crypto1, KeysOfAnyLengthRepeatOverTheWholeText) {
    Bytes text(1000);
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(i * 7 + 3);
    // The lengths include values just below, at and just above 64 and 256, where an implementation
    // working in blocks could lose its place in the key.
    for (size_t length : {1, 3, 46, 63, 64, 65, 255, 256, 300}) {
        SCOPED_TRACE(length);
        std::string key(length, ' ');
        for (size_t i = 0; i < length; ++i) key[i] = static_cast<char>('!' + i % 90);
        // Twice the key length plus one makes the key start a third time for a single byte: a key
        // of 3 gives 7 bytes, and the last uses key byte 0.
        for (size_t size : {size_t{0}, size_t{63}, length * 2 + 1, text.size()}) {
            const std::span<const uint8_t> part(text.data(), std::min(size, text.size()));
            Bytes expected(part.begin(), part.end());
            // The expected bytes come from the simplest form of the cipher, one byte at a time.
            for (size_t i = 0; i < expected.size(); ++i) expected[i] ^= static_cast<uint8_t>(key[i % length]);
            EXPECT_EQ(Crypto1::Encrypt(part, key), expected) << size;
        }
    }
}

TEST(Crypto1, AnEmptyKeyIsRefused) {
    // With no key bytes there is nothing to repeat, so the call throws instead of returning the
    // text unenciphered.
    EXPECT_THROW(Crypto1::Encrypt(BytesOf("x"), ""), Core::Utils::ArgumentError);
}

}  // namespace
