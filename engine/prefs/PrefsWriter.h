// The store's writer thread: owns the file's connection and commits each hand-over of writes
// as one transaction, so the frame thread never waits for the disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/detail/PrefsSqlite.h"

namespace engine {

class PrefsWriter {
public:
    // Takes over `db`; from here on only the writer thread touches it.
    PrefsWriter(prefs_sqlite::Db db, std::string path);
    // Commits everything handed over, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Queues a frame's writes (leaves `frame` empty). Frames not yet taken by the writer merge,
    // newest value per key winning, and go into the same transaction.
    void Submit(PrefMap& frame);
    // Blocks until everything submitted so far is committed (or dropped after a failure).
    void WaitCommitted();
    // True once a commit failed; the writer then drops writes instead of retrying.
    bool Failed() const { return failed_.load(std::memory_order_relaxed); }
    // The error of the statement that failed; empty while commits succeed. Any thread.
    std::string FailureReason() const;

private:
    void Run();
    void MarkFailed(const std::string& why);

    prefs_sqlite::Db db_;
    const std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    PrefMap pending_;         // guarded by mutex_
    uint64_t submitted_ = 0;  // guarded by mutex_
    uint64_t committed_ = 0;  // guarded by mutex_
    bool stopping_ = false;   // guarded by mutex_
    std::string failure_;     // guarded by mutex_
    std::atomic<bool> failed_{false};
    std::thread thread_;  // last: starts once every member above exists
};

}  // namespace engine
