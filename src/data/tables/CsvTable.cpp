#include "data/tables/CsvTable.h"

#include <algorithm>

#include "data/tables/TableSource.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/CsvParser.h"

namespace Model::GameData {

CsvTable CsvTable::Read(const std::string& fileName) { return Parse(fileName, TableSource::Read(fileName)); }

CsvTable CsvTable::Parse(const std::string& fileName, std::string content) {
    CsvTable table;
    table.file = fileName;
    bool first = true;
    for (auto& row : Core::Utils::CsvParser::Parse(std::move(content), ',', '"')) {
        if (first) {
            table.head = std::move(row);
            first = false;
        } else {
            table.body.push_back(std::move(row));
        }
    }
    return table;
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

const std::string& CsvTable::Cell(const Row& row, int index) {
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(row.size())) return empty;
    return row[static_cast<size_t>(index)];
}

}  // namespace Model::GameData
