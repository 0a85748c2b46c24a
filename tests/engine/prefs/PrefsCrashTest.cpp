// The store against a process that dies: SIGKILL at random moments must neither corrupt the
// file nor lose a commit, and a normal exit must commit what is pending.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

constexpr int kFramesPerReport = 8;

// Counts up from the stored counter, one frame per value, with two more keys that must always
// match it. Every few frames it flushes and reports the value, which is then on disk.
[[noreturn]] void RunCounter(const std::string& folder, int reportFd) {
    Prefs::Open(folder);
    if (!Prefs::IsPersistent()) _exit(3);
    int32_t n = Prefs::GetInt("counter");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        ++n;
        Prefs::SetInt("counter", n);
        Prefs::SetInt("mirror", n);
        Prefs::SetString("text", std::to_string(n));
        Prefs::EndFrame();
        if (n % kFramesPerReport == 0) {
            Prefs::Flush();
            if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
        }
    }
    _exit(0);
}

bool WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1;
}

// Kills the child after `delay` (counted from its first report when `afterReport`) and returns
// the highest value it reported as flushed, or 0.
int32_t KillAndCollect(pid_t child, int fd, std::chrono::microseconds delay, bool afterReport) {
    if (afterReport) {
        EXPECT_TRUE(WaitReadable(fd, 10000)) << "the child never reported";
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "child status " << status;
    int32_t highest = 0, value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) highest = std::max(highest, value);
    return highest;
}

TEST_F(PrefsTest, KilledAtRandomMomentsKeepsEveryFlushedCommitAndAnIntactFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int32_t floor = 0;  // the counter may never drop below this
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunCounter(folder_.path(), fds[1]);
        }
        close(fds[1]);
        // Round 0 may hit the child while it opens the store; later ones hit it mid-run.
        const bool afterReport = round > 0;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, afterReport ? 40000 : 3000)(random));
        floor = std::max(floor, KillAndCollect(child, fds[0], delay, afterReport));
        close(fds[0]);

        if (!std::filesystem::exists(folder_.db())) continue;  // killed before it made one
        {
            DirectDb db(folder_.db());
            EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
        }
        Log::Capture log;
        Prefs::Open(folder_.path());
        const int32_t counter = Prefs::GetInt("counter");
        EXPECT_GE(counter, floor);
        EXPECT_EQ(Prefs::GetInt("mirror"), counter);
        EXPECT_EQ(Prefs::GetString("text", "0"), std::to_string(counter));
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        Prefs::Close();
        floor = counter;
    }
    EXPECT_GE(floor, kFramesPerReport);  // commits were really made and checked
}

TEST_F(PrefsTest, ExitingCommitsTheFrameInProgress) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs::Open(folder_.path());
        Prefs::SetInt("ended", 1);
        Prefs::EndFrame();
        Prefs::SetString("unended", "kept");
        std::exit(Prefs::IsPersistent() ? 0 : 3);  // static destruction closes the store
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    Prefs::Open(folder_.path());
    EXPECT_EQ(Prefs::GetInt("ended"), 1);
    EXPECT_EQ(Prefs::GetString("unended"), "kept");
}

}  // namespace
}  // namespace engine::prefs_test
