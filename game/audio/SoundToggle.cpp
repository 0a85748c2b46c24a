#include "game/audio/SoundToggle.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "game/audio/SoundsManager.h"

// Only a stored choice overrides the switch, which otherwise keeps its value across reloads.
void SoundToggle::OnCreate() {
    if (engine::Prefs::HasKey(kPrefKey))
        SoundsManager::audioEnabled = engine::Prefs::GetInt(kPrefKey, 1) != 0;
}

void SoundToggle::Update() {
    if (engine::Input::GetKeyDown(engine::Key::M)) Toggle();
}

void SoundToggle::Toggle() {
    SoundsManager::audioEnabled = !SoundsManager::audioEnabled;
    engine::Prefs::SetInt(kPrefKey, SoundsManager::audioEnabled ? 1 : 0);
    // Heard at once, whichever of the two updates first this frame.
    engine::Audio::masterVolume(SoundsManager::audioEnabled ? 1.f : 0.f);
}
