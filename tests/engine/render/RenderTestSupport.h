// Shared set-up for the drawing tests: a fresh clock, input and seed, a scene built by a
// lambda, and frames driven by hand in the frame loop's order with a recording painter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FakePainter.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace render_test {

// Pixel box around a set of vertices.
struct PixelBox {
    float minX, minY, maxX, maxY;
};

inline PixelBox BoxOf(const std::vector<engine::PaintVertex>& vs, size_t first = 0,
                      size_t count = 6) {
    PixelBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = first; i < first + count && i < vs.size(); ++i) {
        b.minX = std::min(b.minX, vs[i].x);
        b.minY = std::min(b.minY, vs[i].y);
        b.maxX = std::max(b.maxX, vs[i].x);
        b.maxY = std::max(b.maxY, vs[i].y);
    }
    return b;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(99);
        engine::Input::Publish(engine::InputState{});
    }
    void TearDown() override {
        scene.reset();
        engine::Time::Reset();
    }

    // Builds and loads a scene; `withCamera` adds a camera at the origin (size 5) first.
    engine::Scene& Build(engine::Scene::Builder builder, bool withCamera = true) {
        scene = std::make_unique<engine::Scene>([=](engine::Scene& s) {
            if (withCamera) s.CreateObject("Camera").AddComponent<engine::Camera>();
            builder(s);
        });
        scene->Load();
        return *scene;
    }

    // One frame of `seconds` real time, drawn into `painter` after it is cleared.
    void Frame(double seconds = 1.0 / 60) {
        engine::Time::Advance(seconds);
        scene->RunFirstFramesAndUpdates();
        scene->RunLateUpdates();
        painter.Reset();
        scene->render().Draw(painter);
        scene->EndFrame();
    }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }

    std::unique_ptr<engine::Scene> scene;
    FakePainter painter;
};

}  // namespace render_test
