// The small speaker in a corner of the screens: it shows whether the sound is on, and a click
// on it (its button calls SoundToggle::Toggle) switches it, as the M key does. It steps aside
// while the ball shop is open, whose back button has that corner. It sits on the sign's canvas,
// not on the icon it hides.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"
#include "game/core/Engine.h"

class SpeakerSign : public Component {
public:
    ZINTRA_COMPONENT(SpeakerSign)

    Ref<engine::UIImage> icon;
    engine::Sprite soundOn;
    engine::Sprite soundOff;

    void LateUpdate() override;
    ZINTRA_REFS(icon)
};
