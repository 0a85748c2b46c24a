// The engine types the game uses everywhere.
#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Vector.h"
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

using engine::Colour;
using engine::Component;
using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using engine::Vector;
using engine::Wait;
