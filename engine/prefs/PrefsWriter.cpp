/*
 * Commits queued preference writes to SQLite on one background thread. Submit merges a frame into
 * pending_ and wakes Run, which swaps the whole queue out under the mutex and writes it as one
 * transaction with the mutex released. The counters submitted_ and committed_ tie the two sides
 * together: WaitCommitted sleeps until the second catches up with the first. After a failure the
 * loop keeps taking and counting batches but drops them, so waiting callers are still released.
 */
#include "engine/prefs/PrefsWriter.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

using prefs_sqlite::Statement;

struct WriteStatements {
    Statement begin, upsert, commit, rollback;
};

// BEGIN IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway.
bool PrepareAll(sqlite3* db, WriteStatements& s) {
    int rc = SQLITE_OK;
    s.begin = prefs_sqlite::Prepare(db, "BEGIN IMMEDIATE", &rc);
    if (rc == SQLITE_OK)
        s.upsert = prefs_sqlite::Prepare(
            db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &rc);
    if (rc == SQLITE_OK) s.commit = prefs_sqlite::Prepare(db, "COMMIT", &rc);
    if (rc == SQLITE_OK) s.rollback = prefs_sqlite::Prepare(db, "ROLLBACK", &rc);
    return rc == SQLITE_OK;
}

int BindValue(sqlite3_stmt* upsert, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(upsert, 2, *i);
    const auto& text = std::get<std::string>(value);
    // The text is bound without a copy, so `value` must stay unchanged until the step is done.
    return sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int WriteOne(sqlite3_stmt* upsert, const std::string& key, const PrefValue& value) {
    int rc = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = BindValue(upsert, value);
    if (rc == SQLITE_OK) rc = prefs_sqlite::StepOnce(upsert);
    // The bindings point into the batch's own strings, which Run frees after the commit, so none
    // may stay behind in the reused statement.
    sqlite3_clear_bindings(upsert);
    return rc;
}

// On failure `error` holds the message of the statement that failed: read later, after the
// ROLLBACK, SQLite would report the rollback's own outcome instead.
int WriteBatch(sqlite3* db, const WriteStatements& s, const PrefMap& batch, std::string& error) {
    int rc = prefs_sqlite::StepOnce(s.begin.get());
    // One failed row ends the loop and skips the COMMIT, so a batch lands whole or not at all.
    for (auto it = batch.begin(); rc == SQLITE_OK && it != batch.end(); ++it)
        rc = WriteOne(s.upsert.get(), it->first, it->second);
    if (rc == SQLITE_OK) rc = prefs_sqlite::StepOnce(s.commit.get());
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        // Some failures (a full disk) have rolled the transaction back already.
        if (!sqlite3_get_autocommit(db)) prefs_sqlite::StepOnce(s.rollback.get());
    }
    return rc;
}

}  // namespace

PrefsWriter::PrefsWriter(prefs_sqlite::Db db, std::string path)
    : db_(std::move(db)), path_(std::move(path)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that Run cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void PrefsWriter::Submit(PrefMap& frame) {
    if (frame.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            pending_.swap(frame);
        } else {
            // Moves nodes over, so merging allocates nothing.
            while (!frame.empty()) {
                auto node = frame.extract(frame.begin());
                auto it = pending_.find(node.key());
                if (it != pending_.end()) {
                    // With 5 queued for a key and 7 in this frame, the queued entry becomes 7 and
                    // only that is written.
                    it->second = std::move(node.mapped());
                } else {
                    pending_.insert(std::move(node));
                }
            }
        }
        ++submitted_;
    }
    work_.notify_one();
}

void PrefsWriter::WaitCommitted() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return committed_ >= submitted_; });
}

void PrefsWriter::Run() {
    WriteStatements statements;
    if (!PrepareAll(db_.get(), statements)) MarkFailed(sqlite3_errmsg(db_.get()));
    PrefMap batch;
    for (;;) {
        uint64_t taken = 0;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (pending_.empty()) break;  // stopping, and nothing is left to commit
            batch.swap(pending_);
            // Covers the submits merged into this batch: after three of them it is 3, and a fourth
            // during the write leaves committed_ at 3 against 4, so waiters sleep on.
            taken = submitted_;
        }
        if (!Failed()) {
            std::string error;
            if (WriteBatch(db_.get(), statements, batch, error) != SQLITE_OK) MarkFailed(error);
        }
        batch.clear();
        {
            std::lock_guard lock(mutex_);
            committed_ = taken;
        }
        done_.notify_all();
    }
    // Closing here keeps the final checkpoint on this thread too.
    statements = {};
    // The statements are finalized first, because SQLite does not fully close a connection that
    // still has some.
    db_.reset();
}

std::string PrefsWriter::FailureReason() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

// Runs at most once, on the writer thread, because Run tries no batch after a failure; the log
// line is therefore not repeated.
void PrefsWriter::MarkFailed(const std::string& why) {
    {
        std::lock_guard lock(mutex_);
        failure_ = why;
    }
    failed_.store(true, std::memory_order_relaxed);
    Log::Write("Prefs: cannot write " + path_ + " (" + why +
               "); preferences are kept in memory only from now on");
}

}  // namespace engine
