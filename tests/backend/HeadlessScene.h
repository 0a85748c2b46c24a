// A small scene stepped through the real frame loop on the headless backend, optionally
// drawing offscreen: a fresh clock, input, seed and in-memory preferences for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace backend_test {

class HeadlessScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Prefs::Close();
        engine::Random::Seed(4321);
        engine::Input::Publish(engine::InputState{});
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        engine::Prefs::Close();
        engine::Time::Reset();
    }

    engine::Scene& Build(engine::Scene::Builder builder) {
        scene = std::make_unique<engine::Scene>(std::move(builder));
        // The loop hands the backend's sound device over; sounds started while loading
        // (playOnEnable) must already reach it.
        loop = std::make_unique<engine::FrameLoop>(backend, *scene);
        scene->Load();
        return *scene;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }

    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::FrameLoop> loop;
};

}  // namespace backend_test
