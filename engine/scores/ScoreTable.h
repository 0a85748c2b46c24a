// The player's own table of final scores, kept in one SQLite file (scores.db) beside the
// preference store. Reads come from memory; each added score is written by a writer thread in
// a transaction of its own (write-ahead log, full sync), so no frame waits for the disk and a
// kill loses at most a score still in flight. The best games may carry a recording of their
// own (opaque bytes); the others drop theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ScoreRow {
    int64_t id = 0;  // rises with each score added
    int64_t score = 0;
    std::string player;
    int64_t utcSeconds = 0;
    std::string replay;  // empty when none is kept
};

class ScoreTable {
public:
    // Opens (or creates) the table in `folder`; an empty folder keeps it in memory only. A file
    // that cannot be read is moved aside with one log line and the table starts empty.
    explicit ScoreTable(const std::string& folder);
    ~ScoreTable();  // commits what is pending
    ScoreTable(const ScoreTable&) = delete;
    ScoreTable& operator=(const ScoreTable&) = delete;

    // Adds a score and returns its row's id. Only the `keepReplays` best rows keep a replay.
    int64_t Add(int64_t score, std::string player, int64_t utcSeconds, std::string replay,
                size_t keepReplays);
    // The best `count` rows, best first; equal scores in the order they were made.
    std::vector<ScoreRow> Top(size_t count) const;
    const ScoreRow* Find(int64_t id) const;
    // 1 for the best row; 0 for an id not in the table.
    size_t Rank(int64_t id) const;
    size_t size() const { return rows_.size(); }
    bool persistent() const;
    // Blocks until every score added so far is committed.
    void Flush();

    class File;

private:
    std::vector<ScoreRow> rows_;  // in id order
    std::unique_ptr<File> file_;
};

}  // namespace engine
