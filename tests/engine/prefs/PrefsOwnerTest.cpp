// One process owns a save at a time. A second game on the same folder reads the values, says
// at once that it saves nothing, and never writes; the owner's counts stay exact.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace engine::prefs_test {
namespace {

// A byte down a pipe, so parent and child can take turns.
void Signal(int fd) {
    char c = 1;
    if (write(fd, &c, 1) != 1) _exit(5);
}
bool Await(int fd) {
    char c = 0;
    return read(fd, &c, 1) == 1;
}

TEST_F(PrefsTest, ASecondProcessOnTheSameSaveNeverWritesIt) {
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // the game that started first
        close(toParent[0]);
        close(toChild[1]);  // so a parent that stops early ends this wait too
        Prefs::Open(folder_.path());
        if (!Prefs::IsPersistent()) _exit(3);
        Prefs::SetInt("NUMBER_OF_GAMES", 10);
        Prefs::Flush();
        Signal(toParent[1]);
        if (!Await(toChild[0])) _exit(4);
        Prefs::SetInt("NUMBER_OF_GAMES", Prefs::GetInt("NUMBER_OF_GAMES") + 1);
        Prefs::Flush();
        _exit(0);
    }
    close(toParent[1]);
    close(toChild[0]);
    ASSERT_TRUE(Await(toParent[0])) << "the first game never opened its save";
    {
        Log::Capture log;
        Prefs::Open(folder_.path());
        EXPECT_FALSE(Prefs::IsPersistent());
        EXPECT_EQ(Prefs::NotSavingReason(),
                  "another game (process " + std::to_string(child) + ") has this save open");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("plays on without saving")) << log.lines()[0];
    }
    EXPECT_EQ(Prefs::GetInt("NUMBER_OF_GAMES"), 10);  // it plays from the player's values
    for (int i = 0; i < 30; ++i) {
        Prefs::SetInt("NUMBER_OF_GAMES", 100 + i);
        Prefs::EndFrame();
    }
    Prefs::Close();
    EXPECT_EQ(DirectDb(folder_.db()).Value("NUMBER_OF_GAMES"), "10");

    Signal(toChild[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    close(toParent[0]);
    close(toChild[1]);

    // The owner went on counting from its own values; now that it is gone, this process owns
    // the save.
    Prefs::Open(folder_.path());
    EXPECT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::NotSavingReason(), "");
    EXPECT_EQ(Prefs::GetInt("NUMBER_OF_GAMES"), 11);
}

}  // namespace
}  // namespace engine::prefs_test
