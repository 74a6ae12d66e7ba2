#pragma once
// What the server's stores share of SQLite: opening a database file, running a
// statement without results, and a prepared statement with its parameters bound by
// position, prepared anew or taken from the connection's cache of prepared ones.
// Every failure throws naming what failed and SQLite's message.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server::Sqlite {

// Opens the file (creating it unless `create` is false) for use from several threads;
// a write waits up to `busyMs` for another connection's.
sqlite3* Open(const std::string& path, bool create, int busyMs);
// Runs `sql`; a failure throws "`what`: SQLite's message".
void Exec(sqlite3* db, const char* sql, const std::string& what);
// Puts the file in write-ahead-log mode and runs the statements that make a store's
// tables ("CREATE ... IF NOT EXISTS") in one transaction, none of it synced: a
// schema that a power cut takes is made again at the next start, and a fresh file
// costs no sync before the server listens. The connection's sync level is put back.
void CreateSchema(sqlite3* db, std::initializer_list<const char*> statements, const std::string& what);

// The prepared statements of one connection, kept for their next runs (parsing a
// statement costs more than running a small one); used by one thread at a time,
// like the connection. Goes before the connection is closed.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    sqlite3* connection() const { return db; }

private:
    friend class Statement;
    sqlite3* db;
    // By the address of their text; more than one while the same text runs nested.
    std::map<const char*, std::vector<sqlite3_stmt*>> idle;
};

// One prepared statement; finalised with it, or reset and given back to its cache.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    Statement(StatementCache& cache, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text);
    Statement& Bind(int index, int64_t value);
    Statement& BindNull(int index);
    // True while there is a row.
    bool Step();
    // For the next run with other parameters.
    void Reset();
    // Null reads as nothing.
    std::optional<std::string> OptionalText(int column) const;
    // Null reads as "".
    std::string Text(int column) const;
    int64_t Int(int column) const;

private:
    [[noreturn]] void Fail(const char* what) const;
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
    StatementCache* cache = nullptr;
    const char* sql = nullptr;
};

}  // namespace Server::Sqlite
