/*
 * Keeps one process-wide record of log lines behind a mutex. A written line enters a bounded
 * history, then goes to the capture buffer while a capture is open, or otherwise to stderr if echo
 * is on.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> history;
    std::vector<std::string> captured;
    int captures = 0;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

constexpr size_t kHistoryLimit = 4096;

}  // namespace

void Log::Write(std::string_view line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // At the limit the oldest line makes way, so the history holds the latest 4096 lines.
    if (s.history.size() >= kHistoryLimit) s.history.erase(s.history.begin());
    s.history.emplace_back(line);
    if (s.captures > 0) {
        s.captured.emplace_back(line);
    } else if (s.echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

Log::Capture::Capture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Captures share one buffer and only the outermost empties it, so a nested one also sees lines
    // gathered before it opened.
    if (s.captures++ == 0) s.captured.clear();
}

Log::Capture::~Capture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    --s.captures;
}

std::vector<std::string> Log::Capture::lines() const {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.captured;
}

bool Log::Capture::Contains(std::string_view text) const {
    // lines() locks and returns a copy, so the search itself runs without the mutex.
    for (const auto& l : lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Log::History() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.history;
}

void Log::SetEcho(bool toStderr) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

}  // namespace engine
