#pragma once
// What the server's stores share of SQLite: opening a database file, running a
// statement without results, and a prepared statement with its parameters bound by
// position. Every failure throws naming what failed and SQLite's message.

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Server::Sqlite {

// Opens the file (creating it unless `create` is false) for use from several threads;
// a write waits up to `busyMs` for another connection's.
sqlite3* Open(const std::string& path, bool create, int busyMs);
// Runs `sql`; a failure throws "`what`: SQLite's message".
void Exec(sqlite3* db, const char* sql, const std::string& what);

// One prepared statement; finalised with it.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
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
};

}  // namespace Server::Sqlite
