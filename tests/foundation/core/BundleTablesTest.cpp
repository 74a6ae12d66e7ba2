/*
 * Checks that tables prepared in advance for a bundle give the same cells as parsing the CSV text,
 * and that a prepared form which doesn't fit its bundle yields nothing. The fixture writes a
 * bundle and its form into a temporary folder on the resource search path, and BundleTables::Read
 * finds them there. ReadFrom takes form and bundle directly, which lets a test damage either one.
 * BundleTables keeps state between calls, so the fixture calls Forget before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestKeys.h"
#include "foundation/core/bundle/BundleTables.h"
#include "foundation/core/bundle/SecureBundlePacker.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/text/CsvParser.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using Core::Utils::Secure::BundleTables;
using Core::Utils::Secure::SecureBundlePacker;
using Bytes = std::vector<uint8_t>;

SecureBundlePacker::SourceFile File(const std::string& name, const std::string& text) {
    return {name, Bytes(text.begin(), text.end())};
}

using Rows = std::vector<std::vector<std::string>>;

// The reference answer: the same text put through the ordinary parser, with comma as delimiter and
// double quote as quote.
Rows Parsed(const std::string& text) { return Core::Utils::CsvParser::Parse(text, ',', '"').ToVector(); }

// The cells of a table read from the form, row by row; none for none.
std::optional<Rows> RowsOf(const std::optional<BundleTables::Cells>& table) {
    if (!table) return std::nullopt;
    Rows rows;
    size_t at = 0;
    // The cells lie in one flat list and widths gives the number of cells in each row. Widths {2,
    // 1} put cells 0 and 1 into the first row and cell 2 into the second.
    for (uint32_t width : table->widths) {
        auto& row = rows.emplace_back();
        // at() throws if the widths add up to more cells than there are; the check after the loop
        // catches cells that no row claimed.
        for (uint32_t i = 0; i < width; ++i) row.emplace_back(table->cells.at(at++));
    }
    EXPECT_EQ(at, table->cells.size());
    return rows;
}

class BundleTablesTest : public TestKeys::WithTestKeys {
protected:
    void SetUp() override {
        // The keys are set before anything is packed or read, because the form's blocks are
        // enciphered; TearDown undoes the steps with the keys last.
        WithTestKeys::SetUp();
        BundleTables::Forget();
        Platform::Resources::SetSearchPath({resources.Path()});
    }
    void TearDown() override {
        BundleTables::Forget();
        Platform::Resources::ResetSearchPath();
        WithTestKeys::TearDown();
    }

    // The bundle of the files and, unless told otherwise, its prepared tables.
    Bytes Install(const std::vector<SecureBundlePacker::SourceFile>& files) {
        // The form is prepared from the very bytes written as the bundle, since a form is accepted
        // only beside the bundle it was made from. The bytes are returned so that a test can put
        // this bundle back later.
        const Bytes bundle = SecureBundlePacker::PackBundle(files);
        resources.Write("Bundle.bytes", std::string(bundle.begin(), bundle.end()));
        resources.Write(BundleTables::fileName, SecureBundlePacker::PrepareTables(bundle, files));
        return bundle;
    }

    TestSupport::TempFolder resources;
};

TEST_F(BundleTablesTest, APreparedTableReadsBackWhatItsTextParsesTo) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"plain cells", "id,name\n1,Seaside\n2,Harbour\n"},
        {"quoted cells with delimiters, quotes and line ends",
         "id,text\n1,\"a, b\"\n2,\"say \"\"hi\"\"\"\n3,\"two\nlines\"\n4,\"\"\n"},
        {"empty cells and short rows", "a,b,c\n,,\n1\n,2,\n\n\n3,,\n"},
        {"numbers at their limits",
         "n\n2147483647\n-2147483648\n2147483648\n999999999\n1000000000\n-0\n+7\n 12 \n007\n"},
        {"carriage returns, a byte-order mark and white space before cells",
         "\xEF\xBB\xBFid,name\r\n 1,\t\xE2\x80\x83name\r\n2,Gr\xC3\xBC\xC3\x9F" "e\r\n"},
        {"no line end after the last row", "id\n1"},
        {"an empty table", ""},
    };
    std::vector<SecureBundlePacker::SourceFile> files;
    // The files are named t0.csv, t1.csv and so on; the extension matters, as only CSV files get a
    // prepared table.
    for (size_t i = 0; i < std::size(cases); ++i) files.push_back(File("t" + std::to_string(i) + ".csv", cases[i].text));
    Install(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const auto rows = RowsOf(BundleTables::Read(files[i].name));
        // The empty table must be present too: it reads as a table without rows, which differs
        // from no table at all.
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, Parsed(cases[i].text));
    }
}

TEST_F(BundleTablesTest, OnlyTheCsvFilesOfTheBundleArePrepared) {
    Install({File("hotels.csv", "id\n1\n"), File("notes.txt", "id\n1\n")});
    EXPECT_TRUE(BundleTables::Read("hotels.csv").has_value());
    // A file that is in the bundle but not prepared gives the same answer as one that isn't there.
    EXPECT_FALSE(BundleTables::Read("notes.txt").has_value());
    EXPECT_FALSE(BundleTables::Read("missing.csv").has_value());
}

TEST_F(BundleTablesTest, AFormNotMadeFromTheBundleBesideItIsNotUsed) {
    const auto files = std::vector{File("hotels.csv", "id\n1\n")};
    const Bytes bundle = SecureBundlePacker::PackBundle(files);
    const std::string form = SecureBundlePacker::PrepareTables(bundle, files);
    const Bytes otherBundle = SecureBundlePacker::PackBundle({File("hotels.csv", "id\n2\n")});
    std::string otherVersion = form;
    // Flips the lowest bit of the byte after the first four, which the cases below treat as the
    // format version.
    otherVersion[4] ^= 1;
    // The table's block closes the form: its cipher tag, then "ROWS", the counts of rows
    // and cells and the rows (31 bytes for these two rows of one cell).
    const size_t block = form.size() - 32;
    std::string otherTag = form;
    // Tag 1 is the one the cipher writes, so 2 marks a block it can't decipher.
    otherTag[block] = 2;
    std::string tooManyRows = form;
    // The cipher is a plain XOR, so a bit flipped in the stored byte flips the same bit in the
    // deciphered one. After the tag and the four letters of "ROWS" the row count starts at block +
    // 5, and 2 ^ 0x40 makes it 66, far more rows than the block holds.
    tooManyRows[block + 5] ^= 0x40;
    std::string fewerCells = form;
    fewerCells[block + 9] ^= 3;  // 2 cells counted as 1

    struct Case {
        const char* what;
        std::string form;
        Bytes bundle;
    } cases[] = {
        {"made from another bundle", form, otherBundle},
        {"cut short", form.substr(0, form.size() - 1), bundle},
        {"cut inside its head", form.substr(0, 20), bundle},
        {"of another format version", otherVersion, bundle},
        {"a block of another cipher", otherTag, bundle},
        {"a block counting more rows than it holds", tooManyRows, bundle},
        {"a block counting other cells than it holds", fewerCells, bundle},
        {"not a form at all", "id\n1\n", bundle},
    };
    // The untouched form has to read first; otherwise the refusals below could all have some other
    // cause.
    ASSERT_TRUE(BundleTables::ReadFrom(form, bundle, "hotels.csv").has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(BundleTables::ReadFrom(c.form, c.bundle, "hotels.csv").has_value());
    }
    // Deciphered with another key the blocks read as nothing.
    Core::Utils::Crypto::KeySettings::Set({std::string(46, 'k'), 1, 1});
    // Form and bundle are the pair accepted above, so the key alone makes the difference. The
    // check comes last because the new key stays in force for the rest of the test.
    EXPECT_FALSE(BundleTables::ReadFrom(form, bundle, "hotels.csv").has_value());
}

TEST_F(BundleTablesTest, TheKeptFormIsDroppedWhenTheBundleChanges) {
    const auto first = std::vector{File("hotels.csv", "id\n1\n")};
    const Bytes bundle = Install(first);
    // This first read also makes BundleTables keep the form, which the following steps need in
    // order to show that it is dropped.
    ASSERT_EQ(RowsOf(BundleTables::Read("hotels.csv")), Parsed("id\n1\n"));

    // The bundle packed again without its prepared tables: the old form is stale.
    const Bytes repacked = SecureBundlePacker::PackBundle({File("hotels.csv", "id,name\n2,Harbour\n")});
    resources.Write("Bundle.bytes", std::string(repacked.begin(), repacked.end()));
    // Forget isn't called after the bundle is replaced: Read must notice the change by itself. The
    // old form still lies in the folder, and using it would return the Seaside-free first table
    // instead of the new rows.
    EXPECT_FALSE(BundleTables::Read("hotels.csv").has_value());

    // And the first bundle back: its form is taken again.
    resources.Write("Bundle.bytes", std::string(bundle.begin(), bundle.end()));
    EXPECT_EQ(RowsOf(BundleTables::Read("hotels.csv")), Parsed("id\n1\n"));

    // A bundle in a folder searched first, beside no form, is not answered by the
    // form of the bundle behind it.
    TestSupport::TempFolder front;
    front.Write("Bundle.bytes", std::string(repacked.begin(), repacked.end()));
    Platform::Resources::SetSearchPath({front.Path(), resources.Path()});
    // The folder in front supplies the bundle while only the folder behind has a form. That form
    // belongs to the other bundle, so pairing the two would give rows the front bundle doesn't
    // contain.
    EXPECT_FALSE(BundleTables::Read("hotels.csv").has_value());
}

}  // namespace
