/*
 * Works out what kind of file an open store is and brings a new or unstamped one into the current
 * shape. Inspect goes from the pages to the application id to the schema, stopping at the first
 * error, and Classify judges the last two together. Stamp then acts on the shape it is given,
 * inside one transaction on the caller's connection.
 */
#include "engine/prefs/detail/PrefsSchema.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/prefs/detail/PrefsSqlite.h"

namespace engine::prefs_schema {
namespace {

using prefs_sqlite::Statement;

// NULL, such as the sql of an automatic index, becomes an empty string. The text is fetched before
// its byte count, so the count belongs to the converted text.
std::string Column(sqlite3_stmt* row, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

struct Schema {
    int objects = 0;
    std::string firstSql;  // of the only table named prefs, when that is all there is
};

int ReadSchema(sqlite3* db, Schema& schema) {
    int rc = SQLITE_OK;
    Statement select =
        prefs_sqlite::Prepare(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", &rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (++schema.objects == 1 && Column(select.get(), 0) == "table" &&
            Column(select.get(), 1) == "prefs" && Column(select.get(), 2) == "prefs")
            schema.firstSql = Column(select.get(), 3);
    }
    // The text counts only when nothing else is in the file: prefs plus one added index makes 2
    // objects, so neither known table can match.
    if (schema.objects != 1) schema.firstSql.clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Inspection Error(int rc, sqlite3* db) {
    return Inspection{Shape::kForeign, rc, sqlite3_errmsg(db)};
}

// Tables match by exact text, so one extra space in the CREATE statement gives kForeign. An unset
// id reads as 0; our id with no table at all falls through to "found 0 objects".
Inspection Classify(int applicationId, const Schema& schema) {
    if (schema.objects == 0 && applicationId == 0) return {Shape::kEmpty, SQLITE_OK, {}};
    if (applicationId == kApplicationId && schema.firstSql == kTable)
        return {Shape::kCurrent, SQLITE_OK, {}};
    if (applicationId == 0 && schema.firstSql == kUnstampedTable)
        return {Shape::kUnstamped, SQLITE_OK, {}};
    if (applicationId != kApplicationId && applicationId != 0)
        return {Shape::kForeign, SQLITE_OK,
                "not a save of this game (application id " + std::to_string(applicationId) + ")"};
    if (schema.objects != 1)
        return {Shape::kForeign, SQLITE_OK,
                "expected one table, found " + std::to_string(schema.objects) + " objects"};
    return {Shape::kForeign, SQLITE_OK,
            "unexpected table: " + (schema.firstSql.empty() ? "not prefs" : schema.firstSql)};
}

// Runs fixed statements in order, stopping at the first failure with its own message.
int RunAll(sqlite3* db, std::initializer_list<const char*> statements, std::string& error) {
    for (const char* sql : statements) {
        int rc = prefs_sqlite::Exec(db, sql);
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return rc;
        }
    }
    return SQLITE_OK;
}

}  // namespace

Inspection Inspect(sqlite3* db) {
    int rc = SQLITE_OK;
    std::string check = prefs_sqlite::FirstText(db, "PRAGMA quick_check", &rc);
    if (rc != SQLITE_OK) return Error(rc, db);
    if (check != "ok") return {Shape::kForeign, SQLITE_CORRUPT, "integrity check: " + check};
    std::string id = prefs_sqlite::FirstText(db, "PRAGMA application_id", &rc);
    if (rc != SQLITE_OK) return Error(rc, db);
    Schema schema;
    if ((rc = ReadSchema(db, schema)) != SQLITE_OK) return Error(rc, db);
    return Classify(static_cast<int>(std::strtol(id.c_str(), nullptr, 10)), schema);
}

int Stamp(sqlite3* db, Shape from, std::string& error) {
    // The id is a constant of ours; PRAGMA takes no bound values.
    const std::string stampSql = "PRAGMA application_id=" + std::to_string(kApplicationId);
    int rc = RunAll(db, {"BEGIN IMMEDIATE"}, error);
    // Without the write lock no transaction was opened, so there is nothing to roll back.
    if (rc != SQLITE_OK) return rc;
    if (from == Shape::kUnstamped) {
        // The old table is renamed and dropped, not the new one renamed: a rename would
        // rewrite the new table's text, and the text is what every open compares.
        rc = RunAll(db,
                    {"ALTER TABLE prefs RENAME TO prefs_unstamped", kTable,
                     "INSERT INTO prefs (key, value) SELECT key, value FROM prefs_unstamped",
                     "DROP TABLE prefs_unstamped"},
                    error);
    } else {
        rc = RunAll(db, {kTable}, error);
    }
    // The id is stored in the database file and commits with the table, so an interrupted move
    // leaves the old file intact.
    if (rc == SQLITE_OK) rc = RunAll(db, {stampSql.c_str(), "COMMIT"}, error);
    // Exec leaves `error` alone, so the first failure's message survives. A failed COMMIT can
    // leave the transaction open and needs this as well.
    if (rc != SQLITE_OK) prefs_sqlite::Exec(db, "ROLLBACK");
    return rc;
}

}  // namespace engine::prefs_schema
