// A pointer above a banner strip: the game sees it in the smaller area above the strip, and a
// pointer that stays where it is stays there for the game too, frame after frame (the backend
// only reports a position when the mouse moves).
#include <gtest/gtest.h>

#include "engine/loop/InsetPainter.h"
#include "engine/ui/Overlay.h"
#include "support/SceneFixture.h"

namespace {

class Strip : public engine::Overlay {
public:
    int layer() const override { return 0; }
    bool modal() const override { return false; }
    int reservedBottom() const override { return 96; }
    void Tick(const engine::InputState&, float) override {}
    void Draw(engine::Painter&) override {}
};

class BannerStripPointerTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        engine::Overlays::Remove(strip);
        testing_support::SceneFixture::TearDown();
    }
    Strip strip;
};

TEST_F(BannerStripPointerTest, AStillPointerStaysPutAboveTheStrip) {
    Build([](engine::Scene&) {});
    engine::Overlays::Add(strip);
    int poll = 0;
    // Pressed at frame 0 and held still; moved once at frame 30, then still again.
    backend.script = [&poll](engine::InputState& s) {
        if (poll == 0) s.pointerPosition = {400, 150, 0}, s.pointerDown = s.pointerHeld = true;
        if (poll == 30) s.pointerPosition = {450, 150, 0};
        ++poll;
    };
    auto seen = [](engine::Vector raw) { return engine::InsetPainter::ToGame(raw, 540, 960, 96); };
    Frames(1);
    engine::Vector first = engine::Input::pointerPosition();
    EXPECT_NEAR(first.x, seen({400, 150, 0}).x, 1e-3);
    EXPECT_NEAR(first.y, seen({400, 150, 0}).y, 1e-3);
    Frames(29);
    EXPECT_EQ(engine::Input::pointerPosition(), first);
    Frames(31);
    EXPECT_NEAR(engine::Input::pointerPosition().x, seen({450, 150, 0}).x, 1e-3);
    EXPECT_NEAR(engine::Input::pointerPosition().y, first.y, 1e-3);
}

}  // namespace
