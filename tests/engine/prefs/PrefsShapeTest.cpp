// Every open checks that the file is one of ours, in exactly our shape: a foreign table, stamp
// or write-ahead log is set aside, never used or written over; a save from an earlier version
// is brought into the current shape with its values; values the game cannot use are logged.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStamp = "PRAGMA application_id=1514295883";
constexpr const char* kOurTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, "
    "WITHOUT ROWID";
constexpr const char* kEarlierTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

class PrefsShapeTest : public PrefsAsideTest {
protected:
    // The file's objects, as one text: what a foreign log may have smuggled in shows here.
    std::string Schema() {
        return DirectDb(folder_.db())
            .Text("SELECT group_concat(type || ' ' || name, '; ') FROM sqlite_schema")
            .value_or("");
    }
};

// A good save: high score 121 after 5 games, cleanly closed.
void MakeGoodSave(const std::string& folder) {
    Prefs::Open(folder);
    Prefs::SetInt("HIGHSCORE", 121);
    Prefs::SetInt("NUMBER_OF_GAMES", 5);
    Prefs::Close();
}

// The write-ahead log of another database, copied while that database was still open (as a
// crash would leave it), with commits a store of ours would take as its own pages.
std::string ForeignLog(const std::string& folder, bool stampedAsOurs) {
    const std::string other = folder + "other.db";
    WriteFile(other, "");
    DirectDb db(other);
    db.Run({"PRAGMA journal_mode=WAL", "CREATE TABLE scores (name TEXT, score INTEGER)"});
    if (stampedAsOurs) db.Run({kStamp});
    for (int i = 0; i < 20; ++i) db.Run({"INSERT INTO scores VALUES ('x', 86)"});
    return ReadFile(other + "-wal");
}

TEST_F(PrefsShapeTest, AForeignLogIsSetAsideAndTheStoreKept) {
    for (bool stamped : {false, true}) {
        SCOPED_TRACE(stamped ? "log of a database stamped as ours" : "log of another program");
        TempFolder folder;
        MakeGoodSave(folder.path());
        const std::string log = ForeignLog(folder.path(), stamped);
        ASSERT_GT(log.size(), 4096u);
        WriteFile(folder.db() + "-wal", log);
        {
            Log::Capture capture;
            Prefs::Open(folder.path());
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_TRUE(capture.Contains("write-ahead log")) << capture.lines()[0];
        }
        EXPECT_TRUE(Prefs::IsPersistent());
        EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 121);
        EXPECT_EQ(Prefs::GetInt("NUMBER_OF_GAMES"), 5);
        Prefs::SetInt("NUMBER_OF_GAMES", 6);
        Prefs::Close();
        EXPECT_TRUE(ReadFile(folder.db() + ".corrupt-1700000000-wal") == log)
            << "the foreign log was not kept aside as it was";
        EXPECT_EQ(
            DirectDb(folder.db()).Text("SELECT group_concat(name) FROM sqlite_schema").value_or(""),
            "prefs");
        Prefs::Open(folder.path());
        EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 121);
        EXPECT_EQ(Prefs::GetInt("NUMBER_OF_GAMES"), 6);
        Prefs::Close();
    }
}

struct ShapeCase {
    const char* name;
    std::vector<const char*> statements;
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsBadShapeTest : public PrefsShapeTest, public ::testing::WithParamInterface<ShapeCase> {};

// Each shape would once have been used as it is: read as empty and then written over, or kept
// memory-only forever, or left to pile up rows.
TEST_P(PrefsBadShapeTest, IsSetAsideUntouchedAndAFreshStoreSaves) {
    MakeDb(folder_.db(), GetParam().statements);
    const std::string before = ReadFile(folder_.db());
    {
        Log::Capture log;
        Prefs::Open(folder_.path());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("corrupt")) << log.lines()[0];
    }
    EXPECT_TRUE(ReadFile(aside()) == before) << "the file set aside was changed";
    ASSERT_TRUE(Prefs::IsPersistent());
    EXPECT_FALSE(Prefs::HasKey("HIGHSCORE"));
    Prefs::SetInt("HIGHSCORE", 7);
    Prefs::Close();
    Prefs::Open(folder_.path());
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 7);
    EXPECT_EQ(Schema(), "table prefs");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrefsBadShapeTest,
    ::testing::Values(
        ShapeCase{"TextValues",
                  {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                   "INSERT INTO prefs VALUES ('HIGHSCORE', 500)"}},
        ShapeCase{"IntegerKey",
                  {"CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)",
                   "INSERT INTO prefs VALUES (1, 500)"}},
        ShapeCase{"AView",
                  {"CREATE TABLE t (key TEXT, value)", "INSERT INTO t VALUES ('HIGHSCORE', 500)",
                   "CREATE VIEW prefs AS SELECT key, value FROM t"}},
        ShapeCase{"NoPrimaryKey",
                  {"CREATE TABLE prefs (key TEXT NOT NULL, value NOT NULL)",
                   "INSERT INTO prefs VALUES ('HIGHSCORE', 500)"}},
        ShapeCase{"OurTableUnstamped", {kOurTable}},
        ShapeCase{"OtherProgramsStamp", {"PRAGMA application_id=42", kOurTable}},
        ShapeCase{"StampedEarlierTable", {kStamp, kEarlierTable}},
        ShapeCase{"StampedAndEmpty", {kStamp}},
        ShapeCase{"ExtraTable", {kStamp, kOurTable, "CREATE TABLE more (x)"}},
        ShapeCase{"ExtraIndex", {kStamp, kOurTable, "CREATE INDEX by_value ON prefs (value)"}},
        ShapeCase{"Trigger",
                  {kStamp, kOurTable,
                   "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Today's saves are unstamped with an untyped table; a player upgrading keeps every value,
// including commits still in the write-ahead log of a game that was killed.
TEST_F(PrefsShapeTest, AnEarlierVersionsSaveKeepsItsValuesAndIsStamped) {
    WriteFile(folder_.db(), "");
    {
        DirectDb db(folder_.db());
        int keep = 1;
        sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        db.Run({"PRAGMA journal_mode=WAL", kEarlierTable,
                "INSERT INTO prefs VALUES ('HIGHSCORE', 1019), ('digits', '12'), ('', '')",
                "INSERT INTO prefs VALUES ('NUMBER_OF_GAMES', 502)"});
    }
    ASSERT_TRUE(fs::file_size(folder_.db() + "-wal") > 0) << "the fixture left no log";
    {
        Log::Capture log;
        Prefs::Open(folder_.path());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("earlier version")) << log.lines()[0];
    }
    ASSERT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 1019);
    EXPECT_EQ(Prefs::GetInt("NUMBER_OF_GAMES"), 502);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    EXPECT_TRUE(Prefs::HasKey(""));
    Prefs::Close();
    EXPECT_FALSE(fs::exists(aside()));
    {
        DirectDb db(folder_.db());
        EXPECT_EQ(db.Text("PRAGMA application_id"), "1514295883");
        EXPECT_EQ(db.Text("SELECT group_concat(sql) FROM sqlite_schema"), kOurTable);
        EXPECT_EQ(db.Text("SELECT typeof(value) FROM prefs WHERE key = 'digits'"), "text");
    }
    Log::Capture log;
    Prefs::Open(folder_.path());
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 1019);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// Values of a kind the game never writes read as missing, are named once, and stay on file
// until the game writes the key.
TEST_F(PrefsShapeTest, UnusableValuesAreLoggedOnceAndNotDroppedInSilence) {
    MakeDb(folder_.db(), {kStamp, kOurTable,
                          "INSERT INTO prefs VALUES ('real', 1.5), ('wide', 5000000000), "
                          "('blob', x'00'), ('HIGHSCORE', '500'), ('good', 3)"});
    Log::Capture log;
    Prefs::Open(folder_.path());
    ASSERT_TRUE(Prefs::IsPersistent());
    ASSERT_EQ(log.lines().size(), 1u);
    for (const char* named :
         {"'real' (a real number)", "'wide' (5000000000 is out of range)", "'blob' (binary data)"})
        EXPECT_TRUE(log.Contains(named)) << named << " not in: " << log.lines()[0];
    EXPECT_EQ(Prefs::GetInt("good"), 3);
    EXPECT_FALSE(Prefs::HasKey("real"));
    // Text where the game reads a number: said on the first read only.
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE", -1), -1);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE", -1), -1);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("'HIGHSCORE' holds text where the game reads a number"))
        << log.lines()[1];
    Prefs::SetInt("good", 4);
    Prefs::Close();
    DirectDb db(folder_.db());
    EXPECT_EQ(db.Value("real"), "1.5");
    EXPECT_EQ(db.Value("wide"), "5000000000");
    EXPECT_EQ(db.Value("HIGHSCORE"), "500");
}

}  // namespace
}  // namespace engine::prefs_test
