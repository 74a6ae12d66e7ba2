#pragma once
// One design table read from its CSV text: the header row, the data rows and
// the lookup of columns by their exact header names. The cells are views into the
// table's own bytes, so a row is valid while its table lives (a table moves but
// is not copied).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Model::GameData {

class CsvTable {
public:
    using Row = std::span<const std::string_view>;

    // Reads the named table through the table source, comma-delimited, quoted with '"'.
    static CsvTable Read(const std::string& fileName);
    static CsvTable Parse(const std::string& fileName, std::string content);

    CsvTable(CsvTable&&) = default;
    CsvTable& operator=(CsvTable&&) = default;
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    const std::string& fileName() const { return file; }
    Row header() const { return head; }
    const std::vector<Row>& rows() const { return body; }

    // The index of a column; a missing one fails with
    // No column "name" in file fileName.
    int Column(std::string_view name) const;
    // The index of a column, or -1 when the header lacks it.
    int OptionalColumn(std::string_view name) const;

    // The cell of a row; a row shorter than the index reads as an empty cell.
    static std::string_view Cell(Row row, int index) {
        if (index < 0 || index >= static_cast<int>(row.size())) return {};
        return row[static_cast<size_t>(index)];
    }

private:
    // The first row is the header.
    CsvTable(std::string file, std::vector<uint8_t> bytes, std::vector<std::string_view> cells,
             const std::vector<uint32_t>& widths);

    std::string file;
    std::vector<uint8_t> bytes;
    std::vector<std::string_view> cells;
    Row head;
    std::vector<Row> body;
};

}  // namespace Model::GameData
