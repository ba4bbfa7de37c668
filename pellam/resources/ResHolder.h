#pragma once

#include <map>

#include "pellam/resources/ResLoader.h"

namespace Engine {
class Shader;
}

namespace Pellam {

// Holds resources for the whole run, and finds the shaders among them by name.
class ResHolder final : public TSingleton<ResHolder> {
public:
    void OnSingletonInit() override { m_Loader = ResLoader::Allocate("ResHolder"); }

    const std::shared_ptr<ResLoader>& loader() const { return m_Loader; }
    // Only queues it; the loader is there to load it.
    void AddRes(std::string_view name) { m_Loader->Add2Load(name); }

    void LoadAllShader(std::span<const std::string> names);
    void AddShader(const std::shared_ptr<Engine::Shader>& shader);
    // Falls back on the engine's own look-up.
    std::shared_ptr<Engine::Shader> FindShader(std::string_view name) const;

private:
    void OnShaderLoadFinish(bool result, IRes& res);

    std::shared_ptr<ResLoader> m_Loader;
    std::map<std::string, std::shared_ptr<Engine::Shader>, std::less<>> m_ShaderMap;
};

}  // namespace Pellam
