/*
 * Reads a stream in blocks and hands it on line by line, checking the size limits as it goes. The
 * unfinished line and the CR flag live outside the block loop, so a line or a CRLF pair may
 * straddle two blocks.
 */
#include "engine/input/InputScriptLines.h"

#include <vector>

namespace engine {

bool ReadScriptLines(std::istream& in, const ScriptLimits& limits,
                     const std::function<bool(const std::string&, int)>& line, std::string& error) {
    std::vector<char> chunk(64 * 1024);
    std::string current;
    int number = 1;
    size_t total = 0;
    bool afterCr = false;  // a LF right after a CR ends no second line
    bool pending = false;  // something since the last line end (the last line needs no end)
    auto finish = [&]() {
        if (number == 1 && current.rfind("\xEF\xBB\xBF", 0) == 0) current.erase(0, 3);
        pending = false;
        bool ok = line(current, number++);
        current.clear();
        return ok;
    };
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually falls short and sets the fail state, yet its bytes still count;
        // gcount tells how many there are.
        size_t got = static_cast<size_t>(in.gcount());
        if (got == 0) break;
        total += got;
        if (total > limits.maxBytes) {
            error = "the script is longer than " + std::to_string(limits.maxBytes) + " bytes";
            return false;
        }
        for (size_t i = 0; i < got; ++i) {
            char c = chunk[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                if (!finish()) return false;
                continue;
            }
            pending = true;
            current.push_back(c);
            if (current.size() > limits.maxLine) {
                error = "line " + std::to_string(number) + ": longer than " +
                        std::to_string(limits.maxLine) + " bytes";
                return false;
            }
        }
    }
    if (in.bad()) {
        error = "the script could not be read to its end";
        return false;
    }
    // Text that ends in a line end gives no extra empty line.
    return !pending || finish();
}

}  // namespace engine
