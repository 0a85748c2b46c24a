// What the preference store holds per key: a 32-bit integer or a UTF-8 string. Shared by the
// in-memory store, the file loader and the writer thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefValue = std::variant<int32_t, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

}  // namespace engine
