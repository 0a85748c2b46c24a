// The M key flips the sound switch, is heard at once, and the choice outlives the launch.

#include "game/audio/SoundToggle.h"

#include <gtest/gtest.h>

#include "game/audio/GameAudioScene.h"

namespace {

using gameaudio_test::GameAudioScene;

class SoundToggleTest : public GameAudioScene {
protected:
    void BuildWithToggle() {
        Build([](engine::Scene& s) {
            auto& o = s.CreateObject("Sounds");
            o.AddComponent<SoundsManager>();
            o.AddComponent<SoundToggle>();
        });
    }
    void PressM() {
        backend.script().KeyPress(backend.framesPolled(), engine::Key::M);
        Frames(1);
    }
};

TEST_F(SoundToggleTest, MFlipsTheSwitchAndStoresTheChoice) {
    BuildWithToggle();
    Frames(1);
    EXPECT_FALSE(engine::Prefs::HasKey("SOUND_ENABLED"));
    PressM();
    EXPECT_FALSE(SoundsManager::audioEnabled);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.f);
    EXPECT_EQ(engine::Prefs::GetInt("SOUND_ENABLED", -1), 0);
    Frames(5);
    EXPECT_FALSE(SoundsManager::audioEnabled);  // a key held down is not a new press
    PressM();
    EXPECT_TRUE(SoundsManager::audioEnabled);
    EXPECT_FLOAT_EQ(device().masterVolume(), 1.f);
    EXPECT_EQ(engine::Prefs::GetInt("SOUND_ENABLED", -1), 1);
}

// A new launch starts with the switch on; the stored choice turns it off before any frame.
TEST_F(SoundToggleTest, TheStoredChoiceIsReadBackOnStart) {
    engine::Prefs::SetInt("SOUND_ENABLED", 0);
    BuildWithToggle();
    EXPECT_FALSE(SoundsManager::audioEnabled);
    Frames(1);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.f);
    PressM();
    scene->Reload();
    Frames(1);
    EXPECT_TRUE(SoundsManager::audioEnabled);
    EXPECT_FLOAT_EQ(device().masterVolume(), 1.f);
}

TEST_F(SoundToggleTest, WithoutAStoredChoiceAReloadKeepsTheSwitchAsItIs) {
    BuildWithToggle();
    SoundsManager::audioEnabled = false;
    scene->Reload();
    Frames(2);
    EXPECT_FALSE(SoundsManager::audioEnabled);
}

}  // namespace
