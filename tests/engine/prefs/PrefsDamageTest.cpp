// A damaged file is set aside and replaced; a folder that cannot be written leaves the store
// in memory. Each is logged once.
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

namespace fs = std::filesystem;

// The same size and seed give the same bytes from run to run, since the standard fixes the
// sequence of mt19937, so a failing case can be repeated.
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A real store whose later pages are then overwritten: the header still reads as a database.
void MakeDamagedStore(const std::string& folder) {
    Prefs::Open(folder);
    // 400 values of 200 bytes come to 80,000 bytes, well over the 32,768 that the size check below
    // asks for.
    for (int i = 0; i < 400; ++i)
        Prefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    Prefs::Close();
    std::string bytes = ReadFile(folder + "prefs.db");
    // The overwrite ends at byte 20,480, so this size keeps it inside the file, and replacing
    // equal lengths leaves the size unchanged.
    ASSERT_GT(bytes.size(), 8u * 4096);
    // The first 4096 bytes stay intact, so the damage shows up only beyond the header.
    bytes.replace(4096, 4 * 4096, Garbage(4 * 4096, 7));
    WriteFile(folder + "prefs.db", bytes);
}

void MakeForeignStore(const std::string& folder) {
    WriteFile(folder + "prefs.db", "");  // DirectDb opens, never creates
    DirectDb db(folder + "prefs.db");
    // A sound database whose prefs table has neither a key nor a value column: its shape is what
    // must be rejected, not its bytes.
    db.Text("CREATE TABLE prefs (name TEXT, score REAL)");
    db.Text("INSERT INTO prefs VALUES ('key0', 1.5)");
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& folder)> damage;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsCorruptTest : public PrefsAsideTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsCorruptTest, FileIsMovedAsideOnceAndTheStoreStartsFresh) {
    GetParam().damage(folder_.path());
    const std::string wal = Garbage(3000, 9);
    // Written after the damage step, because that step may itself open and close a database at
    // this path.
    WriteFile(folder_.db() + "-wal", wal);
    const std::string damaged = ReadFile(folder_.db());
    {
        Log::Capture log;
        Prefs::Open(folder_.path());
        // An ASSERT, because the next line indexes lines()[0].
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("corrupt")) << log.lines()[0];
    }
    // The local variable hides the member function of the same name, so the call needs this->. The
    // fixture's fixed clock makes the name predictable.
    const std::string aside = this->aside();
    // Compared as booleans: a failure would otherwise print kilobytes of binary.
    EXPECT_TRUE(ReadFile(aside) == damaged) << "the damaged file was not kept aside";
    EXPECT_TRUE(ReadFile(aside + "-wal") == wal)
        << "its journal was not kept aside: " << ReadFile(aside + "-wal").size() << " bytes";
    EXPECT_TRUE(Prefs::IsPersistent());
    // Two of the cases did store a key0, so finding none shows that nothing was carried over.
    EXPECT_FALSE(Prefs::HasKey("key0"));

    Prefs::SetInt("after", 12);
    Prefs::Close();
    // A second open without a log line shows that the replacement file is accepted and not set
    // aside again.
    Log::Capture log;
    Prefs::Open(folder_.path());
    EXPECT_EQ(Prefs::GetInt("after"), 12);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsCorruptTest,
    ::testing::Values(
        DamageCase{"Garbage",
                   [](const std::string& f) { WriteFile(f + "prefs.db", Garbage(8192, 1)); }},
        DamageCase{"HeaderThenGarbage",
                   [](const std::string& f) {
                       // The explicit length keeps the terminating zero of the 16-byte SQLite
                       // signature; without it the string would stop after 15 characters.
                       WriteFile(f + "prefs.db",
                                 std::string("SQLite format 3\0", 16) + Garbage(8192, 2));
                   }},
        DamageCase{"DamagedPages", MakeDamagedStore}, DamageCase{"ForeignTable", MakeForeignStore}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs as root, where permission bits do not stop writes: a regular file in the way does.
struct BlockedCase {
    const char* name;
    std::function<std::string(const std::string& folder)> block;  // returns the folder to open
    friend void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsUnwritableTest : public PrefsTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(PrefsUnwritableTest, StoreWorksInMemoryWithOneLogLine) {
    const std::string target = GetParam().block(folder_.path());
    // Capturing from before Open until after Close makes the single expected line cover the 200
    // frames, the flush and the close as well.
    Log::Capture log;
    Prefs::Open(target);
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::FilePath(), "");
    for (int32_t i = 1; i <= 200; ++i) {
        Prefs::SetInt("frame", i);
        Prefs::SetString("name", std::string("n").append(std::to_string(i)));
        Prefs::EndFrame();
    }
    Prefs::Flush();
    EXPECT_EQ(Prefs::GetInt("frame"), 200);
    EXPECT_EQ(Prefs::GetString("name"), "n200");
    Prefs::Close();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("memory only")) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Blocked, PrefsUnwritableTest,
                         ::testing::Values(BlockedCase{"ParentIsAFile",
                                                       [](const std::string& f) {
                                                           WriteFile(f + "file", "x");
                                                           // A path cannot pass through a regular file, so
                                                           // creating the subfolder fails even for root.
                                                           return f + "file/sub/";
                                                       }},
                                           BlockedCase{"FolderIsAFile",
                                                       [](const std::string& f) {
                                                           WriteFile(f + "file", "x");
                                                           return f + "file";
                                                       }},
                                           BlockedCase{"StoreIsAFolder",
                                                       [](const std::string& f) {
                                                           // The folder itself stays writable here; what fails
                                                           // is opening a directory as the database file.
                                                           fs::create_directory(f + "prefs.db");
                                                           return f;
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::prefs_test
