// Shared by the preference store tests: a temporary folder per test, and a direct look at the
// store's file through SQLite, independent of the store's own code.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/prefs/Prefs.h"

namespace engine::prefs_test {

class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/zintra-prefs-XXXXXX";
        if (mkdtemp(name) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = std::string(name) + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends in '/'.
    const std::string& path() const { return path_; }
    std::string db() const { return path_ + "prefs.db"; }

private:
    std::string path_;
};

// Every test starts and ends with the store closed, so no writer thread outlives a test.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
    TempFolder folder_;
};

// For tests of files set aside: the clock stands still, so the name they go to is known.
class PrefsAsideTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        Clock::SetSource([] { return int64_t{1700000000}; });
    }
    void TearDown() override {
        Clock::SetSource({});
        PrefsTest::TearDown();
    }
    std::string aside() const { return folder_.db() + ".corrupt-1700000000"; }
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A connection of the test's own to the store's file.
class DirectDb {
public:
    explicit DirectDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~DirectDb() { sqlite3_close_v2(db_); }
    DirectDb(const DirectDb&) = delete;
    DirectDb& operator=(const DirectDb&) = delete;

    // First column of the first row as text; nullopt when there is no row.
    std::optional<std::string> Text(const std::string& sql, const std::string& bind = {}) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return std::nullopt;
        }
        if (!bind.empty()) sqlite3_bind_text(s, 1, bind.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> result;
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            result = text ? std::string(text, sqlite3_column_bytes(s, 0)) : std::string();
        } else if (rc != SQLITE_DONE) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_finalize(s);
        return result;
    }
    // Runs statements that return no rows we need, one after another.
    void Run(const std::vector<const char*>& statements) {
        for (const char* sql : statements) Text(sql);
    }
    std::optional<std::string> Value(const std::string& key) {
        return Text("SELECT value FROM prefs WHERE key = ?1", key);
    }
    sqlite3* get() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// A database file made by hand, as another program or an earlier version of the game left it.
inline void MakeDb(const std::string& path, const std::vector<const char*>& statements) {
    WriteFile(path, "");  // DirectDb opens, never creates
    DirectDb(path).Run(statements);
}

}  // namespace engine::prefs_test
