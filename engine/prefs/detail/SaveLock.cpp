#include "engine/prefs/detail/SaveLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

// The owner writes its process id into the file, so a second game can say who holds it.
void WriteOwner(int fd) {
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The id is only a courtesy for the other game's message; the lock is what counts.
    }
}

std::string ReadOwner(int fd) {
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string owner;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) owner += text[i];
    return owner;
}

}  // namespace

SaveLock::SaveLock(const std::string& folder) {
    Take(folder + kFileName);
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

// flock, not fcntl: its lock belongs to the open file, so it conflicts within one process too
// and SQLite's own fcntl locks on the store's files never release it. Close-on-exec keeps
// programs the game starts from inheriting it.
void SaveLock::Take(const std::string& path) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool writable = fd_ >= 0;
    if (!writable) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        why_ = "cannot make " + path + " (" + std::strerror(errno) + ")";
        return;
    }
    int rc;
    while ((rc = flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        bool busy = errno == EWOULDBLOCK;
        std::string owner = busy ? ReadOwner(fd_) : std::string();
        why_ = busy ? "another game" + (owner.empty() ? "" : " (process " + owner + ")") +
                          " has this save open"
                    : "cannot lock " + path + " (" + std::strerror(errno) + ")";
        state_ = busy ? State::kTaken : State::kNoLock;
        close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::kOwned;
    if (writable) WriteOwner(fd_);
}

}  // namespace engine
