#include "game/audio/SpeakerSign.h"

#include "game/audio/SoundsManager.h"

// After the updates, so a switch by key or click shows in the same frame.
void SpeakerSign::LateUpdate() {
    if (auto* image = icon.get()) image->sprite = SoundsManager::audioEnabled ? soundOn : soundOff;
}
