// Splits an input script into lines as it is read, within the limits a script may have: a
// file of endless zeros or random bytes ends in a clear error instead of filling memory.
// Lines may end in LF, CRLF or a lone CR, and a UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>

namespace engine {

struct ScriptLimits {
    size_t maxBytes = size_t{64} << 20;  // the whole script
    size_t maxLine = 4096;               // one line, without its line end
};

// Calls `line` with each line and its number (from 1) until it returns false, the input ends
// or a limit is passed. False with `error` set ("line N: ...") on a limit or a read error; a
// false from `line` is passed on as it is, with its own error.
bool ReadScriptLines(std::istream& in, const ScriptLimits& limits,
                     const std::function<bool(const std::string&, int)>& line, std::string& error);

}  // namespace engine
