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

// The child's environment: this process's, with the setup's changes.
inline std::vector<std::string> ChildEnvironment(const RunSetup& setup) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        size_t eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const std::string& key : setup.unset) env.erase(key);
    for (const auto& [key, value] : setup.env) env[key] = value;
    std::vector<std::string> entries;
    for (const auto& [key, value] : env) entries.push_back(key + "=" + value);
    return entries;
}

inline RunResult RunZintra(const std::vector<std::string>& args, const RunSetup& setup = {}) {
    RunResult result;
    // Everything the child needs is made before the fork: between fork and exec a process
    // with other threads may only make plain system calls.
    std::string path = ZintraPath();
    std::vector<char*> argv{path.data()};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> entries = ChildEnvironment(setup);
    std::vector<char*> envp;
    for (std::string& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0) _exit(126);
        alarm(setup.timeoutSeconds);
        execve(path.c_str(), argv.data(), envp.data());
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
