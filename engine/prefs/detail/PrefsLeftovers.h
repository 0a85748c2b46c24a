// The files SQLite keeps beside the store (its write-ahead log and the log's index) as an
// earlier session left them. Only the save's owner looks at them, before SQLite opens the store.
#pragma once

#include <string>

namespace engine::prefs_leftovers {

// A read-only "-shm" or "-wal" (left by a session on a read-only store) would make SQLite open
// them read-only, and every commit would fail. The index is rebuilt from the log, so it is
// removed; the log is replaced by a writable copy of itself. Returns false, with the reason,
// when that cannot be done; the log lines name what was repaired.
bool Repair(const std::string& path, std::string& why);

// True when the store has a write-ahead log with frames in it.
bool HasLog(const std::string& path);

// Moves the store's journal files (-wal, -shm) to `aside` + the same suffix, keeping any already
// there; one that is not moved is removed, so it never meets another file.
void MoveJournalsAside(const std::string& path, const std::string& aside);

}  // namespace engine::prefs_leftovers
