#include "data/tables/CsvTable.h"

#include <algorithm>
#include <iterator>

#include "data/tables/TableSource.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/CsvParser.h"

namespace Model::GameData {

CsvTable CsvTable::Read(const std::string& fileName) {
    if (auto rows = TableSource::ReadPrepared(fileName)) {
        CsvTable table;
        table.file = fileName;
        if (!rows->empty()) {
            table.head = std::move(rows->front());
            table.body.assign(std::make_move_iterator(rows->begin() + 1), std::make_move_iterator(rows->end()));
        }
        return table;
    }
    return Parse(fileName, TableSource::Read(fileName));
}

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

}  // namespace Model::GameData
