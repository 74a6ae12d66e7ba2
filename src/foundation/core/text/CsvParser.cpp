#include "foundation/core/text/CsvParser.h"

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string_view>

namespace Core::Utils {
namespace {

constexpr int endOfText = -1;

class TextSource {
public:
    explicit TextSource(std::string text) : text(std::move(text)) {}
    int Get() { return at < text.size() ? static_cast<unsigned char>(text[at++]) : endOfText; }
    int Peek() const { return at < text.size() ? static_cast<unsigned char>(text[at]) : endOfText; }
    // Appends the bytes before the first one the stop accepts (or to the end), so a
    // cell's plain text is copied as a run rather than byte by byte.
    template <typename Stop>
    void AppendUntil(std::string& to, Stop stop) {
        std::size_t end = at;
        while (end < text.size() && !stop(static_cast<unsigned char>(text[end]))) ++end;
        to.append(text, at, end - at);
        at = end;
    }
    // The same run, handed out in place.
    template <typename Stop>
    std::string_view TakeUntil(Stop stop) {
        std::size_t begin = at;
        while (at < text.size() && !stop(static_cast<unsigned char>(text[at]))) ++at;
        return std::string_view(text).substr(begin, at - begin);
    }

private:
    std::string text;
    std::size_t at = 0;
};

class StreamSource {
public:
    explicit StreamSource(std::istream& reader) : buffer(reader.rdbuf()) {}
    int Get() {
        if (!buffer) return endOfText;
        auto c = buffer->sbumpc();
        return c == std::streambuf::traits_type::eof() ? endOfText : c;
    }
    int Peek() const {
        if (!buffer) return endOfText;
        auto c = buffer->sgetc();
        return c == std::streambuf::traits_type::eof() ? endOfText : c;
    }

private:
    std::streambuf* buffer;
};

bool IsContinuationByte(int c) { return c >= 0x80 && c <= 0xBF; }

// White space as Unicode defines it (the White_Space property).
bool IsWhiteSpace(uint32_t cp) {
    return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// The state machine of the reader; the text is UTF-8, so a character that opens
// a cell may take several bytes (only white space needs the whole character).
template <typename Source>
class CsvReader {
public:
    CsvReader(Source source, char delimiter, char qualifier)
        : source(std::move(source)), delimiter(static_cast<unsigned char>(delimiter)),
          qualifier(static_cast<unsigned char>(qualifier)) {}

    std::optional<CsvRow> NextRow() {
        CsvRow row;
        row.reserve(lastWidth);  // rows of a table are mostly as wide as the one before
        std::string buffer;
        bool inQuotes = false;
        while (true) {
            if (buffer.empty() && !inQuotes) TakePlainCells(row, buffer);
            int c = source.Get();
            if (c == endOfText) {
                if (!row.empty() || !buffer.empty()) row.push_back(std::move(buffer));
                if (row.empty()) return std::nullopt;
                return row;
            }
            bool lineEnd = c == '\n';
            bool carriageReturn = false;
            if (c == '\r' && source.Peek() == '\n') {
                source.Get();
                lineEnd = carriageReturn = true;
            }
            if (lineEnd) {
                if (inQuotes) {
                    if (carriageReturn) buffer.push_back('\r');
                    buffer.push_back('\n');
                    continue;
                }
                if (!row.empty() || !buffer.empty()) {
                    row.push_back(std::move(buffer));
                    buffer.clear();
                }
                if (!row.empty()) {
                    lastWidth = row.size();
                    return row;
                }
                continue;
            }
            if (!buffer.empty() || inQuotes) {
                if (c == delimiter && !inQuotes) {
                    row.push_back(std::move(buffer));
                    buffer.clear();
                } else if (c == qualifier && inQuotes) {
                    if (source.Peek() == qualifier) {
                        source.Get();
                        buffer.push_back(static_cast<char>(qualifier));
                    } else {
                        inQuotes = false;
                    }
                } else {
                    buffer.push_back(static_cast<char>(c));
                    AppendPlainRun(buffer, inQuotes);
                }
                continue;
            }
            if (c == qualifier) inQuotes = true;
            else if (c == delimiter) row.emplace_back();
            else StartCell(c, buffer);
        }
    }

private:
    // Cells that open with a plain character and end at a delimiter, made in the row
    // at once; one that ends at a line end or the text's end goes to the buffer, for
    // the loop to close as any other. Anything else is left to the loop too.
    void TakePlainCells(CsvRow& row, std::string& buffer) {
        if constexpr (requires { source.TakeUntil([](int) { return true; }); }) {
            while (IsPlainLead(source.Peek())) {
                auto cell = source.TakeUntil([d = delimiter](int b) { return b == d || b == '\n' || b == '\r'; });
                if (source.Peek() != delimiter) {
                    buffer.assign(cell);
                    return;
                }
                source.Get();
                row.emplace_back(cell);
            }
        }
    }

    bool IsPlainLead(int c) const { return c > ' ' && c < 0x80 && c != delimiter && c != qualifier; }

    // The bytes that follow in the same cell and mean nothing but themselves: inside
    // quotes all up to the next quote (line ends included), outside them all up to
    // the next delimiter or line end.
    void AppendPlainRun(std::string& buffer, bool quoted) {
        if constexpr (requires { source.AppendUntil(buffer, [](int) { return true; }); }) {
            if (quoted) {
                source.AppendUntil(buffer, [q = qualifier](int b) { return b == q; });
            } else {
                source.AppendUntil(buffer, [d = delimiter](int b) { return b == d || b == '\n' || b == '\r'; });
            }
        }
    }

    // The first character of an unquoted cell: white space is dropped, anything
    // else starts the cell's text.
    void StartCell(int lead, std::string& buffer) {
        if (lead < 0x80) {
            if (lead != ' ' && (lead < 0x09 || lead > 0x0D)) buffer.push_back(static_cast<char>(lead));
            return;
        }
        int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char bytes[4] = {static_cast<char>(lead)};
        uint32_t cp = static_cast<uint32_t>(lead) & (0x7Fu >> length);
        int taken = 1;
        while (taken < length && IsContinuationByte(source.Peek())) {
            int next = source.Get();
            bytes[taken++] = static_cast<char>(next);
            cp = (cp << 6) | (static_cast<uint32_t>(next) & 0x3Fu);
        }
        if (taken == length && length > 1 && IsWhiteSpace(cp)) return;
        buffer.append(bytes, static_cast<std::size_t>(taken));
    }

    Source source;
    int delimiter;
    int qualifier;
    std::size_t lastWidth = 0;
};

template <typename Source>
Enumerator<CsvRow> RowsOf(Source source, char delimiter, char qualifier) {
    auto reader = std::make_shared<CsvReader<Source>>(std::move(source), delimiter, qualifier);
    return Enumerator<CsvRow>([reader] { return reader->NextRow(); });
}

}  // namespace

Enumerator<CsvRow> CsvParser::Parse(std::istream& reader, char delimiter, char qualifier) {
    return RowsOf(StreamSource(reader), delimiter, qualifier);
}

Enumerator<CsvRow> CsvParser::Parse(std::string content, char delimiter, char qualifier) {
    return RowsOf(TextSource(std::move(content)), delimiter, qualifier);
}

HeadTail<CsvRow> CsvParser::ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier) {
    return HeadAndTail(Parse(reader, delimiter, qualifier));
}

HeadTail<CsvRow> CsvParser::ParseHeadAndTail(std::string content, char delimiter, char qualifier) {
    return HeadAndTail(Parse(std::move(content), delimiter, qualifier));
}

}  // namespace Core::Utils
