/*
 * Stores score rows in SQLite and moves the writing off the caller's thread. The constructor opens
 * the database, loads the rows and only then starts the writer, so loading needs no lock. After
 * that Write queues jobs under mutex_, and Run takes them in order and commits them one at a time
 * with the lock released. The destructor lets the queue drain before it closes the connection.
 */
#include "engine/scores/detail/ScoreFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    " id INTEGER PRIMARY KEY, score INTEGER NOT NULL, player TEXT NOT NULL,"
    " utc INTEGER NOT NULL, replay BLOB) STRICT;";

struct Statement {
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    sqlite3_stmt* s = nullptr;
};

// The size is asked for after the bytes, once any conversion is done. A NULL or zero-length value
// gives a null pointer and so an empty string; embedded zero bytes survive because the length is
// explicit.
std::string Text(sqlite3_stmt* s, int column) {
    const void* bytes = sqlite3_column_blob(s, column);
    int size = sqlite3_column_bytes(s, column);
    return bytes ? std::string(static_cast<const char*>(bytes), size_t(size)) : std::string();
}

}  // namespace

ScoreTable::File::File(const std::string& folder, std::vector<ScoreRow>& rows) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string path = folder + (folder.back() == '/' ? "" : "/") + "scores.db";
    if (!OpenDb(path)) {
        // Kept aside, never lost: the player may want it back.
        std::string aside = path + ".corrupt-" + std::to_string(std::time(nullptr));
        std::filesystem::rename(path, aside, ignored);
        std::filesystem::remove(path + "-wal", ignored);
        Log::Write("The score table could not be read and was set aside as " + aside);
        if (!OpenDb(path)) {
            Log::Write("The score table cannot be saved; this run's scores stay in memory");
            // With db_ null and no thread, Write returns at once, WaitWritten finds an empty queue
            // and the destructor has nothing to join.
            return;
        }
    }
    Load(rows);
    thread_ = std::thread([this] { Run(); });
}

ScoreTable::File::~File() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock so the writer cannot miss it between testing its condition and
            // going to sleep.
            stopping_ = true;
        }
        work_.notify_one();
        thread_.join();
    }
    sqlite3_close_v2(db_);
}

// Sets db_ only when all the steps succeed, so a non-null db_ means a usable table and writable()
// can rely on it.
bool ScoreTable::File::OpenDb(const std::string& path) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, 2000);
    ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, whatever its columns.
        // Preparing this query fails if one of them is missing, and LIMIT 0 means no row is
        // needed.
        Statement check(db, "SELECT id, score, player, utc, replay FROM scores LIMIT 0;");
        ok = check.s != nullptr;
    }
    if (!ok) {
        // SQLite usually hands back a connection even when opening fails, and it must still be
        // closed.
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    return true;
}

void ScoreTable::File::Load(std::vector<ScoreRow>& rows) {
    // Ordering by id keeps the rows_ invariant: Add takes the last row's id plus one as the next
    // id.
    Statement q(db_, "SELECT id, score, player, utc, replay FROM scores ORDER BY id;");
    while (q.s && sqlite3_step(q.s) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(q.s, 0), sqlite3_column_int64(q.s, 1), Text(q.s, 2),
                        sqlite3_column_int64(q.s, 3), Text(q.s, 4)});
}

void ScoreTable::File::Write(const ScoreRow& row, const std::vector<int64_t>& droppedReplays) {
    if (!db_) return;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({row, droppedReplays});
    }
    work_.notify_one();
}

void ScoreTable::File::WaitWritten() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being committed has already left jobs_, and busy_
    // stands for it.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ScoreTable::File::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Stopping does not end the loop while jobs remain; the wait just returns at once until
        // the queue is empty.
        work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with everything written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked during the disk work so that Write can queue more without waiting for the
        // commit.
        lock.unlock();
        // After one failure later jobs are still taken off the queue but not committed, so
        // WaitWritten and the destructor do not hang.
        if (!failed_ && !Commit(job)) {
            failed_ = true;
            Log::Write(std::string("The score table cannot be saved: ") + sqlite3_errmsg(db_));
        }
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

// One transaction per score: the row and the replays it pushed out go together or not at all.
bool ScoreTable::File::Commit(const Job& job) {
    // IMMEDIATE takes the write lock up front, so contention shows here, after the busy timeout,
    // and not halfway through the job.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    {
        Statement insert(db_,
                         "INSERT INTO scores (id, score, player, utc, replay) VALUES (?,?,?,?,?);");
        sqlite3_bind_int64(insert.s, 1, job.row.id);
        sqlite3_bind_int64(insert.s, 2, job.row.score);
        sqlite3_bind_text(insert.s, 3, job.row.player.data(), int(job.row.player.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.s, 4, job.row.utcSeconds);
        if (job.row.replay.empty())
            sqlite3_bind_null(insert.s, 5);
        else
            sqlite3_bind_blob(insert.s, 5, job.row.replay.data(), int(job.row.replay.size()),
                              SQLITE_TRANSIENT);
        ok = insert.s && sqlite3_step(insert.s) == SQLITE_DONE;
        // Must run after the insert: a new row that misses the best list is inserted with its
        // replay and its own id is in dropped, so this clears it.
        Statement drop(db_, "UPDATE scores SET replay = NULL WHERE id = ?;");
        for (int64_t id : job.dropped) {
            if (!ok) break;
            sqlite3_bind_int64(drop.s, 1, id);
            ok = drop.s && sqlite3_step(drop.s) == SQLITE_DONE;
            // A stepped statement has to be reset before the next id can be bound.
            sqlite3_reset(drop.s);
        }
    }
    if (ok && sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
