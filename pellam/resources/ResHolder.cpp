/*
 * Queues shaders on one long-lived loader and files each under the shader's own name, not its
 * resource name, as it arrives; FindShader reads that map.
 */
#include "pellam/resources/ResHolder.h"

#include "engine/render/Material.h"

namespace Pellam {

void ResHolder::LoadAllShader(std::span<const std::string> names) {
    if (names.empty()) return;
    for (const std::string& name : names) m_Loader->Add2Load(name, {this, &ResHolder::OnShaderLoadFinish});
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes& res) {
    if (const auto shader = res.asset<Engine::Shader>(); result && shader) AddShader(shader);
}

void ResHolder::AddShader(const std::shared_ptr<Engine::Shader>& shader) {
    // emplace keeps the first shader of a name; a second one only causes the warning.
    if (!m_ShaderMap.emplace(shader->GetName(), shader).second) Log::w("Already all Shader:{0}", shader->GetName());
}

std::shared_ptr<Engine::Shader> ResHolder::FindShader(std::string_view name) const {
    const auto found = m_ShaderMap.find(name);
    return found == m_ShaderMap.end() ? Engine::Shader::Find(name) : found->second;
}

}  // namespace Pellam
