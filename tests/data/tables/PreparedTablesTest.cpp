// The shipped tables as the game reads them, from the bundle's prepared tables, against
// the same tables parsed from the bundle's text.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/tables/CsvTable.h"
#include "data/tables/TableSource.h"
#include "foundation/core/bundle/BundleTables.h"
#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/bundle/SecureBundleLib.h"
#include "platform/resources/Resources.h"

namespace {

using Core::Utils::Secure::BundleTables;
using Core::Utils::Secure::SecureBundle;
using Model::GameData::CsvTable;

TEST(PreparedTables, EveryShippedTableReadsAsItsTextParses) {
    Model::GameData::TableSource::ResetReader();
    const auto bundle = Platform::Resources::Map(SecureBundle::resourcePath);
    ASSERT_TRUE(bundle.has_value());
    int tables = 0;
    for (const auto& entry : Core::Utils::Secure::SecureBundleLib::ReadIndex(bundle->bytes())) {
        if (!BundleTables::IsTable(entry.name)) continue;
        SCOPED_TRACE(entry.name);
        // Taken from the prepared form, or the comparison below would prove nothing.
        ASSERT_TRUE(BundleTables::Read(entry.name).has_value());
        const CsvTable prepared = CsvTable::Read(entry.name);
        const CsvTable parsed = CsvTable::Parse(entry.name, SecureBundle::ReadString(entry.name));
        EXPECT_EQ(prepared.fileName(), entry.name);
        EXPECT_TRUE(std::ranges::equal(prepared.header(), parsed.header()));
        ASSERT_EQ(prepared.rows().size(), parsed.rows().size());
        for (size_t row = 0; row < parsed.rows().size(); ++row) {
            EXPECT_TRUE(std::ranges::equal(prepared.rows()[row], parsed.rows()[row])) << "row " << row;
        }
        ++tables;
    }
    EXPECT_GE(tables, 20);
}

}  // namespace
