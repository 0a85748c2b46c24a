/*
 * Wraps SQLite's prepare and step calls so that a normal finish comes back as SQLITE_OK and other
 * codes pass through.
 */
#include "engine/prefs/detail/PrefsSqlite.h"

namespace engine::prefs_sqlite {

Statement Prepare(sqlite3* db, const char* sql, int* rc) {
    sqlite3_stmt* raw = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

int Exec(sqlite3* db, const char* sql) {
    int rc = SQLITE_OK;
    Statement statement = Prepare(db, sql, &rc);
    if (rc != SQLITE_OK) return rc;
    // Rows are stepped over to the end, because an error may only appear after some of them.
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string FirstText(sqlite3* db, const char* sql, int* rc) {
    Statement statement = Prepare(db, sql, rc);
    if (*rc != SQLITE_OK) return {};
    *rc = sqlite3_step(statement.get());
    if (*rc != SQLITE_ROW) {
        // No row is not an error: the caller gets SQLITE_OK with empty text.
        if (*rc == SQLITE_DONE) *rc = SQLITE_OK;
        return {};
    }
    *rc = SQLITE_OK;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), 0)) : std::string();
}

int StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // Values bound to the statement survive the reset; rc was saved before it.
    sqlite3_reset(statement);
    return (rc == SQLITE_DONE || rc == SQLITE_ROW) ? SQLITE_OK : rc;
}

}  // namespace engine::prefs_sqlite
