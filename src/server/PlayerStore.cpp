/*
 * Stores players, their records and the orders waiting for them in SQLite. Writes go through
 * Committed as functions that run on the one write connection, using its cached statements. Reads
 * borrow a connection of their own when the store is a file, and otherwise share the write
 * connection between commits. An order lives in the queue from QueueOrder until StoreRecord is
 * told it was executed, and PendingOrders returns it until then.
 */
#include "server/PlayerStore.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>

#include "server/GroupCommit.h"
#include "server/Sqlite.h"

namespace Server {

using Sqlite::Statement;

namespace {

// Gives two digits per byte. Each random word supplies up to four bytes, lowest first: 0x1a2b3c4d
// becomes "4d3c2b1a". The inner bound cuts the last word short when bytes is not a multiple of
// four, so 6 bytes give 12 digits.
std::string RandomHex(int bytes) {
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < bytes; i += 4) {
        uint32_t word = device();
        for (int b = 0; b < 4 && i + b < bytes; ++b, word >>= 8) {
            hex += digits[(word >> 4) & 15];
            hex += digits[word & 15];
        }
    }
    return hex;
}

}  // namespace

std::string NewSecret() { return RandomHex(32); }

// Sixteen random bytes, 32 digits, cut into blocks of 8-4-4-4-12 as in a UUID; no version digits
// are set. Marathon group ids come from here as well.
std::string NewId() {
    std::string hex = RandomHex(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

PlayerStore::PlayerStore(const std::string& path) : path(path) {
    db = Sqlite::Open(path, true, 5000);
    // SQLite applies this per connection and has it off by default; without it the reference from
    // executed_orders to players is not enforced. The orders table declares no such reference.
    Exec("PRAGMA foreign_keys=ON");
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS players ("
                          " id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, record TEXT,"
                          " version INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL,"
                          " created_at INTEGER NOT NULL)",
                          "CREATE TABLE IF NOT EXISTS executed_orders ("
                          " player_id TEXT NOT NULL REFERENCES players(id), order_id TEXT NOT NULL,"
                          " PRIMARY KEY (player_id, order_id))",
                          "CREATE TABLE IF NOT EXISTS orders ("
                          " seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, player_id TEXT NOT NULL,"
                          " name TEXT NOT NULL, data TEXT NOT NULL, created_at INTEGER NOT NULL)",
                          "CREATE INDEX IF NOT EXISTS orders_of_player ON orders (player_id, seq)"},
                         "SQLite on " + path);
    // A write-ahead log synced at every commit: a process killed or a machine cut
    // off at any point leaves every commit that was acknowledged.
    Exec("PRAGMA synchronous=FULL");
    // The reads have connections of their own: the write-ahead log lets them run
    // beside a commit that syncs. A store in memory is one connection.
    if (path != ":memory:" && path.rfind("file:", 0) != 0)
        readers = std::make_unique<ReadConnections>(path, readConnections);
    // Belongs to the write connection: use it only inside a change given to Committed, or through
    // Read when there are no readers.
    writes = std::make_unique<Sqlite::StatementCache>(db);
    commits = std::make_unique<GroupCommit>(db, "SQLite on " + path);
}

// The order matters. Changes given to commits use the statements in writes, so commits goes first,
// and sqlite3_close refuses to close a connection that still has prepared statements.
PlayerStore::~PlayerStore() {
    commits.reset();
    readers.reset();
    writes.reset();
    sqlite3_close(db);
}

// The Reader holds the borrowed connection, or the hold between commits, for as long as it lives.
// Callers declare it before their Statement, so that the statement is destroyed first.
PlayerStore::Reader PlayerStore::Read() {
    if (!readers) return Reader{std::nullopt, commits->BetweenCommits(), writes.get()};
    Reader reader{readers->Borrow(), {}, nullptr};
    reader.statements = &reader.lent->statements();
    return reader;
}

void PlayerStore::Exec(const char* sql) { Sqlite::Exec(db, sql, "SQLite on " + path); }

// Callers pass lambdas that capture locals by reference and read the results afterwards, so the
// change must have run by the time this returns.
void PlayerStore::Committed(const std::function<void()>& change) { commits->Run(change); }

// nullopt means no such player; a player without a record comes back with an empty record instead.
std::optional<StoredPlayer> PlayerStore::Find(const std::string& id) {
    const Reader reader = Read();
    Statement s(*reader.statements, "SELECT id, secret_hash, record, version, updated_at FROM players WHERE id = ?");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return StoredPlayer{*s.OptionalText(0), *s.OptionalText(1), s.OptionalText(2), s.Int(3), s.Int(4)};
}

// Returns false and leaves the existing row untouched when the id is taken.
bool PlayerStore::Create(const std::string& id, const std::string& secretHash, const std::optional<std::string>& record,
                         int64_t now) {
    bool created = false;
    Committed([&] {
        {
            // Looked up on the write connection, which also sees changes not yet committed; a read
            // connection would miss them. The inner scope ends the lookup before the insert.
            Statement exists(*writes, "SELECT 1 FROM players WHERE id = ?");
            exists.Bind(1, id);
            if (exists.Step()) return;
        }
        Statement s(*writes, "INSERT INTO players (id, secret_hash, record, version, updated_at, created_at)"
                        " VALUES (?, ?, ?, ?, ?, ?)");
        s.Bind(1, id).Bind(2, secretHash);
        if (record) s.Bind(3, *record);
        else s.BindNull(3);
        // Version 1 with a first record, 0 without, so the first StoreRecord on an empty player
        // also arrives at 1.
        s.Bind(4, int64_t{record ? 1 : 0}).Bind(5, now).Bind(6, now);
        s.Step();
        created = true;
    });
    return created;
}

// With expectedVersion 7 a row at version 7 is written and becomes 8, while a row at 8 is left
// alone and reported as changedMeanwhile. Without an expected version the record is overwritten
// whatever its version.
PlayerStore::Write PlayerStore::StoreRecord(const std::string& id, const std::string& record,
                                            const std::vector<std::string>& executedOrders, int64_t now,
                                            std::optional<int64_t> expectedVersion) {
    Write outcome = Write::stored;
    Committed([&] {
        {
            Statement s(*writes, "UPDATE players SET record = ?, version = version + 1, updated_at = ?"
                            " WHERE id = ? AND (? IS NULL OR version = ?)");
            s.Bind(1, record).Bind(2, now).Bind(3, id);
            // The query has two separate placeholders for the version, one for the null test and
            // one for the comparison, so both are bound.
            if (expectedVersion) s.Bind(4, *expectedVersion).Bind(5, *expectedVersion);
            else s.BindNull(4).BindNull(5);
            s.Step();
            // Counts the rows of the latest write on this connection, so it must be read before
            // another write runs. Zero has two causes, and the lookup tells them apart; the orders
            // are then left as they were.
            if (sqlite3_changes(db) == 0) {
                Statement exists(*writes, "SELECT 1 FROM players WHERE id = ?");
                exists.Bind(1, id);
                outcome = exists.Step() ? Write::changedMeanwhile : Write::unknownPlayer;
                return;
            }
        }
        // Part of the same change as the record, so an order does not leave the queue without the
        // record that came with it. Reporting an order twice is harmless: the second mark is
        // ignored and the delete finds nothing.
        for (const std::string& order : executedOrders) {
            Statement mark(*writes, "INSERT OR IGNORE INTO executed_orders (player_id, order_id) VALUES (?, ?)");
            mark.Bind(1, id).Bind(2, order);
            mark.Step();
            // Matching the player as well as the order keeps one player's report from removing an
            // order queued for another.
            Statement drop(*writes, "DELETE FROM orders WHERE player_id = ? AND id = ?");
            drop.Bind(1, id).Bind(2, order);
            drop.Step();
        }
    });
    return outcome;
}

// Oldest first, by the growing seq. Reading removes nothing, so an order is returned again until
// it is reported as executed.
std::vector<QueuedOrder> PlayerStore::PendingOrders(const std::string& id) {
    const Reader reader = Read();
    Statement s(*reader.statements, "SELECT id, name, data FROM orders WHERE player_id = ? ORDER BY seq");
    s.Bind(1, id);
    std::vector<QueuedOrder> orders;
    while (s.Step()) orders.push_back({*s.OptionalText(0), *s.OptionalText(1), *s.OptionalText(2)});
    return orders;
}

// The data is stored as given, without a check of its form or of whether the player exists.
std::string PlayerStore::QueueOrder(const std::string& playerId, const std::string& name, const std::string& data,
                                    int64_t now) {
    const std::string id = NewId();
    Committed([&] {
        Statement s(*writes, "INSERT INTO orders (id, player_id, name, data, created_at) VALUES (?, ?, ?, ?, ?)");
        s.Bind(1, id).Bind(2, playerId).Bind(3, name).Bind(4, data).Bind(5, now);
        s.Step();
    });
    return id;
}

// Sorted by order id, not by when the orders were run. An unknown player gives an empty list, the
// same as one who has run none.
std::vector<std::string> PlayerStore::ExecutedOrders(const std::string& id) {
    const Reader reader = Read();
    Statement s(*reader.statements, "SELECT order_id FROM executed_orders WHERE player_id = ? ORDER BY order_id");
    s.Bind(1, id);
    std::vector<std::string> ids;
    while (s.Step()) ids.push_back(*s.OptionalText(0));
    return ids;
}

}  // namespace Server
