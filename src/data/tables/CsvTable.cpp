/*
 * Builds a table either from the prepared form that the table source may hold or by parsing the
 * CSV text. Both ways end in the private constructor, which cuts one flat list of cells into a
 * header and data rows by the row widths. Cells point into the byte buffer and rows point into the
 * cell list, so neither vector may change once the table is built.
 */
#include "data/tables/CsvTable.h"

#include <algorithm>

#include "data/tables/TableSource.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/CsvParser.h"

namespace Model::GameData {

CsvTable::CsvTable(std::string file, std::vector<uint8_t> bytes, std::vector<std::string_view> cells,
                   const std::vector<uint32_t>& widths)
    : file(std::move(file)), bytes(std::move(bytes)), cells(std::move(cells)) {
    // The test for an empty list keeps the unsigned size from wrapping around at 0 - 1.
    body.reserve(widths.empty() ? 0 : widths.size() - 1);
    size_t at = 0;
    for (size_t row = 0; row < widths.size(); ++row) {
        // The member is named through this because the parameter of the same name has already been
        // moved from. Widths 3, 3, 2 give a header at cell 0 and rows at cells 3 and 6.
        const Row cellsOfRow(this->cells.data() + at, widths[row]);
        if (row == 0) head = cellsOfRow;
        else body.push_back(cellsOfRow);
        at += widths[row];
    }
}

CsvTable CsvTable::Read(const std::string& fileName) {
    if (auto table = TableSource::ReadPrepared(fileName))
        return CsvTable(fileName, std::move(table->bytes), std::move(table->cells), table->widths);
    return Parse(fileName, TableSource::Read(fileName));
}

CsvTable CsvTable::Parse(const std::string& fileName, std::string content) {
    const auto rows = Core::Utils::CsvParser::Parse(std::move(content), ',', '"').ToVector();
    // The cells' texts one after another in the table's bytes, then views of them.
    size_t length = 0, count = 0;
    for (const auto& row : rows) {
        count += row.size();
        for (const auto& cell : row) length += cell.size();
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(length);
    std::vector<uint32_t> widths;
    widths.reserve(rows.size());
    for (const auto& row : rows) {
        widths.push_back(static_cast<uint32_t>(row.size()));
        for (const auto& cell : row) bytes.insert(bytes.end(), cell.begin(), cell.end());
    }
    std::vector<std::string_view> cells;
    cells.reserve(count);
    // Taken only after the last insert, as a growing vector could move its buffer and leave
    // earlier views dangling.
    const char* at = reinterpret_cast<const char*>(bytes.data());
    for (const auto& row : rows) {
        for (const auto& cell : row) {
            cells.emplace_back(at, cell.size());
            at += cell.size();
        }
    }
    // Moving a vector hands over its buffer, so the views made above stay valid inside the table.
    return CsvTable(fileName, std::move(bytes), std::move(cells), widths);
}

int CsvTable::OptionalColumn(std::string_view name) const {
    auto at = std::find(head.begin(), head.end(), name);
    return at == head.end() ? -1 : static_cast<int>(at - head.begin());
}

int CsvTable::Column(std::string_view name) const {
    int index = OptionalColumn(name);
    if (index < 0) {
        throw Core::Utils::InvalidOperationError("No column \"" + std::string(name) + "\" in file " + file);
    }
    return index;
}

}  // namespace Model::GameData
