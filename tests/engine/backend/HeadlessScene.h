// The backend tests' scene: stepped on the headless backend, optionally drawing offscreen.
#pragma once

#include "support/SceneFixture.h"

namespace backend_test {

using HeadlessScene = testing_support::HeadlessSceneFixture;

}  // namespace backend_test
