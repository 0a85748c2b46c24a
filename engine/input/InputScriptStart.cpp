/*
 * Moves the starting state of a recorded game between the live stores and the script's types: the
 * preference entries in both directions, and the wall clock's start into Clock.
 */
#include "engine/input/InputScriptStart.h"

#include "engine/base/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<ScriptSaveValue> SaveForRecording() {
    std::vector<ScriptSaveValue> save;
    for (const auto& [key, value] : Prefs::Entries()) {
        ScriptSaveValue line{key, std::nullopt, {}};
        if (const int32_t* number = std::get_if<int32_t>(&value))
            line.number = *number;
        else
            line.text = std::get<std::string>(value);
        save.push_back(std::move(line));
    }
    return save;
}

void StartFromSave(const std::vector<ScriptSaveValue>& save) {
    Prefs::Close();
    for (const ScriptSaveValue& value : save) {
        // The presence of `number` picks the type, so an int of 0 is still put back as an int and
        // an empty text as a text.
        if (value.number)
            Prefs::SetInt(value.key, *value.number);
        else
            Prefs::SetString(value.key, value.text);
    }
}

void StartClockAt(std::optional<int64_t> start) {
    if (!start) {
        Clock::SetSource({});
        return;
    }
    // The start is copied into the function, which outlives this call. The cast drops the
    // fraction: 2.9 seconds after 1000 reads 1002.
    Clock::SetSource([at = *start] { return at + static_cast<int64_t>(Time::unscaledTime); });
}

}  // namespace engine
