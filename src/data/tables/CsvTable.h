#pragma once
// One design table read from its CSV text: the header row, the data rows and
// the lookup of columns by their exact header names.

#include <string>
#include <string_view>
#include <vector>

namespace Model::GameData {

class CsvTable {
public:
    using Row = std::vector<std::string>;

    // Reads the named table through the table source, comma-delimited, quoted with '"'.
    static CsvTable Read(const std::string& fileName);
    static CsvTable Parse(const std::string& fileName, std::string content);

    const std::string& fileName() const { return file; }
    const Row& header() const { return head; }
    const std::vector<Row>& rows() const { return body; }

    // The index of a column; a missing one fails with
    // No column "name" in file fileName.
    int Column(std::string_view name) const;
    // The index of a column, or -1 when the header lacks it.
    int OptionalColumn(std::string_view name) const;

    // The cell of a row; a row shorter than the index reads as an empty cell.
    static const std::string& Cell(const Row& row, int index) {
        if (index < 0 || index >= static_cast<int>(row.size())) return emptyCell;
        return row[static_cast<size_t>(index)];
    }

private:
    static inline const std::string emptyCell;

    std::string file;
    Row head;
    std::vector<Row> body;
};

}  // namespace Model::GameData
