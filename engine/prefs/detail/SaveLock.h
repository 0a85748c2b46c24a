// Makes one process the owner of a save folder: an advisory lock on a lock file beside the
// store, held while the store is open. The kernel drops it when the process dies, so a crash
// never leaves a save locked.
#pragma once

#include <string>

namespace engine {

class SaveLock {
public:
    enum class State {
        kOwned,   // this process may write the save
        kTaken,   // another process owns it: read it, never write it
        kNoLock,  // no lock file could be made: the folder cannot be written either
    };

    // `folder` ends in '/' (or is empty for the working directory).
    explicit SaveLock(const std::string& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    State state() const { return state_; }
    // Why the lock was not had, for the log; names the owner's process when it is known.
    const std::string& why() const { return why_; }

    static constexpr const char* kFileName = "prefs.lock";

private:
    void Take(const std::string& path);

    int fd_ = -1;
    State state_ = State::kNoLock;
    std::string why_;
};

}  // namespace engine
