#pragma once
// Reads CSV text into rows of cells, lazily, one row at a time.

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Enumerator.h"
#include "foundation/core/log/Errors.h"

namespace Core::Utils {

using CsvRow = std::vector<std::string>;

// The first element of a sequence (none when it is empty) and the rest of it,
// continuing the same single pass.
template <typename T>
struct HeadTail {
    std::optional<T> head;
    Enumerator<T> tail;
};

class CsvParser {
public:
    // Rows read from the stream; nothing is read before the first row is asked
    // for. The stream must outlive the reading.
    static Enumerator<CsvRow> Parse(std::istream& reader, char delimiter, char qualifier);
    // The same over a whole text.
    static Enumerator<CsvRow> Parse(std::string content, char delimiter, char qualifier);

    static HeadTail<CsvRow> ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier);
    static HeadTail<CsvRow> ParseHeadAndTail(std::string content, char delimiter, char qualifier);

    template <typename T>
    static HeadTail<T> HeadAndTail(Enumerator<T> source) {
        if (source.IsNull()) throw ArgumentError("Value cannot be null: source");
        HeadTail<T> split;
        if (source.MoveNext()) split.head = std::move(source.Current());
        split.tail = std::move(source);
        return split;
    }
};

}  // namespace Core::Utils
