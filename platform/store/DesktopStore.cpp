#include "platform/store/DesktopStore.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/base/Log.h"

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Runs in the forked child only: async-signal-safe calls, then exec or _exit. A failed exec
// writes its errno into `report`, whose write end otherwise closes on a successful exec.
[[noreturn]] void RunOpener(const char* program, const char* url, int report) {
    int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(url), nullptr};
    execvp(program, argv);
    int error = errno;
    ssize_t written = write(report, &error, sizeof error);
    (void)written;
    _exit(127);
}

}  // namespace

bool DesktopStore::IsWebAddress(const std::string& url) {
    size_t hostStart;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;  // no spaces or control characters
    return true;
}

bool DesktopStore::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Write("Store page not opened, not a web address: " + url);
        return false;
    }
    // Both strings are copied before the fork so the child touches no heap.
    std::string program = opener_;
    std::string address = url;
    // The opener's start is reported back through a pipe that its exec closes: nothing read
    // means it is running, an errno read means it could not be started (not installed, say).
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        engine::Log::Write("Store page not opened, cannot start " + program);
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        engine::Log::Write("Store page not opened, cannot start " + program);
        return false;
    }
    if (child == 0) {
        // A second fork leaves the opener to init, so the game never has to reap it.
        close(report[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) RunOpener(program.c_str(), address.c_str(), report[1]);
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
    if (!started) engine::Log::Write("Store page not opened, cannot start " + program);
    return started;
}

}  // namespace platform
