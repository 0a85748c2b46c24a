// Runs the built game as a separate process, the way a player's shell would, and returns what
// it printed (stdout and stderr together) and how it ended. For the command-line tests.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    std::string output;
};

struct RunSetup {
    std::string cwd;                         // empty: the test's own
    std::map<std::string, std::string> env;  // set in the child
    std::vector<std::string> unset;          // removed in the child
    unsigned timeoutSeconds = 60;            // a hang ends as SIGALRM
};

inline std::string ZintraPath() {
    return std::string(ZINTRA_BINARY_DIR) + "/zintra";
}

inline RunResult RunZintra(const std::vector<std::string>& args, const RunSetup& setup = {}) {
    int out[2];
    RunResult result;
    if (pipe(out) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0) _exit(126);
        for (const auto& [key, value] : setup.env) setenv(key.c_str(), value.c_str(), 1);
        for (const std::string& key : setup.unset) unsetenv(key.c_str());
        std::string path = ZintraPath();
        std::vector<char*> argv{path.data()};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        alarm(setup.timeoutSeconds);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace testing_support
