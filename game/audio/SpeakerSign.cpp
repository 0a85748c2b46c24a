#include "game/audio/SpeakerSign.h"

#include "game/audio/SoundsManager.h"
#include "game/session/ZintraGameManger.h"

// After the updates, so a switch by key or click shows in the same frame.
void SpeakerSign::LateUpdate() {
    auto* image = icon.get();
    if (!image) return;
    image->sprite = SoundsManager::audioEnabled ? soundOn : soundOff;
    // The shop has its back button in this corner.
    auto* manager = ZintraGameManger::instance.get();
    bool shown = !manager || manager->gameState != ZintraGameManger::GameState::shop;
    if (image->object().activeSelf() != shown) image->object().SetActive(shown);
}
