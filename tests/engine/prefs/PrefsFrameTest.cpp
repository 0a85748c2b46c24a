// A frame's writes reach the file at the frame's end, all in one transaction.
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

TEST_F(PrefsTest, WritesWaitForTheFrameEnd) {
    Prefs::Open(folder_.path());
    Prefs::SetInt("a", 1);
    Prefs::Flush();
    Prefs::SetInt("a", 2);
    EXPECT_EQ(Prefs::GetInt("a"), 2);  // memory changes at once
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    DirectDb db(folder_.db());
    EXPECT_EQ(db.Value("a"), "1");
    Prefs::EndFrame();
    Prefs::Flush();
    EXPECT_EQ(db.Value("a"), "2");
}

// Another connection reads the file while frames are written: it must never see one of a
// frame's writes without the others.
TEST_F(PrefsTest, AReaderNeverSeesHalfAFrame) {
    Prefs::Open(folder_.path());
    std::atomic<bool> done{false}, sawLast{false};
    std::set<std::pair<std::string, std::string>> seen;
    std::thread reader([&] {
        DirectDb db(folder_.db());
        const std::string sql =
            "SELECT coalesce((SELECT value FROM prefs WHERE key = 'first'), '') || ',' || "
            "coalesce((SELECT value FROM prefs WHERE key = 'last'), '')";
        while (!done.load()) {
            const std::string row = db.Text(sql).value_or(",");
            seen.emplace(row.substr(0, row.find(',')), row.substr(row.find(',') + 1));
            if (row == "300,300") sawLast = true;
        }
    });
    for (int i = 1; i <= 300; ++i) {
        Prefs::SetInt("first", i);
        for (int k = 0; k < 20; ++k) Prefs::SetInt("filler" + std::to_string(k), i);
        Prefs::SetString("last", std::to_string(i));
        Prefs::EndFrame();
        if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Prefs::Flush();
    // A loaded machine may keep the reader from its next look for a while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!sawLast && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    reader.join();

    int states = 0;
    for (const auto& [first, last] : seen) {
        if (first.empty() && last.empty()) continue;  // before the first commit
        ++states;
        EXPECT_EQ(first, last) << "a reader saw a torn frame";
    }
    EXPECT_GT(states, 1);  // the reader did watch the commits go by
    EXPECT_TRUE(seen.count({"300", "300"}));
}

}  // namespace
}  // namespace engine::prefs_test
