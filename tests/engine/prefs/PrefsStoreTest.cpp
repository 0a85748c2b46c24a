// Round trips through the file, defaults and kinds, and what Open/Close do to the store.
#include <climits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

using Value = std::variant<int32_t, std::string>;

// Keys and values chosen to break naive SQL building, text handling or integer widths.
std::vector<std::pair<std::string, Value>> Samples() {
    return {
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"zero", 0},
        {"minus one", -1},
        {"", std::string("empty key")},
        {"empty", std::string()},
        {"unicode ключ ✓", std::string("漢字 ünïcødé 🎮")},
        {"quote'\"key", std::string("'); DROP TABLE prefs; --")},
        {"digits", std::string("12")},  // text that looks like a number stays text
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };
}

void Put(const std::string& key, const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        Prefs::SetInt(key, *i);
    } else {
        Prefs::SetString(key, std::get<std::string>(value));
    }
}

void ExpectStored(const std::string& key, const Value& value) {
    SCOPED_TRACE("key '" + key + "'");
    ASSERT_TRUE(Prefs::HasKey(key));
    if (const auto* i = std::get_if<int32_t>(&value)) {
        EXPECT_EQ(Prefs::GetInt(key, 77), *i);
        EXPECT_EQ(Prefs::GetString(key, "fallback"), "fallback");  // other kind: default
    } else {
        EXPECT_EQ(Prefs::GetString(key, "fallback"), std::get<std::string>(value));
        EXPECT_EQ(Prefs::GetInt(key, 77), 77);
    }
}

TEST_F(PrefsTest, ValuesSurviveCloseAndOpen) {
    Prefs::Open(folder_.path());
    ASSERT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::FilePath(), folder_.db());
    for (const auto& [key, value] : Samples()) Put(key, value);
    Prefs::EndFrame();
    // A key that changes kind, and one rewritten over many frames: the last write wins.
    Prefs::SetInt("kind", 5);
    for (int32_t i = 1; i <= 300; ++i) {
        Prefs::SetInt("count", i);
        Prefs::EndFrame();
    }
    Prefs::SetString("kind", "five");
    Prefs::SetInt("unfinished frame", 9);  // Close commits the frame in progress too
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("count"));  // closed: back to an empty store

    Prefs::Open(folder_.path());
    for (const auto& [key, value] : Samples()) ExpectStored(key, value);
    ExpectStored("kind", std::string("five"));
    ExpectStored("count", 300);
    ExpectStored("unfinished frame", 9);
}

TEST_F(PrefsTest, MissingKeysGiveDefaultsInMemoryAndOnFile) {
    for (bool onFile : {false, true}) {
        SCOPED_TRACE(onFile ? "on file" : "in memory");
        if (onFile) Prefs::Open(folder_.path());
        EXPECT_EQ(Prefs::IsPersistent(), onFile);
        EXPECT_EQ(Prefs::FilePath().empty(), !onFile);
        EXPECT_FALSE(Prefs::HasKey("missing"));
        EXPECT_EQ(Prefs::GetInt("missing", -5), -5);
        EXPECT_EQ(Prefs::GetInt("missing"), 0);
        EXPECT_EQ(Prefs::GetString("missing", "dflt"), "dflt");
        EXPECT_EQ(Prefs::GetString("missing"), "");
        Prefs::SetInt("n", 3);
        Prefs::SetString("s", "text");
        Prefs::Flush();
        ExpectStored("n", 3);
        ExpectStored("s", std::string("text"));
        Prefs::Close();
        EXPECT_FALSE(Prefs::HasKey("n"));
    }
}

TEST_F(PrefsTest, OpenMakesNestedFolderAndReopeningClosesThePreviousStore) {
    const std::string first = folder_.path() + "a/b/c";  // no trailing slash on purpose
    const std::string second = folder_.path() + "other/";
    Prefs::Open(first);
    ASSERT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::FilePath(), first + "/prefs.db");
    Prefs::SetInt("x", 7);  // no EndFrame: the reopen must still commit it

    Prefs::Open(second);
    EXPECT_EQ(Prefs::FilePath(), second + "prefs.db");
    EXPECT_FALSE(Prefs::HasKey("x"));
    EXPECT_EQ(DirectDb(first + "/prefs.db").Value("x"), "7");

    Prefs::Open(first);
    EXPECT_EQ(Prefs::GetInt("x"), 7);
}

// Game code may set the same value every frame; that must not cost a disk commit each time.
TEST_F(PrefsTest, SettingAnUnchangedValueCommitsNothing) {
    Prefs::Open(folder_.path());
    Prefs::SetInt("volume", 4);
    Prefs::SetString("name", "ann");
    Prefs::Flush();
    DirectDb db(folder_.db());
    const auto before = db.Text("PRAGMA data_version");
    for (int i = 0; i < 20; ++i) {
        Prefs::SetInt("volume", 4);
        Prefs::SetString("name", "ann");
        Prefs::EndFrame();
    }
    Prefs::Flush();
    EXPECT_EQ(db.Text("PRAGMA data_version"), before);

    Prefs::SetInt("volume", 5);
    Prefs::Flush();
    EXPECT_NE(db.Text("PRAGMA data_version"), before);
    EXPECT_EQ(db.Value("volume"), "5");
}

}  // namespace
}  // namespace engine::prefs_test
