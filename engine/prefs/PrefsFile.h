// Opens the store's file at startup: takes the save's lock, creates the folder, checks the
// file, sets it up for the writer and loads every value. Problems are logged here, once, and
// never stop the game.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/detail/PrefsSqlite.h"
#include "engine/prefs/detail/SaveLock.h"

namespace engine {

struct OpenedPrefsFile {
    prefs_sqlite::Db db;  // null when the store must live in memory
    PrefMap values;
    std::string path;
    std::unique_ptr<SaveLock> lock;  // held while the store is open
    std::string notSaving;           // why nothing will be saved, in a few words; empty if saving
};

// `folder` ends in '/' (or is empty for the working directory).
OpenedPrefsFile OpenPrefsFile(const std::string& folder);

}  // namespace engine
