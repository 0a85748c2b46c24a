#include "engine/prefs/PrefsFile.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_sqlite::Db;

// No type on `value`: SQLite then keeps each value as given, so the text "12" stays text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kMemoryOnly = "; preferences are kept in memory only";

enum class Outcome { kReady, kCorrupt, kUnwritable };

struct Attempt {
    Outcome outcome = Outcome::kReady;
    std::string why;
    Db db;
    PrefMap values;
};

// Content problems mean the file is not a store we can trust; anything else (permissions, I/O,
// locks) says nothing about the content, so the file is left alone.
bool IsContentError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_ERROR:  // e.g. a `prefs` table of another shape
            return true;
        default:
            return false;
    }
}

// Records why the attempt stopped; returns false so steps can chain with &&.
bool Fail(Attempt& attempt, int rc, std::string why = {}) {
    attempt.outcome = IsContentError(rc) ? Outcome::kCorrupt : Outcome::kUnwritable;
    if (why.empty()) why = attempt.db ? sqlite3_errmsg(attempt.db.get()) : sqlite3_errstr(rc);
    attempt.why = std::move(why);
    return false;
}

void AddRow(sqlite3_stmt* row, PrefMap& values) {
    auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyText ? keyText : "", sqlite3_column_bytes(row, 0));
    // Values of another type (a hand-edited file, say) are skipped: the key reads as missing.
    if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(row, 1);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            values.insert_or_assign(std::move(key), static_cast<int32_t>(v));
    } else if (sqlite3_column_type(row, 1) == SQLITE_TEXT) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        values.insert_or_assign(std::move(key), std::string(text, sqlite3_column_bytes(row, 1)));
    }
}

int LoadValues(sqlite3* db, PrefMap& values) {
    int rc = SQLITE_OK;
    prefs_sqlite::Statement select = prefs_sqlite::Prepare(db, kSelectAll, &rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) AddRow(select.get(), values);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLite deletes a database's WAL when its last connection closes, even a damaged one's; while
// the file is unchecked we keep it, so a file set aside keeps its journal with it.
void KeepJournalOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

bool Connect(Attempt& attempt, const std::string& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    attempt.db.reset(raw);
    if (rc != SQLITE_OK) return Fail(attempt, rc);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        // A read-only file still gives this session its values; nothing is written back.
        LoadValues(raw, attempt.values);
        return Fail(attempt, SQLITE_READONLY, "the file is read-only");
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    KeepJournalOnClose(raw, true);
    return true;
}

// WAL with a full sync per commit: a commit survives power loss, and a kill mid-commit leaves
// the previous commit intact.
bool UseJournal(Attempt& attempt) {
    int rc = SQLITE_OK;
    std::string mode = prefs_sqlite::FirstText(attempt.db.get(), "PRAGMA journal_mode=WAL", &rc);
    if (rc != SQLITE_OK) return Fail(attempt, rc);
    if (mode != "wal") return Fail(attempt, SQLITE_CANTOPEN, "cannot use a write-ahead log");
    rc = prefs_sqlite::Exec(attempt.db.get(), "PRAGMA synchronous=FULL");
    return rc == SQLITE_OK || Fail(attempt, rc);
}

bool CheckContent(Attempt& attempt) {
    int rc = SQLITE_OK;
    std::string check = prefs_sqlite::FirstText(attempt.db.get(), "PRAGMA quick_check", &rc);
    if (rc != SQLITE_OK) return Fail(attempt, rc);
    if (check != "ok") return Fail(attempt, SQLITE_CORRUPT, "integrity check: " + check);
    rc = prefs_sqlite::Exec(attempt.db.get(), kCreateTable);
    return rc == SQLITE_OK || Fail(attempt, rc);
}

bool LoadAll(Attempt& attempt) {
    int rc = LoadValues(attempt.db.get(), attempt.values);
    return rc == SQLITE_OK || Fail(attempt, rc);
}

Attempt TryOpen(const std::string& path) {
    Attempt attempt;
    if (Connect(attempt, path) && UseJournal(attempt) && CheckContent(attempt) &&
        LoadAll(attempt)) {
        KeepJournalOnClose(attempt.db.get(), false);
    } else {
        attempt.db.reset();
    }
    return attempt;
}

std::string FreeAsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + std::to_string(Clock::NowUtcSeconds());
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Keeps the damaged file (and its journal files, which belong with it) for a later look.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) fs::remove(path + suffix, ec);  // a stale journal must not meet the new file
    }
    return true;
}

Attempt Recover(const std::string& path, const std::string& corruptWhy) {
    std::string aside = FreeAsideName(path);
    std::string error;
    if (!MoveAside(path, aside, error)) {
        Log::Write("Prefs: " + path + " is corrupt (" + corruptWhy +
                   ") and cannot be moved aside (" + error + ")" + kMemoryOnly);
        return Attempt{Outcome::kUnwritable, error, nullptr, {}};
    }
    Attempt fresh = TryOpen(path);
    if (fresh.outcome == Outcome::kReady) {
        Log::Write("Prefs: " + path + " was corrupt (" + corruptWhy + "); moved it to " + aside +
                   " and started from defaults");
    } else {
        Log::Write("Prefs: " + path + " was corrupt (" + corruptWhy + ") and moved to " + aside +
                   ", but a new file cannot be made (" + fresh.why + ")" + kMemoryOnly);
        fresh.db.reset();
    }
    return fresh;
}

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    Log::Write("Prefs: cannot create data folder " + folder + " (" + ec.message() + ")" +
               kMemoryOnly);
    return false;
}

}  // namespace

OpenedPrefsFile OpenPrefsFile(const std::string& folder) {
    OpenedPrefsFile opened;
    if (!MakeFolder(folder)) return opened;
    std::string path = folder + "prefs.db";
    Attempt attempt = TryOpen(path);
    if (attempt.outcome == Outcome::kCorrupt) {
        attempt = Recover(path, attempt.why);
    } else if (attempt.outcome == Outcome::kUnwritable) {
        Log::Write("Prefs: cannot write " + path + " (" + attempt.why + ")" + kMemoryOnly);
    }
    opened.values = std::move(attempt.values);
    if (attempt.outcome == Outcome::kReady) {
        opened.db = std::move(attempt.db);
        opened.path = path;
    }
    return opened;
}

}  // namespace engine
