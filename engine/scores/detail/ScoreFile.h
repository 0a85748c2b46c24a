// The score table's file: loads every row when it opens, then writes each added score on a
// thread of its own. Private to engine/scores, the one place of it that includes SQLite.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scores/ScoreTable.h"

struct sqlite3;

namespace engine {

class ScoreTable::File {
public:
    // Fills `rows` from the file in `folder`.
    File(const std::string& folder, std::vector<ScoreRow>& rows);
    ~File();

    // Queues one transaction: the new row, and the rows whose replays go.
    void Write(const ScoreRow& row, const std::vector<int64_t>& droppedReplays);
    void WaitWritten();
    bool writable() const { return db_ != nullptr; }

private:
    struct Job {
        ScoreRow row;
        std::vector<int64_t> dropped;
    };
    bool OpenDb(const std::string& path);
    void Load(std::vector<ScoreRow>& rows);
    void Run();
    bool Commit(const Job& job);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::deque<Job> jobs_;   // guarded by mutex_
    bool busy_ = false;      // guarded by mutex_
    bool stopping_ = false;  // guarded by mutex_
    bool failed_ = false;    // writer thread only
    std::thread thread_;
};

}  // namespace engine
