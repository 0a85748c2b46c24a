// A thin strip at the foot of every screen, shown while the player's progress is not being
// saved: another game owns the save, the file is read-only, a commit failed. It asks the store
// every frame, so a failure in the middle of a game shows at once. It never takes a click.
#pragma once

#include <string>

#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class SaveNotice : public Component {
public:
    ZINTRA_COMPONENT(SaveNotice)

    Ref<SceneObject> strip;  // shown only while there is something to say
    Ref<engine::UIText> text;

    // What the strip says for a reason the store gave.
    static std::string Message(const std::string& reason);

    void LateUpdate() override;
    ZINTRA_REFS(strip, text)

private:
    std::string shown_;  // the reason on the strip now; empty while hidden
};
