/*
 * Deals with the -wal and -shm files SQLite keeps beside a store. Repair runs before the store is
 * opened for writing and replaces or removes those this process cannot write, since SQLite needs
 * to write both. HasLog and MoveJournalsAside serve a store that failed its checks, so that its
 * journals can go aside under the matching name.
 */
#include "engine/prefs/detail/PrefsLeftovers.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace engine::prefs_leftovers {
namespace {

namespace fs = std::filesystem;

// 0 when the file is missing or can be opened for writing, else the errno that stops it.
int WriteError(const std::string& file) {
    // Without O_CREAT the probe leaves no new file behind, and O_NOFOLLOW makes a symbolic link
    // count as unwritable.
    int fd = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        close(fd);
        return 0;
    }
    return errno == ENOENT ? 0 : errno;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    // Flushed before the caller renames the copy over the log, so a power cut cannot leave the
    // log's name on missing data.
    return fsync(fd) == 0;
}

// A log may still hold commits that never reached the store, so it is copied, not dropped.
bool ReplaceWithWritableCopy(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) {
        error = "cannot read it";
        return false;
    }
    const std::string copy = file + ".copy";
    int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool ok = fd >= 0 && WriteAll(fd, bytes);
    if (!ok) error = std::strerror(errno);
    if (fd >= 0) close(fd);
    std::error_code ec;
    if (ok) fs::rename(copy, file, ec);
    if (ok && ec) error = ec.message();
    if (!ok || ec) fs::remove(copy, ec);
    return ok && !ec;
}

bool RepairOne(const std::string& file, bool isLog, std::string& why) {
    int err = WriteError(file);
    if (err == 0) return true;
    std::error_code ec;
    std::string error;
    // Only a log with content is worth copying: an empty one holds no commits, and SQLite rebuilds
    // -shm from the log.
    bool keepsFrames = isLog && fs::file_size(file, ec) > 0 && !ec;
    bool repaired = keepsFrames ? ReplaceWithWritableCopy(file, error) : fs::remove(file, ec);
    if (!keepsFrames && !repaired) error = ec ? ec.message() : "it is gone";
    if (!repaired) {
        why = file + " cannot be written (" + std::strerror(err) + ") nor replaced (" + error + ")";
        return false;
    }
    Log::Write("Prefs: " + file + " could not be written (" + std::strerror(err) + "); " +
               (keepsFrames ? "replaced it with a writable copy" : "removed it"));
    return true;
}

}  // namespace

bool Repair(const std::string& path, std::string& why) {
    return RepairOne(path + "-shm", false, why) && RepairOne(path + "-wal", true, why);
}

bool HasLog(const std::string& path) {
    std::error_code ec;
    // On error file_size returns the largest value, so the size alone would pass for a log.
    auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

// SQLite finds a log by the database's name plus the suffix, so one left behind would be taken for
// part of the next file at `path`. SetAside calls this before the store itself moves, and Recover
// may call it again afterwards with the same `aside`; the log moved first is the one kept.
void MoveJournalsAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        // A journal already aside came with the file; one made since then holds nothing.
        if (!fs::exists(aside + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
        if (ec || fs::exists(path + suffix, ec)) fs::remove(path + suffix, ec);
    }
}

}  // namespace engine::prefs_leftovers
