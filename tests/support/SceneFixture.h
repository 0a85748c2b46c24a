// A fixture that builds a small scene with a builder lambda and steps it through the real
// frame loop on a backend of the test's choice: a fresh clock, input, seed and in-memory
// preference store for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/TestBackend.h"

namespace testing_support {

template <class BackendType>
class SceneFixtureOn : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Prefs::Close();
        engine::Random::Seed(1234);
        engine::Input::Publish(engine::InputState{});
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        engine::Prefs::Close();
        engine::Time::Reset();
    }

    engine::Scene& Build(engine::Scene::Builder builder) {
        loop.reset();
        scene.reset();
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
    // Steps until `seconds` of scaled game time have passed (at least one frame).
    void Seconds(double seconds) {
        double end = engine::Time::time + seconds - 1e-9;
        do loop->RunFrame();
        while (engine::Time::time < end);
    }

    BackendType backend;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::FrameLoop> loop;
};

// On the test backend: input set by the test, no drawing, sounds only counted.
using SceneFixture = SceneFixtureOn<TestBackend>;
// On the headless backend: scripted input, exact sound timing, optional offscreen drawing.
using HeadlessSceneFixture = SceneFixtureOn<engine::HeadlessBackend>;

}  // namespace testing_support
