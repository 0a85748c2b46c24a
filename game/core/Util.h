// Static helpers shared across the game's subsystems: the time texts, which turn a number of
// seconds into display text, and the one-call message box. They keep no state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Util {
public:
    // Seconds in one of the fixed clock-like layouts named by `format` ("00.0", "#0:00",
    // "0:00.000", "custom", ...). Parts are cut, never rounded up. An absent or unknown layout
    // name (the names are case-sensitive) gives "error"; so does a time that cannot be shown:
    // infinity, NaN, or one whose whole seconds do not fit a 32-bit integer (beyond about
    // ±68 years).
    static std::string FloatToTime(float toConvert, std::optional<std::string_view> format);
    // A null name counts as absent.
    static std::string FloatToTime(float toConvert, const char* format);

    // A compact duration without leading zeros: "m:s" under an hour either way, "h:m:s"
    // beyond. Infinity, NaN and times beyond 32-bit whole seconds give "error", as above.
    static std::string getDurationString(float seconds);

    // A system message box with one "OK" button, shown over the game until answered.
    static void ShowPopUp(const std::string& title, const std::string& dialogmessage);
};
