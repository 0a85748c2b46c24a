// One step of a screen element's entry or exit: the base of the visual effects. On its own it
// only holds an element's chain of effects for its delay plus one frame.
#pragma once

#include "engine/ui/UIRect.h"
#include "game/core/Engine.h"

class MenuEffects : public Component {
public:
    ZINTRA_COMPONENT(MenuEffects)

    float secondsToWaitToStart = 0;

    virtual Ref<engine::UIRect> rect() const { return rect_; }
    virtual void rect(Ref<engine::UIRect> value) { rect_ = value; }
    virtual bool isExecuting() const { return isExecuting_; }
    virtual void isExecuting(bool value) { isExecuting_ = value; }
    virtual bool isFinished() const { return isFinished_; }
    virtual void isFinished(bool value) { isFinished_ = value; }

    virtual void Initialize() { rect(getRect()); }
    // The per-frame animation, called while the effect is executing.
    virtual void EffectUpdate() {}
    // Run by the element that starts the effect; it ends when the next effect may start.
    virtual Routine startEffect();
    virtual void reset() {}
    virtual Routine effect();
    virtual Ref<engine::UIRect> getRect() { return GetComponent<engine::UIRect>(); }

    void Update() override;
    void OnDisable() override { isExecuting(false); }
    ZINTRA_REFS(rect_)

private:
    Ref<engine::UIRect> rect_;
    bool isExecuting_ = false;
    bool isFinished_ = false;
};
