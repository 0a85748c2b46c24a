// Decides that the game is over and warns the player before it happens: the gameOver flag
// every moving part consults, the per-frame warning check and the warning flash.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"

class GameFinishedManager : public Component {
public:
    ZINTRA_COMPONENT(GameFinishedManager)
    static inline Ref<GameFinishedManager> instance;

    // A brick below this world y raises the warning.
    static constexpr float warningHeight = FieldLayout::kWarningLineY;
    static constexpr float flashPhaseSeconds = 1.0f;

    bool gameOver = false;  // set once per scene load
    bool warning = false;
    Colour cameraWarningColor = Colour::Red();
    Colour warningLineColor = Colour::White();
    Ref<engine::SpriteRenderer> warningLine;

    // The single door through which a game ends.
    void CallGameOver();
    Routine ScreenWarningCheck();
    Routine WarningFlash();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    ZINTRA_REFS(warningLine)

private:
    bool AnyBrickBelowWarningLine() const;
};
