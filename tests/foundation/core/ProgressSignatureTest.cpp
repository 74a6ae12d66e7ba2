/*
 * Tests the signing of progress data and the envelopes that carry it. A record is turned into JSON
 * text, a signature is computed from the bytes of that text and the keys, and the envelope holds
 * both side by side. Opening an envelope yields a record only if the signature fits the text. The
 * hash underneath is tested first on its own, since a fault there would change the signatures too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestKeys.h"
#include "foundation/core/crypto/MurMurHash3.h"
#include "foundation/core/crypto/ProgressSignature.h"
#include "foundation/core/crypto/SignedDataDto.h"
#include "foundation/core/crypto/SignedDataUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/json/JsonRecord.h"

namespace ProgressSignatureTestRecords {

struct Progress {
    int coins = 0;
    std::string name;
};
// The members appear in the JSON in this order, coins before name. A different order would give a
// different text and with it a different signature for the same record.
HOTEL_JSON_DECLARE(Progress)
HOTEL_JSON_RECORD(Progress, coins, name)

}  // namespace ProgressSignatureTestRecords

namespace {

using namespace Core::Utils::Crypto;
using ProgressSignatureTestRecords::Progress;

// The span points into the text and copies nothing, so the text must outlive it.
std::span<const uint8_t> TextBytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(MurMurHash3, MatchesThePublishedValues) {
    // The algorithm reads blocks of four bytes and then a tail of up to three: abc is a tail
    // alone, abcd one block, hello a block and one byte. The empty text with different seeds shows
    // that the seed counts even without data.
    struct Case {
        const char* text;
        uint32_t seed;
        uint32_t hash;
    } cases[] = {
        {"", 0, 0},
        {"", 1, 0x514e28b7},
        {"", 0xffffffff, 0x81f16f39},
        {"a", 0, 0x3c2569b2},
        {"ab", 0, 0x9bbfd75f},
        {"abc", 0, 0xb3dd93fa},
        {"abcd", 0, 0x43ed676a},
        {"hello", 0, 0x248bfa47},
        {"The quick brown fox jumps over the lazy dog", 0, 0x2e4ff723},
    };
    for (auto& c : cases) EXPECT_EQ(MurMurHash3::Hash(TextBytesOf(c.text), c.seed), c.hash) << c.text << " " << c.seed;
}

// Signatures depend on the key settings, so the literal ones below hold only under the fixed test
// keys.
class ProgressSignatureTest : public TestKeys::WithTestKeys {};

// The expected values shift the mixing word arithmetically; with logical shifts
// "" would sign as 1ebb6c2289bb42b6e.
TEST_F(ProgressSignatureTest, SignsTheTextsUtf8Bytes) {
    // Each signature is a 1 followed by sixteen hex digits, which makes the 17 characters checked
    // below. Grüße has five letters but seven UTF-8 bytes, so signing letters instead of bytes
    // would show.
    struct Case {
        const char* data;
        const char* signature;
    } cases[] = {
        {"", "1ebb6c22858da3dcf"},
        {"x", "1b2fd73f35c9510af"},
        {"hello", "15d7f56e84ab31e8e"},
        {"Grüße", "12a00ae6e4949ec58"},
        {R"({"coins":100,"name":"Ann"})", "1e2127bf6111203c5"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ProgressSignature::Sign(c.data), c.signature) << c.data;
        EXPECT_EQ(ProgressSignature::Sign(c.data).size(), 17u);
    }
    EXPECT_EQ(ProgressSignature::Hash1(TextBytesOf("")), MurMurHash3::Hash({}, TestKeys::seed));
    // Zero is padded to sixteen digits; without the padding the length of a signature would vary
    // with its value.
    EXPECT_EQ(ProgressSignature::Hash2(0), "0000000000000000");
}

TEST_F(ProgressSignatureTest, AnEnvelopeIsValidOnlyWithItsOwnExactSignature) {
    const std::string data = R"({"coins":5})";
    const std::string signature = ProgressSignature::Sign(data);
    std::string upper = signature;
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string changed = data;
    changed[10] = '6';
    // The signature must match to the letter, upper and lower case included. Empty data makes an
    // envelope invalid even with the signature that Sign("") returns, so a matching signature
    // alone is not enough.
    struct Case {
        const char* what;
        std::string data, signature;
        bool valid;
    } cases[] = {
        {"as signed", data, signature, true},
        {"upper-case digits", data, upper, false},
        {"one character changed", changed, signature, false},
        {"no signature", data, "", false},
        {"empty data with the empty text's signature", "", ProgressSignature::Sign(""), false},
        {"signature of other data", data, ProgressSignature::Sign("{}"), false},
    };
    for (auto& c : cases) {
        // Filled member by member, because the constructor that takes a record signs it and could
        // not produce a mismatch.
        SignedDataDto<Progress> dto;
        dto.data = c.data;
        dto.signature = c.signature;
        EXPECT_EQ(dto.IsValid(), c.valid) << c.what;
    }
}

TEST_F(ProgressSignatureTest, WrapsRecordsAsJsonAndStringsAsThemselves) {
    const SignedDataDto<Progress> record(Progress{3, "Ann"});
    EXPECT_EQ(record.data, R"({"coins":3,"name":"Ann"})");
    EXPECT_EQ(record.signature, ProgressSignature::Sign(record.data));

    // A string goes into data without JSON quotes and comes back unchanged when the envelope is
    // opened.
    const SignedDataDto<std::string> text(std::string("plain text"));
    EXPECT_EQ(text.data, "plain text");
    EXPECT_TRUE(text.IsValid());
    EXPECT_EQ(SignedDataUtils::GetIfDefinedAndValid(&text), "plain text");

    // The text counts as finished JSON: it is stored and signed as given, and no name member is
    // added.
    const auto fromString = SignedDataDto<Progress>::FromString(R"({"coins":9})");
    EXPECT_EQ(fromString.data, R"({"coins":9})");
    EXPECT_TRUE(fromString.IsValid());

    // On the wire: exactly the two members.
    EXPECT_EQ(Core::Utils::JsonHelper::ToJson(fromString),
              R"({"data":"{\"coins\":9}","signature":")" + fromString.signature + "\"}");
}

TEST_F(ProgressSignatureTest, OpensOnlyPresentValidEnvelopes) {
    const SignedDataDto<Progress> good(Progress{7, "Bo"});
    SignedDataDto<Progress> forged = good;
    // The new text is still a readable Progress, so only the old signature gives the change away.
    forged.data = R"({"coins":7000,"name":"Bo"})";

    const auto opened = SignedDataUtils::GetIfDefinedAndValid(&good);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->coins, 7);
    EXPECT_EQ(opened->name, "Bo");
    EXPECT_FALSE(SignedDataUtils::GetIfDefinedAndValid(&forged));
    // The record type has to be named, since it cannot be deduced from nullptr.
    EXPECT_FALSE(SignedDataUtils::GetIfDefinedAndValid<Progress>(nullptr));
    EXPECT_FALSE(SignedDataUtils::GetIfDefinedAndValid(std::optional<SignedDataDto<Progress>>()));

    // Received as JSON; missing members make an invalid envelope.
    const auto received = Core::Utils::JsonHelper::FromJson<SignedDataDto<Progress>>(
        Core::Utils::JsonHelper::ToJson(good));
    // The signed text travels as a JSON string inside JSON. Its quotes are escaped on the way out
    // and must come back exactly, or the signature would no longer fit.
    EXPECT_EQ(SignedDataUtils::GetIfDefinedAndValid(&received)->coins, 7);
    // Reading does not fail on the missing signature; the envelope is made and is then invalid.
    const auto partial = Core::Utils::JsonHelper::FromJson<SignedDataDto<Progress>>(R"({"data":"{}"})");
    EXPECT_FALSE(partial.IsValid());
}

}  // namespace
