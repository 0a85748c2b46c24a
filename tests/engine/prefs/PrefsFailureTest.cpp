// When commits fail the store says why, with the error of the statement that failed, and the
// reason is there for the screen. Leftovers that would make every commit fail are repaired.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

namespace fs = std::filesystem;

// A trigger stands in for the disk: the insert fails with this message. RAISE(ROLLBACK) ends
// the transaction as a full disk does; RAISE(ABORT) leaves it open, as a type mismatch does.
struct FailCase {
    const char* name;
    const char* trigger;
};

TEST_F(PrefsTest, AFailedCommitIsLoggedWithItsOwnErrorAndShownAsTheReason) {
    for (const FailCase& c :
         {FailCase{"ends the transaction",
                   "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'boom' "
                   "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END"},
          FailCase{"leaves the transaction open",
                   "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'boom' "
                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Prefs::Open(folder.path());
        Prefs::SetInt("before", 1);
        Prefs::Flush();
        DirectDb(folder.db()).Run({c.trigger});
        EXPECT_EQ(Prefs::NotSavingReason(), "");
        Log::Capture log;
        Prefs::SetInt("boom", 2);
        Prefs::Flush();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("(database or disk is full)")) << log.lines()[0];
        EXPECT_EQ(Prefs::NotSavingReason(), "database or disk is full");
        EXPECT_FALSE(Prefs::IsPersistent());
        Prefs::Close();
    }
}

// As root the permission bits stop nothing, so the case runs as an ordinary user.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as an ordinary user; returns what it reported as failing.
template <typename Body>
std::string RunAsUser(const std::string& folder, Body body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        bool dropped = geteuid() != 0 ||
                       (chown(folder.c_str(), kNobody, kNobody) == 0 &&
                        setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
        std::string failures = dropped ? body() : "cannot become an ordinary user";
        if (write(fds[1], failures.data(), failures.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string failures;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) failures.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += " (child died)";
    return failures;
}

bool IsReadOnly(const std::string& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

// A session on a read-only save leaves a read-only -wal and -shm behind. Once the save is
// writable again, the next session must really save, not fail at its first commit.
TEST_F(PrefsTest, ReadOnlyLeftoversOfAnEarlierSessionAreRepaired) {
    const std::string failures = RunAsUser(folder_.path(), [this]() -> std::string {
        std::string f;
        auto check = [&f](bool ok, const char* what) {
            if (!ok) f += std::string(what) + "; ";
        };
        const std::string db = folder_.db();
        Prefs::Open(folder_.path());
        Prefs::SetInt("score", 5);
        Prefs::Close();
        chmod(db.c_str(), 0444);
        Prefs::Open(folder_.path());
        check(!Prefs::IsPersistent(), "a read-only save reported as saving");
        check(Prefs::NotSavingReason() == "the save file is read-only",
              "the read-only save gave no reason");
        check(Prefs::GetInt("score") == 5, "the read-only save's value was not read");
        Prefs::Close();
        check(IsReadOnly(db + "-shm"), "the fixture left no read-only -shm");
        chmod(db.c_str(), 0644);
        Log::Capture log;
        Prefs::Open(folder_.path());
        Prefs::SetInt("score", 6);
        Prefs::Flush();
        check(Prefs::NotSavingReason().empty(), "commits fail after the save became writable");
        check(log.Contains("-shm could not be written"), "the repair was not logged");
        Prefs::Close();
        Prefs::Open(folder_.path());
        check(Prefs::GetInt("score") == 6, "the commit did not reach the file");
        Prefs::Close();
        return f;
    });
    EXPECT_EQ(failures, "");
}

}  // namespace
}  // namespace engine::prefs_test
