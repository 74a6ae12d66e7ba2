/*
 * Checks how CSV text is cut into rows of cells, with a comma as delimiter and a double quote as
 * qualifier. One table of texts and expected rows is run through both the string and the stream
 * overload, so a difference between the two shows up. The other tests cover when the input is
 * read: rows are pulled from a stream on demand, and a head and a tail split one reading, with the
 * head taken from the front.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/core/text/CsvParser.h"

using namespace Core::Utils;

namespace {

// An empty rows list means that the text yields no row at all, which is not the same as one row
// with an empty cell.
struct CsvCase {
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

const std::vector<CsvCase>& CsvCases() {
    static const std::vector<CsvCase> cases = {
        {"blank line between rows is skipped", "a,b\n\r\nc", {{"a", "b"}, {"c"}}},
        {"quoted cell keeps delimiters and doubled qualifiers", "\"x, \"\"y\"\"\",  z", {{"x, \"y\"", "z"}}},
        {"quoted line break keeps CR LF", "\"a\r\nb\",c\r\nd", {{"a\r\nb", "c"}, {"d"}}},
        {"quoted line break of a lone LF", "\"a\nb\"\n", {{"a\nb"}}},
        {"trailing delimiter gives an empty last cell", "a,", {{"a", ""}}},
        {"a lone comma is two empty cells", ",", {{"", ""}}},
        {"white space before a cell is dropped, after it kept", "  a  ,\tb", {{"a  ", "b"}}},
        {"text after the closing quote joins the cell", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"an open quote runs to the end", "\"open,x\ny", {{"open,x\ny"}}},
        {"a carriage return alone is an ordinary character", "a\rb\n", {{"a\rb"}}},
        {"lines of white space only yield nothing", "   \n\t\n", {}},
        {"a qualifier inside an unquoted cell is text", "a\"b,c", {{"a\"b", "c"}}},
        {"an empty quoted cell before a delimiter", "\"\",x", {{"", "x"}}},
        {"plain cells around empty and quoted ones", "1,,\"q\",2,\r\n3,x y", {{"1", "", "q", "2", ""}, {"3", "x y"}}},
        {"unicode white space before a cell is dropped",
         "\xC2\xA0x,\xE3\x80\x80y,\xC3\xA9,\xE2\x80\x89 z", {{"x", "y", "\xC3\xA9", "z"}}},
        {"empty text", "", {}},
    };
    return cases;
}

}  // namespace

TEST(CsvParser, ReadsRowsOfTextsAndStreamsAlike) {
    for (const auto& c : CsvCases()) {
        EXPECT_EQ(CsvParser::Parse(c.text, ',', '"').ToVector(), c.rows) << c.name;
        std::istringstream stream(c.text);
        EXPECT_EQ(CsvParser::Parse(stream, ',', '"').ToVector(), c.rows) << c.name << " (stream)";
    }
}

TEST(CsvParser, StreamIsReadOnlyWhenRowsAreAskedFor) {
    std::istringstream stream("a,b\nc\n");
    auto rows = CsvParser::Parse(stream, ',', '"');
    EXPECT_EQ(stream.tellg(), 0);
    ASSERT_TRUE(rows.MoveNext());
    EXPECT_EQ(rows.Current(), (CsvRow{"a", "b"}));
    // The first row is the 4 bytes "a,b\n": its line feed has been consumed, and nothing of the
    // next row has been read ahead.
    EXPECT_EQ(stream.tellg(), 4);
}

TEST(CsvParser, HeadAndTailSplitOneReading) {
    std::istringstream stream("name,gender\nAnna,f\n\nBob,m");
    auto [head, tail] = CsvParser::ParseHeadAndTail(stream, ',', '"');
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(*head, (CsvRow{"name", "gender"}));
    std::vector<CsvRow> kept;
    for (auto& row : tail) kept.push_back(std::move(row));
    EXPECT_EQ(kept, (std::vector<CsvRow>{{"Anna", "f"}, {"Bob", "m"}}));

    // A text without rows has no head, which shows as an empty optional, not as a row without
    // cells.
    auto empty = CsvParser::ParseHeadAndTail(std::string(), ',', '"');
    EXPECT_FALSE(empty.head.has_value());
    EXPECT_TRUE(empty.tail.ToVector().empty());
}

TEST(CsvParser, HeadAndTailOfAnySequence) {
    auto split = CsvParser::HeadAndTail(Enumerator<int>::Of({1, 2, 3}));
    EXPECT_EQ(split.head, 1);
    EXPECT_EQ(split.tail.ToVector(), (std::vector<int>{2, 3}));
    // Unlike ParseHeadAndTail, HeadAndTail throws when there is no first element.
    EXPECT_THROW(CsvParser::HeadAndTail(Enumerator<int>()), ArgumentError);
}
