// The score table: rows that come back after a reopen, 0 included, the best first; replays kept
// only by the best rows; a damaged file set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/scores/ScoreTable.h"
#include "support/TempPath.h"

namespace {

using engine::ScoreTable;

class ScoreTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::vector<int64_t> Scores(const ScoreTable& t, size_t n) {
        std::vector<int64_t> s;
        for (const auto& r : t.Top(n)) s.push_back(r.score);
        return s;
    }
    std::string folder = testing_support::TempPath("scores/");
};

TEST_F(ScoreTableTest, EveryScoreComesBackAfterAReopenBestFirst) {
    {
        ScoreTable table(folder);
        EXPECT_TRUE(table.persistent());
        for (int64_t s : {40, 0, 75, 40}) table.Add(s, "ana", 1700000000 + s, "", 10);
    }
    ScoreTable again(folder);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(Scores(again, 10), (std::vector<int64_t>{75, 40, 40, 0}));
    auto top = again.Top(10);
    EXPECT_LT(top[1].id, top[2].id);  // equal scores: the earlier game first
    EXPECT_EQ(top[3].player, "ana");
    EXPECT_EQ(top[3].utcSeconds, 1700000000);
    EXPECT_EQ(again.Rank(top[3].id), 4u);
    EXPECT_EQ(again.Add(5, "bo", 1, "", 10), 5);  // ids go on from the file's
}

TEST_F(ScoreTableTest, OnlyTheBestRowsKeepTheirReplays) {
    {
        ScoreTable table(folder);
        for (int64_t s : {10, 30, 20}) table.Add(s, "p", 0, "replay of " + std::to_string(s), 2);
        // 10 was pushed out by 20: its replay went, in memory and in the file.
        EXPECT_EQ(table.Find(1)->replay, "");
    }
    ScoreTable again(folder);
    EXPECT_EQ(again.Find(1)->replay, "");
    EXPECT_EQ(again.Find(2)->replay, "replay of 30");
    EXPECT_EQ(again.Find(3)->replay, "replay of 20");
}

TEST_F(ScoreTableTest, ADamagedFileIsSetAsideAndTheTableStartsEmpty) {
    {
        std::ofstream junk(folder + "scores.db", std::ios::binary);
        junk << std::string(4096, 'x');
    }
    engine::Log::Capture log;
    ScoreTable table(folder);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_TRUE(table.persistent());
    EXPECT_TRUE(log.Contains("set aside"));
    bool aside = false;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        aside = aside || f.path().filename().string().starts_with("scores.db.corrupt-");
    EXPECT_TRUE(aside);
}

TEST_F(ScoreTableTest, WithoutAFolderItLivesInMemory) {
    ScoreTable table("");
    table.Add(3, "p", 0, "", 10);
    EXPECT_FALSE(table.persistent());
    EXPECT_EQ(Scores(table, 10), std::vector<int64_t>{3});
}

}  // namespace
