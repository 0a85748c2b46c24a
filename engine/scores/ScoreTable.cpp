/*
 * Holds the rows in memory and answers queries from them, passing each new row to an optional File
 * that writes it in the background. Add appends to rows_, uses Top to settle which rows keep a
 * replay, then queues the outcome. Top and Rank share one ordering, so they agree on a row's
 * place.
 */
#include "engine/scores/ScoreTable.h"

#include <algorithm>

#include "engine/scores/detail/ScoreFile.h"

namespace engine {

ScoreTable::ScoreTable(const std::string& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<File>(folder, rows_);
}

// Defined here because unique_ptr needs File to be a complete type to destroy it.
ScoreTable::~ScoreTable() = default;

namespace {
bool Better(const ScoreRow& a, const ScoreRow& b) {
    return a.score != b.score ? a.score > b.score : a.id < b.id;
}
}  // namespace

int64_t ScoreTable::Add(int64_t score, std::string player, int64_t utcSeconds, std::string replay,
                        size_t keepReplays) {
    ScoreRow row{rows_.empty() ? 1 : rows_.back().id + 1, score, std::move(player), utcSeconds,
                 std::move(replay)};
    rows_.push_back(row);
    std::vector<ScoreRow> best = Top(keepReplays);
    std::vector<int64_t> dropped;
    for (ScoreRow& r : rows_) {
        if (r.replay.empty()) continue;
        bool kept =
            std::any_of(best.begin(), best.end(), [&r](const ScoreRow& b) { return b.id == r.id; });
        if (!kept) {
            r.replay.clear();
            dropped.push_back(r.id);
        }
    }
    if (file_) file_->Write(row, dropped);
    return row.id;
}

std::vector<ScoreRow> ScoreTable::Top(size_t count) const {
    std::vector<ScoreRow> sorted = rows_;
    std::stable_sort(sorted.begin(), sorted.end(), Better);
    if (sorted.size() > count) sorted.resize(count);
    return sorted;
}

// The pointer goes into rows_, so a later Add may invalidate it.
const ScoreRow* ScoreTable::Find(int64_t id) const {
    for (const ScoreRow& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

size_t ScoreTable::Rank(int64_t id) const {
    const ScoreRow* row = Find(id);
    if (!row) return 0;
    size_t better = 0;
    // Scores 50, 70, 50 with ids 1, 2, 3 give id 3 rank 3: 70 beats it and id 1 wins the tie.
    for (const ScoreRow& r : rows_) better += Better(r, *row) ? 1 : 0;
    return better + 1;
}

bool ScoreTable::persistent() const {
    return file_ && file_->writable();
}

void ScoreTable::Flush() {
    if (file_) file_->WaitWritten();
}

}  // namespace engine
