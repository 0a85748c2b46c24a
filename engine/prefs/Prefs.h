// The preference store: 32-bit integers and strings by key, kept in one SQLite file in the
// player's data folder. Reads come from memory; the writes of a frame are committed together
// at the end of that frame by a writer thread, so no frame waits for the disk.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsValue.h"

namespace engine {

class Prefs {
public:
    // The per-user data folder: $ZINTRA_DATA_DIR when set, else
    // $XDG_DATA_HOME/Zintra/ZintraBricks/ (default ~/.local/share/...). Always ends in '/'.
    static std::string DefaultDataFolder();

    // Opens (or creates) the store in the folder, loading every value into memory. Only one
    // process at a time owns a folder's store: a second one reads the values and saves nothing.
    // A corrupt, foreign or unreadable file is moved aside with one log line and the store
    // starts empty; a folder that cannot be written leaves the store working in memory (logged
    // once). Reopening closes the previous store first. Without Open the store lives in memory
    // only.
    static void Open(const std::string& folder);
    // Commits what is pending, stops the writer and returns to an empty in-memory store.
    static void Close();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // Every value held now, sorted by key: a recorded game starts with the save it began from.
    static std::vector<std::pair<std::string, PrefValue>> Entries();

    // Puts a scratch store in memory in the place of the player's, holding `values`: reads and
    // writes go to it, and nothing reaches the player's store or its file until EndScratch puts
    // the player's back as it was (a replayed game plays on one).
    static void BeginScratch(const std::vector<std::pair<std::string, PrefValue>>& values);
    static void EndScratch();
    static bool InScratch();

    // End of frame: hands this frame's writes to the writer thread as one transaction.
    static void EndFrame();
    // Blocks until everything handed over so far is committed (tests, quitting).
    static void Flush();

    // True while writes reach a file; false when the store lives in memory only.
    static bool IsPersistent();
    // Path of the open store file, empty when in memory.
    static std::string FilePath();
    // Why the player's progress is not reaching the file, in a few words for the screen
    // ("another game has this save open", a failed commit's error); empty while it is, and
    // for a store that was never opened.
    static std::string NotSavingReason();
};

}  // namespace engine
