#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestKeys.h"
#include "foundation/core/bundle/RawDeflate.h"
#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/bundle/SecureBundleLib.h"
#include "foundation/core/log/Errors.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Core::Utils::Secure::SecureBundle;
using Core::Utils::Secure::SecureBundleLib;

// A bundle put together byte by byte, without the packer: stored (uncompressed)
// deflate blocks, enciphered twice with the test key.
class HandMadeBundle {
public:
    static Bytes StoredDeflate(const std::string& content) {
        Bytes stream{0x01};  // final block, not compressed
        const auto length = static_cast<uint16_t>(content.size());
        const auto complement = static_cast<uint16_t>(~length);
        stream.insert(stream.end(), {uint8_t(length), uint8_t(length >> 8), uint8_t(complement), uint8_t(complement >> 8)});
        stream.insert(stream.end(), content.begin(), content.end());
        return stream;
    }

    static Bytes Encipher(const Bytes& data) {
        const std::string key = TestKeys::cipherKey;
        Bytes out{1};
        for (size_t i = 0; i < data.size(); ++i) out.push_back(data[i] ^ static_cast<uint8_t>(key[i % key.size()]));
        return out;
    }

    static Bytes Pack(const Bytes& raw) { return Encipher(Encipher(raw)); }

    void Add(const std::string& name, const std::string& content) { AddBlock(name, Pack(StoredDeflate(content))); }

    void AddBlock(const std::string& name, const Bytes& block) {
        entries.push_back({name, static_cast<int32_t>(data.size()), static_cast<int32_t>(block.size())});
        data.insert(data.end(), block.begin(), block.end());
    }

    // The index lists `declaredCount` entries (all of them by default).
    Bytes Build(std::optional<int32_t> declaredCount = std::nullopt) const {
        Bytes index;
        Int32(index, declaredCount.value_or(static_cast<int32_t>(entries.size())));
        for (auto& entry : entries) {
            for (size_t length = entry.name.size();; length >>= 7) {
                if (length < 0x80) {
                    index.push_back(static_cast<uint8_t>(length));
                    break;
                }
                index.push_back(static_cast<uint8_t>(0x80 | (length & 0x7f)));
            }
            index.insert(index.end(), entry.name.begin(), entry.name.end());
            Int32(index, entry.offset);
            Int32(index, entry.length);
        }
        const Bytes packedIndex = Pack(StoredDeflate(std::string(index.begin(), index.end())));
        Bytes bundle{uint8_t(packedIndex.size()), uint8_t(packedIndex.size() >> 8)};
        bundle.insert(bundle.end(), packedIndex.begin(), packedIndex.end());
        bundle.insert(bundle.end(), data.begin(), data.end());
        return bundle;
    }

private:
    static void Int32(Bytes& out, int32_t value) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }

    struct Entry {
        std::string name;
        int32_t offset, length;
    };
    std::vector<Entry> entries;
    Bytes data;
};

class SecureBundleTest : public TestKeys::WithTestKeys {
protected:
    void Install(const Bytes& bundle) {
        resources.Write("Bundle.bytes", std::string(bundle.begin(), bundle.end()));
        Platform::Resources::SetSearchPath({resources.Path()});
    }
    void TearDown() override {
        Platform::Resources::ResetSearchPath();
        WithTestKeys::TearDown();
    }

    std::string InvalidOperationMessage(const std::string& fileName) {
        try {
            SecureBundle::ReadBytes(fileName);
        } catch (const Core::Utils::InvalidOperationError& e) {
            return e.what();
        }
        return "no error";
    }

    TestSupport::TempFolder resources;
};

TEST_F(SecureBundleTest, ReadsTheFilesOfAHandMadeBundle) {
    const std::string longName = std::string(130, 'n') + ".csv";  // a two-byte length prefix
    HandMadeBundle bundle;
    bundle.Add("hotels.csv", "id,name\n1,Seaside\n");
    bundle.Add(longName, "Grüße ✓ 😀");
    bundle.Add("bom.csv", "\xEF\xBB\xBFkey,en\n");
    bundle.Add("empty.csv", "");
    bundle.Add("hotels.csv", "the second entry of a name is never read");
    Install(bundle.Build());

    struct Case {
        std::string name;
        std::string content;
    } cases[] = {
        {"hotels.csv", "id,name\n1,Seaside\n"},
        {longName, "Grüße ✓ 😀"},
        {"bom.csv", "\xEF\xBB\xBFkey,en\n"},
        {"empty.csv", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SecureBundle::ReadString(c.name), c.content);
        EXPECT_EQ(SecureBundle::ReadBytes(c.name), Bytes(c.content.begin(), c.content.end()));
    }
    EXPECT_EQ(InvalidOperationMessage("Hotels.csv"), "File Hotels.csv not found in Bundle");
    EXPECT_EQ(InvalidOperationMessage("missing.csv"), "File missing.csv not found in Bundle");

    const auto entries = SecureBundleLib::ReadIndex(bundle.Build());
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[1].name, longName);
}

TEST_F(SecureBundleTest, WithoutEntriesOrWithoutTheResourceNothingIsFound) {
    Platform::Resources::SetSearchPath({resources.Path()});
    EXPECT_EQ(InvalidOperationMessage("hotels.csv"), "Cannot read bundle Bundle");
    Install(HandMadeBundle().Build());
    EXPECT_EQ(InvalidOperationMessage("hotels.csv"), "File hotels.csv not found in Bundle");
}

TEST_F(SecureBundleTest, DamagedBundlesFailWithTheReadersErrors) {
    HandMadeBundle badTag;
    Bytes block = HandMadeBundle::Pack(HandMadeBundle::StoredDeflate("x"));
    block[0] = 2;
    badTag.AddBlock("a.csv", block);

    HandMadeBundle notDeflate;
    notDeflate.AddBlock("a.csv", HandMadeBundle::Pack({0x07, 0xff, 0x00}));

    HandMadeBundle cutShort;
    cutShort.AddBlock("a.csv", HandMadeBundle::Pack({0x01, 0x05, 0x00, 0xfa, 0xff, 'a', 'b'}));

    HandMadeBundle overlong;
    overlong.Add("a.csv", "x");

    HandMadeBundle trailing;
    Bytes followed = HandMadeBundle::StoredDeflate("x");
    followed.insert(followed.end(), {0x00, 0x00});
    trailing.AddBlock("a.csv", HandMadeBundle::Pack(followed));

    HandMadeBundle huge;  // a few hundred kilobytes stored, far more inflated
    huge.AddBlock("a.csv", HandMadeBundle::Pack(Core::Utils::Secure::RawDeflate::Compress(
                               Bytes(SecureBundleLib::maxEntrySize + 1, 'z'))));

    struct Case {
        const char* what;
        Bytes bundle;
        const char* name;
        const char* message;
    } cases[] = {
        {"block tag 2", badTag.Build(), "a.csv", "Unknown ctype: 2"},
        {"not deflate", notDeflate.Build(), "a.csv", "The bundle data does not inflate"},
        {"deflate cut short", cutShort.Build(), "a.csv", "The bundle data ends inside its deflate stream"},
        {"index counts more entries than it has", overlong.Build(3), "b.csv",
         "Unable to read beyond the end of the stream."},
        {"shorter than its index length", Bytes{0x40}, "a.csv", "Unable to read beyond the end of the stream."},
        {"negative entry count", overlong.Build(-1), "a.csv", "The bundle index is damaged: it counts -1 entries"},
        {"bytes after the deflate stream", trailing.Build(), "a.csv",
         "The bundle data goes on after the end of its deflate stream"},
        {"inflates beyond the largest entry", huge.Build(), "a.csv", "The bundle data inflates to more than 67108864 bytes"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            SecureBundleLib::ReadFromBundleBytes(c.bundle, c.name, "Bundle");
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::GameError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // An index length past the end of the resource.
    Bytes bundle = overlong.Build();
    bundle[1] = 0xff;
    EXPECT_THROW(SecureBundleLib::ReadIndex(bundle), Core::Utils::ArgumentOutOfRangeError);
}

}  // namespace
