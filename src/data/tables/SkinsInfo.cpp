/*
 * Reads the skins table into plain records, finding columns by header name so their order in the
 * file does not matter.
 */
#include "data/tables/SkinsInfo.h"

#include "data/tables/CsvTable.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData {

std::vector<SkinsInfo> SkinsInfo::ReadFromCsv() {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    const int idCol = table.Column("id");
    const int typeCol = table.Column("type");
    const int hotelCol = table.Column("hotel");
    std::vector<SkinsInfo> skins;
    for (const auto& row : table.rows()) {
        const std::string_view id = CsvTable::Cell(row, idCol);
        // Rows without an id, such as blank lines, are left out.
        if (id.empty()) continue;
        // A type or hotel that does not parse becomes 0 instead of failing the load.
        skins.push_back({std::string(id), Core::Utils::ParseUtils::ParseIntSafe(CsvTable::Cell(row, typeCol), 0),
                         Core::Utils::ParseUtils::ParseIntSafe(CsvTable::Cell(row, hotelCol), 0)});
    }
    return skins;
}

}  // namespace Model::GameData
