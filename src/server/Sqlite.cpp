/*
 * Wraps SQLite's C calls so that failures arrive as std::runtime_error and statements are released
 * by their destructors. Open and CreateSchema prepare a connection, which the caller owns and
 * closes. A Statement is bound, stepped and read; one made from a StatementCache goes back to the
 * cache instead of being finalised, so it must die before the cache, and the cache before the
 * connection.
 */
#include "server/Sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Server::Sqlite {

sqlite3* Open(const std::string& path, bool create, int busyMs) {
    // Without the memory statistics no allocation of SQLite's takes its one global
    // lock, which every connection of every thread otherwise waits for in turn (to be
    // set before SQLite starts; once it has, the setting is refused and changes nothing).
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the message, so
        // the text is copied before the close.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open the database " + path + ": " + message);
    }
    sqlite3_busy_timeout(db, busyMs);
    return db;
}

void Exec(sqlite3* db, const char* sql, const std::string& what) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(what + ": " + message);
    }
}

void CreateSchema(sqlite3* db, std::initializer_list<const char*> statements, const std::string& what) {
    int64_t level = 0;
    {
        Statement current(db, "PRAGMA synchronous");
        if (current.Step()) level = current.Int(0);
    }
    Exec(db, "PRAGMA synchronous=OFF", what);
    Exec(db, "PRAGMA journal_mode=WAL", what);
    // The settings above come before the transaction because SQLite does not change them inside
    // one. The statements then take effect all together or not at all.
    Exec(db, "BEGIN IMMEDIATE", what);
    try {
        for (const char* statement : statements) Exec(db, statement, what);
        Exec(db, "COMMIT", what);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Exec(db, ("PRAGMA synchronous=" + std::to_string(level)).c_str(), what);
}

Statement::Statement(sqlite3* db, const char* sql) : db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("prepare");
}

StatementCache::~StatementCache() {
    for (const auto& [sql, statements] : idle)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
}

Statement::Statement(StatementCache& cache, const char* sql) : db(cache.db), cache(&cache), sql(sql) {
    // Taking the statement out of the idle list keeps two live Statements with the same SQL from
    // sharing one. When none is idle a further one is prepared, and it joins the list later.
    if (auto found = cache.idle.find(sql); found != cache.idle.end() && !found->second.empty()) {
        statement = found->second.back();
        found->second.pop_back();
        return;
    }
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) Fail("prepare");
}

Statement::~Statement() {
    if (!cache || !statement) {
        sqlite3_finalize(statement);
        return;
    }
    // The reset ends the statement's read, which could otherwise hold its snapshot open while it
    // lies idle. Clearing the bindings keeps old values from reaching the next user.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    cache->idle[sql].push_back(statement);
}

Statement& Statement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound.
    if (sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail("bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    sqlite3_bind_null(statement, index);
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // A busy timeout or a broken constraint also ends here, as an exception and not as false.
    Fail("step");
}

void Statement::Reset() {
    // The bindings go too, so each value has to be bound again before the next Step.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    return Text(column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, so it fits the UTF-8 form and keeps embedded
    // zero bytes. NULL reads as an empty string; OptionalText tells the two apart.
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }

void Statement::Fail(const char* what) const {
    throw std::runtime_error(std::string("SQLite ") + what + ": " + sqlite3_errmsg(db));
}

}  // namespace Server::Sqlite
