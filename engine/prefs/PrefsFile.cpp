#include "engine/prefs/PrefsFile.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/detail/PrefsLeftovers.h"
#include "engine/prefs/detail/PrefsSchema.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_schema::Shape;
using prefs_sqlite::Db;

constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kMemoryOnly = "; preferences are kept in memory only";

enum class Outcome { kReady, kCorrupt, kUnwritable };
// Only the save's owner opens for writing; anyone else reads, and never touches the files.
enum class Access { kWrite, kRead };

struct Attempt {
    Outcome outcome = Outcome::kReady;
    std::string why;
    Db db;
    PrefMap values;
    std::string rejected;  // stored values the game cannot use, for the log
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
        case SQLITE_ERROR:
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

// Once the content has passed its checks, nothing that goes wrong makes it damaged.
bool FailWriting(Attempt& attempt, int rc, std::string why = {}) {
    Fail(attempt, rc, std::move(why));
    attempt.outcome = Outcome::kUnwritable;
    return false;
}

void Reject(std::string& rejected, const std::string& key, const std::string& what) {
    rejected += (rejected.empty() ? "" : ", ") + ("'" + key + "' (" + what + ")");
}

// A value that is neither a 32-bit integer nor text (a hand-edited file, say) reads as missing
// and is named in the log, so the game writing over it later is not silent.
void AddRow(sqlite3_stmt* row, PrefMap& values, std::string& rejected) {
    auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyText ? keyText : "", sqlite3_column_bytes(row, 0));
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max()) {
                values.insert_or_assign(std::move(key), static_cast<int32_t>(v));
            } else {
                Reject(rejected, key, std::to_string(v) + " is out of range");
            }
            break;
        }
        case SQLITE_TEXT: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            values.insert_or_assign(std::move(key),
                                    std::string(text, sqlite3_column_bytes(row, 1)));
            break;
        }
        case SQLITE_FLOAT:
            Reject(rejected, key, "a real number");
            break;
        default:
            Reject(rejected, key, "binary data");
            break;
    }
}

int LoadValues(sqlite3* db, PrefMap& values, std::string& rejected) {
    int rc = SQLITE_OK;
    prefs_sqlite::Statement select = prefs_sqlite::Prepare(db, kSelectAll, &rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) AddRow(select.get(), values, rejected);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// While the file is unchecked its write-ahead log must neither be copied into it (a checkpoint
// on close) nor deleted: a log that turns out not to belong to the file is set aside intact.
void KeepJournalOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
}

bool Connect(Attempt& attempt, const std::string& path, Access access) {
    sqlite3* raw = nullptr;
    int flags = access == Access::kWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                         : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    attempt.db.reset(raw);
    if (rc != SQLITE_OK) return Fail(attempt, rc);
    KeepJournalOnClose(raw, true);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The checks below only read; this makes sure of it.
    rc = prefs_sqlite::Exec(raw, "PRAGMA query_only=1");
    return rc == SQLITE_OK || Fail(attempt, rc);
}

bool Inspect(Attempt& attempt, Shape& shape) {
    prefs_schema::Inspection inspection = prefs_schema::Inspect(attempt.db.get());
    shape = inspection.shape;
    if (inspection.rc != SQLITE_OK) return Fail(attempt, inspection.rc, inspection.why);
    return shape != Shape::kForeign || Fail(attempt, SQLITE_CORRUPT, inspection.why);
}

bool LoadAll(Attempt& attempt, Shape shape) {
    if (shape == Shape::kEmpty) return true;
    int rc = LoadValues(attempt.db.get(), attempt.values, attempt.rejected);
    return rc == SQLITE_OK || Fail(attempt, rc);
}

// WAL with a full sync per commit: a commit survives power loss, and a kill mid-commit leaves
// the previous commit intact.
bool UseJournal(Attempt& attempt) {
    int rc = SQLITE_OK;
    std::string mode = prefs_sqlite::FirstText(attempt.db.get(), "PRAGMA journal_mode=WAL", &rc);
    if (rc != SQLITE_OK) return FailWriting(attempt, rc);
    if (mode != "wal") return FailWriting(attempt, SQLITE_CANTOPEN, "cannot use a write-ahead log");
    rc = prefs_sqlite::Exec(attempt.db.get(), "PRAGMA synchronous=FULL");
    return rc == SQLITE_OK || FailWriting(attempt, rc);
}

bool MakeWritable(Attempt& attempt, Shape shape, const std::string& path) {
    sqlite3* db = attempt.db.get();
    if (sqlite3_db_readonly(db, "main") == 1)
        return FailWriting(attempt, SQLITE_READONLY, "the save file is read-only");
    int rc = prefs_sqlite::Exec(db, "PRAGMA query_only=0");
    if (rc != SQLITE_OK) return FailWriting(attempt, rc);
    if (!UseJournal(attempt)) return false;
    if (shape != Shape::kCurrent) {
        std::string error;
        if ((rc = prefs_schema::Stamp(db, shape, error)) != SQLITE_OK)
            return FailWriting(attempt, rc, error);
        if (shape == Shape::kUnstamped)
            Log::Write("Prefs: " + path + " was saved by an earlier version; moved its " +
                       std::to_string(attempt.values.size()) + " values into the current format");
    }
    KeepJournalOnClose(db, false);
    return true;
}

Attempt TryOpen(const std::string& path, Access access) {
    Attempt attempt;
    Shape shape = Shape::kForeign;
    bool ok = Connect(attempt, path, access) && Inspect(attempt, shape) &&
              LoadAll(attempt, shape) &&
              (access == Access::kRead || MakeWritable(attempt, shape, path));
    if (!ok || access == Access::kRead) attempt.db.reset();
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
    prefs_leftovers::MoveJournalsAside(path, aside);
    return true;
}

Attempt Recover(const std::string& path, const std::string& corruptWhy, const std::string& aside) {
    std::string error;
    if (!MoveAside(path, aside, error)) {
        Log::Write("Prefs: " + path + " is corrupt (" + corruptWhy +
                   ") and cannot be moved aside (" + error + ")" + kMemoryOnly);
        return Attempt{Outcome::kUnwritable, "the damaged save cannot be moved aside", {}, {}, {}};
    }
    Attempt fresh = TryOpen(path, Access::kWrite);
    if (fresh.outcome == Outcome::kReady) {
        Log::Write("Prefs: " + path + " was corrupt (" + corruptWhy + "); moved it to " + aside +
                   " and started from defaults");
    } else {
        Log::Write("Prefs: " + path + " was corrupt (" + corruptWhy + ") and moved to " + aside +
                   ", but a new file cannot be made (" + fresh.why + ")" + kMemoryOnly);
        fresh.why = "a new save file cannot be made (" + fresh.why + ")";
        fresh.db.reset();
    }
    return fresh;
}

// The file failed its checks. With a write-ahead log beside it, the log may be what is wrong:
// one of another database, say, whose pages SQLite would take for the store's. So the file is
// tried alone first, and kept when it passes; the log goes aside either way.
Attempt SetAside(const std::string& path, const std::string& why) {
    const std::string aside = FreeAsideName(path);
    if (prefs_leftovers::HasLog(path)) {
        prefs_leftovers::MoveJournalsAside(path, aside);
        Attempt alone = TryOpen(path, Access::kWrite);
        if (alone.outcome == Outcome::kReady)
            Log::Write("Prefs: the write-ahead log beside " + path + " does not fit it (" + why +
                       "); moved it to " + aside + "-wal and kept the store");
        if (alone.outcome == Outcome::kUnwritable)
            Log::Write("Prefs: cannot write " + path + " (" + alone.why + ")" + kMemoryOnly);
        if (alone.outcome != Outcome::kCorrupt) return alone;
    }
    return Recover(path, why, aside);
}

bool MakeFolder(const std::string& folder, std::string& notSaving) {
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    notSaving = "the data folder cannot be made (" + ec.message() + ")";
    Log::Write("Prefs: cannot create data folder " + folder + " (" + ec.message() + ")" +
               kMemoryOnly);
    return false;
}

void LogRejected(const std::string& path, const Attempt& attempt) {
    if (!attempt.rejected.empty())
        Log::Write("Prefs: " + path + " holds values the game cannot use: " + attempt.rejected +
                   "; they read as missing, and the game's next write of each replaces it");
}

// Someone else owns the save, or nobody can: this game reads what is there and writes nothing.
OpenedPrefsFile ReadOnly(const std::string& path, std::string why) {
    OpenedPrefsFile opened;
    Attempt attempt = TryOpen(path, Access::kRead);
    if (attempt.outcome == Outcome::kReady) {
        opened.values = std::move(attempt.values);
        LogRejected(path, attempt);
    }
    Log::Write("Prefs: " + path + ": " + why + "; this game plays on without saving");
    opened.notSaving = std::move(why);
    return opened;
}

}  // namespace

OpenedPrefsFile OpenPrefsFile(const std::string& folder) {
    OpenedPrefsFile opened;
    if (!MakeFolder(folder, opened.notSaving)) return opened;
    const std::string path = folder + "prefs.db";
    auto lock = std::make_unique<SaveLock>(folder);
    if (lock->state() != SaveLock::State::kOwned) return ReadOnly(path, lock->why());
    std::string why;
    if (!prefs_leftovers::Repair(path, why)) {
        opened = ReadOnly(path, why);
        opened.lock = std::move(lock);
        return opened;
    }
    Attempt attempt = TryOpen(path, Access::kWrite);
    if (attempt.outcome == Outcome::kCorrupt) {
        attempt = SetAside(path, attempt.why);
    } else if (attempt.outcome == Outcome::kUnwritable) {
        Log::Write("Prefs: cannot write " + path + " (" + attempt.why + ")" + kMemoryOnly);
    }
    LogRejected(path, attempt);
    opened.values = std::move(attempt.values);
    opened.lock = std::move(lock);
    if (attempt.outcome == Outcome::kReady) {
        opened.db = std::move(attempt.db);
        opened.path = path;
    } else {
        opened.notSaving = attempt.why;
    }
    return opened;
}

}  // namespace engine
