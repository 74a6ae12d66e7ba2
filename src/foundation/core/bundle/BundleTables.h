#pragma once
// The prepared form of the bundle's CSV tables, which the pack step writes beside the
// bundle ("Bundle.tables"): each table's rows already split into cells as CsvParser
// reads its text, so a table is read without inflating or parsing anything. The form
// names the bundle it was made from by the bundle's size and ContentHash and is taken
// only beside that very bundle; each table's block is enciphered as the bundle's are,
// so the resources hold no table in plain text.
//
// Layout (PreparedBytes): "HBTB", the format version and the length of the head (32
// bits each); the head: the bundle's size and hash (64 bits each), the count of tables,
// then each table's name and the offset and length of its block in the data area (32
// bits each); then the data area. A block is the stored
// form of EncryptHelper; deciphered it holds "ROWS", the count of rows and the count of
// cells of them all, then each row's count of cells and each cell as text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Utils::Secure {

class BundleTables {
public:
    static constexpr const char* fileName = "Bundle.tables";
    static constexpr uint32_t version = 2;

    struct Table {
        std::string name;  // as the bundle lists it
        std::string text;
    };
    // A table read from the form: the cells of each row after those of the row before,
    // as views into the table's own deciphered bytes (which keep their place when the
    // table is moved).
    struct Cells {
        std::vector<uint8_t> bytes;
        std::vector<std::string_view> cells;
        std::vector<uint32_t> widths;  // the count of cells of each row
    };

    // Whether the bytes begin as a form of this format version does (the pack step
    // writes the form again when not).
    static bool IsThisVersion(std::string_view prepared);
    // Whether a file of the bundle is a table of the prepared form.
    static bool IsTable(std::string_view name);
    // The form of the tables for the bundle made of the same files.
    static std::string Write(std::span<const uint8_t> bundle, const std::vector<Table>& tables);

    // The rows of the named table from the prepared form beside the bundle resource;
    // none when there is no form, it was made from another bundle, it is damaged or it
    // lacks the table. The form found is kept (mapped) while the bundle's file bears
    // the same stamp, so the bundle is hashed once; the pack step replaces both files by
    // renaming, never writing into them, so a kept form stays whole.
    static std::optional<Cells> Read(std::string_view tableName);
    // The same over bytes at hand.
    static std::optional<Cells> ReadFrom(std::string_view prepared, std::span<const uint8_t> bundle,
                                         std::string_view tableName);
    // The kept form is dropped (the next read looks again).
    static void Forget();
};

}  // namespace Core::Utils::Secure
