#pragma once

#include "base/Args.h"
#include "base/Delegate.h"
#include "base/Format.h"
#include "engine/Math.h"

namespace Engine {
class SceneObject;
}

// The few names from below that the framework and the game use without their namespace.
namespace Pellam {

using Base::Arg;
using Base::Args;
using Base::Delegate;
using Base::Format;
using Base::Handle;
using Base::Signal;

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

}  // namespace Pellam
