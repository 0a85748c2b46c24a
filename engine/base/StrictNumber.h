// Numbers read from text that a person or a file gave us (the command line, input scripts):
// the whole word must be the number and lie in its range, or it is refused with a sentence
// that names the word and the range. No sign on whole numbers, no spaces, no "inf" or "nan",
// no silent clamping or wrapping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Decimal digits only, from min to max. On failure `why` says what was wrong.
bool ReadWhole(std::string_view word, uint64_t min, uint64_t max, uint64_t& out, std::string& why);
// An optional '-' and decimal digits, from min to max.
bool ReadInteger(std::string_view word, int64_t min, int64_t max, int64_t& out, std::string& why);
// A finite decimal number (an exponent is allowed), from min to max. Read straight into the
// type asked for, so a number written with the shortest round-trip form comes back exactly.
bool ReadDecimal(std::string_view word, double min, double max, double& out, std::string& why);
bool ReadDecimal(std::string_view word, float min, float max, float& out, std::string& why);

// The shortest text that reads back as exactly this value with ReadDecimal.
std::string ExactText(double value);
std::string ExactText(float value);

}  // namespace engine
