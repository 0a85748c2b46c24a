// The game's log: plain text lines. Lines go to stderr and to any capture a test opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    // Thread-safe: platform packages may log from their own threads.
    static void Write(std::string_view line);

    // Collects every line written while it lives; stderr stays quiet meanwhile.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<std::string> lines() const;
        bool Contains(std::string_view text) const;
    };

    // Every line written since the process started (the state dump includes them).
    static std::vector<std::string> History();
    static void SetEcho(bool toStderr);
};

}  // namespace engine
