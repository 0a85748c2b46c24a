// Owning handles and a few helpers around SQLite for the preference store. Private to
// engine/prefs, the one folder allowed to include SQLite.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace engine::prefs_sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// `sql` is always a fixed string of ours: outside input only ever reaches SQLite bound.
Statement Prepare(sqlite3* db, const char* sql, int* rc);
// Runs a fixed statement that returns no rows we need.
int Exec(sqlite3* db, const char* sql);
// Runs a fixed statement and returns the first column of its first row as text.
std::string FirstText(sqlite3* db, const char* sql, int* rc);
// Steps a prepared statement once and resets it, so it can run again; SQLITE_DONE and
// SQLITE_ROW come back as SQLITE_OK.
int StepOnce(sqlite3_stmt* statement);

}  // namespace engine::prefs_sqlite
