/*
 * Reads the avatars table into a list with one entry per row, in a single pass.
 */
#include "data/tables/AvatarMeta.h"

#include "data/tables/CsvTable.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData::Avatars {

std::vector<AvatarMeta> AvatarMeta::ReadFromCsv() {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    const int idCol = table.Column("id");
    const int priceGemsCol = table.Column("priceGems");
    std::vector<AvatarMeta> avatars;
    avatars.reserve(table.rows().size());
    for (const auto& row : table.rows()) {
        // The braces fill the members in their declared order, id and then price. No row is
        // skipped, even one with an empty id.
        avatars.push_back({std::string(CsvTable::Cell(row, idCol)),
                           Core::Utils::ParseUtils::ParseIntSafe(CsvTable::Cell(row, priceGemsCol), 0)});
    }
    return avatars;
}

}  // namespace Model::GameData::Avatars
