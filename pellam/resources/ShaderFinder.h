#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Shader;
}

namespace Pellam::ShaderFinder {

// Among the shaders that are held for the whole run, and then the engine's own.
std::shared_ptr<Engine::Shader> FindShader(std::string_view name);

// The shader of a resource that is loaded already. One that is missing, or that the device can't run, is logged as an
// error; the latter is still returned.
std::shared_ptr<Engine::Shader> FindShaderByFileName(std::string_view name);

}  // namespace Pellam::ShaderFinder
