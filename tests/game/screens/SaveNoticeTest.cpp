// The strip that tells the player progress is not being saved, in the real game scene: hidden
// while the store saves, shown at once with the store's reason when a commit fails in the
// middle of a game or another game owns the save, and drawn over every screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameSelectMenu.h"
#include "support/FindBelow.h"
#include "support/SceneFixture.h"

namespace {

using testing_support::FindBelow;

class SaveNoticeTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        GameSelectMenu::startGameAfterReload = false;
        char name[] = "/tmp/zintra-notice-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = std::string(name) + "/";
    }
    void TearDown() override {
        SceneFixtureOn::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The strip's text while it is shown; empty while it is hidden.
    std::string Shown() {
        SceneObject* strip = FindBelow(*scene->Find("Notices"), "SaveNotice");
        if (!strip || !strip->activeInHierarchy()) return "";
        return FindBelow(*strip, "Text")->GetComponent<engine::UIText>()->text;
    }

    std::string folder_;
};

// Every insert fails as on a full disk, from this moment on.
void FillTheDisk(const std::string& db) {
    engine::prefs_test::DirectDb(db).Run(
        {"CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN "
         "SELECT RAISE(ROLLBACK, 'database or disk is full'); END"});
}

TEST_F(SaveNoticeTest, ShowsTheReasonWhileProgressIsNotSavedAndOverEveryScreen) {
    engine::Prefs::Open(folder_);
    Build(GameScene::Build);
    Frames(2);
    ASSERT_NE(scene->Find("Notices"), nullptr);
    EXPECT_EQ(Shown(), "");
    int highest = 0;
    for (auto* canvas : scene->FindObjectsOfType<engine::Canvas>())
        if (&canvas->object() != scene->Find("Notices"))
            highest = std::max(highest, canvas->sortingOrder);
    EXPECT_GT(scene->Find("Notices")->GetComponent<engine::Canvas>()->sortingOrder, highest);

    FillTheDisk(folder_ + "prefs.db");
    engine::Prefs::SetInt("anything", 1);
    engine::Prefs::Flush();
    Frames(1);
    EXPECT_EQ(Shown(), "progress is not being saved: database or disk is full");

    // Another game holds the save when this one starts.
    engine::Prefs::Close();
    const std::string other = folder_ + "other/";
    std::filesystem::create_directory(other);
    int lock = open((other + "prefs.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    engine::Prefs::Open(other);
    Frames(1);
    EXPECT_EQ(Shown(), "progress is not being saved: another game has this save open");
    close(lock);

    engine::Prefs::Close();  // in memory by design, as a replay runs: nothing to say
    Frames(1);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
