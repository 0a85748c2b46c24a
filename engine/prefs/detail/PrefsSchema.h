// The shape of the store's file, checked on every open: our stamp in SQLite's application_id
// and exactly one table, `prefs`, a STRICT table so SQLite itself keeps every value's type.
// A file written by earlier versions of the game (unstamped, an untyped table) is recognised
// and moved into this shape with its values.
#pragma once

#include <sqlite3.h>

#include <string>

namespace engine::prefs_schema {

// "ZBRK".
inline constexpr int kApplicationId = 0x5A42524B;

inline constexpr const char* kTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, "
    "WITHOUT ROWID";
// What versions before the stamp made. Without a type on `value` SQLite keeps each value as
// given, so their values are the same kinds as ours.
inline constexpr const char* kUnstampedTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class Shape {
    kEmpty,      // a new file: nothing in it yet
    kCurrent,    // stamped, with the table exactly as ours
    kUnstamped,  // an earlier version's store, to be moved into the current shape
    kForeign,    // anything else: not a store of ours, or damaged
};

struct Inspection {
    Shape shape = Shape::kForeign;
    int rc = SQLITE_OK;  // an error reading the file at all
    std::string why;     // for kForeign or an error
};

// Checks the pages, the stamp and the schema. Reads only.
Inspection Inspect(sqlite3* db);

// Brings a kEmpty or kUnstamped file into the current shape in one transaction, keeping every
// row. On failure returns the error and its message, as the failing statement left it.
int Stamp(sqlite3* db, Shape from, std::string& error);

}  // namespace engine::prefs_schema
