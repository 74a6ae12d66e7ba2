/*
 * Writes and reads a prepared file of already split CSV tables. Write parses each table, enciphers
 * its rows as one block and puts a head in front that names the source bundle and locates the
 * blocks. Reading goes the other way: ReadHead checks the head, MadeFrom compares it with the
 * bundle, TableOf finds and deciphers one block, and ReadCells turns it into views. Read keeps the
 * mapped form and its head under a mutex between calls, while ReadFrom checks everything anew.
 * Damage at any of these steps gives an empty result.
 */
#include "foundation/core/bundle/BundleTables.h"

#include <cstring>
#include <filesystem>
#include <mutex>

#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/text/CsvParser.h"
#include "platform/files/MappedFile.h"
#include "platform/files/PreparedBytes.h"
#include "platform/resources/ContentHash.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SourceRecord.h"

namespace Core::Utils::Secure {
namespace {

namespace Bytes = Platform::PreparedBytes;
using Crypto::EncryptHelper;

constexpr std::string_view formMagic = "HBTB";
constexpr std::string_view rowsMagic = "ROWS";

struct Entry {
    std::string name;
    // Counted from the start of the data area, not of the whole form.
    uint32_t offset = 0;
    uint32_t length = 0;
};

// The form's head: the bundle it was made from and where its tables lie.
struct Head {
    uint64_t bundleSize = 0;
    uint64_t bundleHash = 0;
    std::vector<Entry> entries;
    // A view into the prepared bytes, which must therefore outlive the head.
    std::string_view data;
};

std::optional<Head> ReadHead(std::string_view prepared) {
    if (!prepared.starts_with(formMagic)) return std::nullopt;
    Bytes::Reader start(prepared.substr(formMagic.size()));
    start.Take<uint32_t>();
    const size_t headLength = start.Take<uint32_t>();
    // The magic takes 4 bytes, the version and the head length 8 more, so the head begins at byte
    // 12.
    const size_t headStart = formMagic.size() + 8;
    // start.ok is tested first: it shows that at least 12 bytes are there, so the subtraction at
    // the end cannot wrap below zero.
    if (!start.ok || !BundleTables::IsThisVersion(prepared) || headLength > prepared.size() - headStart)
        return std::nullopt;
    Bytes::Reader in(prepared.substr(headStart, headLength));
    Head head;
    head.bundleSize = in.Take<uint64_t>();
    head.bundleHash = in.Take<uint64_t>();
    // An entry takes at least 12 bytes: the 4-byte length of an empty name, then the offset and
    // the length.
    head.entries.resize(in.Count(12));
    for (auto& entry : head.entries) {
        entry.name = in.Text();
        entry.offset = in.Take<uint32_t>();
        entry.length = in.Take<uint32_t>();
    }
    // The head must be used up exactly; bytes left over mean that its length and its entries
    // disagree.
    if (!in.ok || !in.AtEnd()) return std::nullopt;
    head.data = prepared.substr(headStart + headLength);
    return head;
}

// A table's thousands of cells are read by this loop of its own rather than through a
// PreparedBytes::Reader, which would copy each into a string of its own; like it, it
// trusts no count beyond the bytes left.
class CellsReader {
public:
    explicit CellsReader(std::string_view bytes) : at(bytes.data()), end(bytes.data() + bytes.size()) {}

    // Reads a 32-bit count and refuses it when that many items of at least itemBytes each cannot
    // fit in the rest. With 40 bytes left and itemBytes 4, a count of 10 passes and 11 fails.
    // Dividing avoids the overflow a multiplication could bring.
    bool Count(size_t itemBytes, size_t& count) {
        uint32_t value;
        if (end - at < 4) return false;
        std::memcpy(&value, at, 4);
        at += 4;
        if (value > size_t(end - at) / itemBytes) return false;
        count = value;
        return true;
    }
    bool Cell(std::vector<std::string_view>& cells) {
        size_t length;
        // A cell's length is a count of one-byte items, so the same check keeps the view inside
        // the buffer.
        if (!Count(1, length)) return false;
        cells.emplace_back(at, length);
        at += length;
        return true;
    }
    bool AtEnd() const { return at == end; }

private:
    const char* at;
    const char* end;
};

std::optional<BundleTables::Cells> ReadCells(std::vector<uint8_t> bytes) {
    // The bytes move into the table before any view is taken, because the cells point into this
    // very buffer. A copy of the table would still point into the buffer of the table it was
    // copied from.
    BundleTables::Cells table{std::move(bytes), {}, {}};
    const std::string_view rows(reinterpret_cast<const char*>(table.bytes.data()), table.bytes.size());
    if (!rows.starts_with(rowsMagic)) return std::nullopt;
    CellsReader in(rows.substr(rowsMagic.size()));
    size_t rowCount = 0, cellCount = 0;
    // Each row needs at least its 4-byte width and each cell its 4-byte length, so both
    // reservations below stay in proportion to the block's size. Rows of "a","b" and of "c" give
    // the counts 2 and 3, the widths 2 and 1, and three cells.
    if (!in.Count(4, rowCount) || !in.Count(4, cellCount)) return std::nullopt;
    table.widths.reserve(rowCount);
    table.cells.reserve(cellCount);
    for (size_t row = 0; row < rowCount; ++row) {
        size_t cells = 0;
        if (!in.Count(4, cells)) return std::nullopt;
        table.widths.push_back(uint32_t(cells));
        for (size_t i = 0; i < cells; ++i) {
            if (!in.Cell(table.cells)) return std::nullopt;
        }
    }
    // The widths together must give the announced total and nothing may follow the last cell;
    // otherwise the whole table is refused.
    if (!in.AtEnd() || table.cells.size() != cellCount) return std::nullopt;
    return table;
}

std::optional<BundleTables::Cells> TableOf(const Head& head, std::string_view tableName) {
    for (const auto& entry : head.entries) {
        if (entry.name != tableName) continue;
        // Testing the offset first keeps the subtraction from wrapping. In a data area of 100
        // bytes, offset 90 with length 10 passes and with length 11 fails.
        if (entry.offset > head.data.size() || entry.length > head.data.size() - entry.offset) return std::nullopt;
        const auto block = head.data.substr(entry.offset, entry.length);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(block.data()), block.size());
        std::vector<uint8_t> rows;
        try {
            rows = EncryptHelper::DecryptOrFail(bytes);
        } catch (const GameError&) {
            // A GameError from deciphering becomes an empty result, the same answer as for a table
            // the form lacks.
            return std::nullopt;
        }
        return ReadCells(std::move(rows));
    }
    return std::nullopt;
}

bool MadeFrom(const Head& head, std::string_view bundle) {
    // The size is compared first, so a bundle of another size is turned down without being hashed.
    return head.bundleSize == bundle.size() && head.bundleHash == Platform::ContentHash(bundle);
}

// The form found beside one bundle file as it was stamped.
struct Kept {
    std::string bundlePath;
    Platform::FileStamp stamp;
    // The head's data points into this mapping, so the two are kept and replaced together.
    std::optional<Platform::MappedFile> form;
    std::optional<Head> head;  // none when there is no form made from this bundle
};

std::optional<Kept>& KeptForm() {
    static std::optional<Kept> kept;
    return kept;
}

// A table may be read on any thread, as the bundle itself may.
std::mutex& KeptFormMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a Kept in every case, with an empty head when the form is absent, malformed or made from
// another bundle. That outcome is kept too, so the search is not repeated until the bundle's path
// or stamp changes or Forget is called.
Kept Load(std::string bundlePath, Platform::FileStamp stamp) {
    Kept kept{std::move(bundlePath), stamp, std::nullopt, std::nullopt};
    const auto formPath = std::filesystem::path(kept.bundlePath).parent_path() / BundleTables::fileName;
    kept.form = Platform::MappedFile::Open(formPath);
    if (!kept.form) return kept;
    auto head = ReadHead(kept.form->text());
    if (!head) return kept;
    // The bundle is mapped only for the comparison and released on return; the form stays mapped.
    const auto bundle = Platform::MappedFile::Open(kept.bundlePath.c_str());
    if (bundle && MadeFrom(*head, bundle->text())) kept.head = std::move(head);
    return kept;
}

}  // namespace

bool BundleTables::IsThisVersion(std::string_view prepared) {
    if (!prepared.starts_with(formMagic)) return false;
    Bytes::Reader in(prepared.substr(formMagic.size()));
    return in.Take<uint32_t>() == version && in.ok;
}

bool BundleTables::IsTable(std::string_view name) { return name.ends_with(".csv"); }

std::string BundleTables::Write(std::span<const uint8_t> bundle, const std::vector<Table>& tables) {
    std::string data;
    std::vector<Entry> entries;
    for (const auto& table : tables) {
        std::string rows(rowsMagic);
        std::vector<CsvRow> parsed = CsvParser::Parse(table.text, ',', '"').ToVector();
        Bytes::Put(rows, uint32_t(parsed.size()));
        size_t cells = 0;
        // The total goes ahead of the rows so that the reader can reserve room for all cells at
        // once.
        for (const auto& row : parsed) cells += row.size();
        Bytes::Put(rows, uint32_t(cells));
        for (const auto& row : parsed) {
            Bytes::Put(rows, uint32_t(row.size()));
            for (const auto& cell : row) Bytes::PutText(rows, cell);
        }
        const auto block = EncryptHelper::Encrypt(std::string_view(rows));
        // The offset is the size of the data before this block is appended: after a first block of
        // 100 bytes at 0, the second starts at 100.
        entries.push_back({table.name, uint32_t(data.size()), uint32_t(block.size())});
        data.append(block.begin(), block.end());
    }
    std::string head;
    const std::string_view bundleText(reinterpret_cast<const char*>(bundle.data()), bundle.size());
    Bytes::Put(head, uint64_t(bundle.size()));
    Bytes::Put(head, Platform::ContentHash(bundleText));
    Bytes::Put(head, uint32_t(entries.size()));
    for (const auto& entry : entries) {
        Bytes::PutText(head, entry.name);
        Bytes::Put(head, entry.offset);
        Bytes::Put(head, entry.length);
    }
    std::string out(formMagic);
    Bytes::Put(out, version);
    Bytes::Put(out, uint32_t(head.size()));
    out += head;
    out += data;
    return out;
}

std::optional<BundleTables::Cells> BundleTables::ReadFrom(std::string_view prepared, std::span<const uint8_t> bundle,
                                                          std::string_view tableName) {
    const auto head = ReadHead(prepared);
    if (!head || !MadeFrom(*head, std::string_view(reinterpret_cast<const char*>(bundle.data()), bundle.size())))
        return std::nullopt;
    return TableOf(*head, tableName);
}

std::optional<BundleTables::Cells> BundleTables::Read(std::string_view tableName) {
    const auto bundlePath = Platform::Resources::FindText(SecureBundle::resourcePath);
    if (!bundlePath) return std::nullopt;
    const auto stamp = Platform::SourceRecord::StampOf(bundlePath->c_str());
    if (!stamp) return std::nullopt;
    // Held until the table is deciphered, since TableOf reads from the kept mapping, which another
    // thread's Read or Forget could otherwise release.
    std::lock_guard lock(KeptFormMutex());
    auto& kept = KeptForm();
    if (!kept || kept->bundlePath != *bundlePath || kept->stamp != *stamp) kept = Load(*bundlePath, *stamp);
    if (!kept->head) return std::nullopt;
    Platform::Resources::NoteRead(SecureBundle::resourcePath);
    return TableOf(*kept->head, tableName);
}

void BundleTables::Forget() {
    std::lock_guard lock(KeptFormMutex());
    KeptForm().reset();
}

}  // namespace Core::Utils::Secure
