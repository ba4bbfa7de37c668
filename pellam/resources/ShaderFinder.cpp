/*
 * Passes shader lookups on to ResHolder or, for the name of a resource, to ResMgr, and logs what
 * the latter can't deliver in usable form.
 */
#include "pellam/resources/ShaderFinder.h"

#include "engine/render/Material.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/ResHolder.h"
#include "pellam/resources/ResMgr.h"

namespace Pellam::ShaderFinder {

std::shared_ptr<Engine::Shader> FindShader(std::string_view name) { return ResHolder::S()->FindShader(name); }

std::shared_ptr<Engine::Shader> FindShaderByFileName(std::string_view name) {
    // GetAsset never creates a resource, so a name that isn't registered ends in the first error
    // below.
    std::shared_ptr<Engine::Shader> shader = ResMgr::S()->GetAsset<Engine::Shader>(name);
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
    } else if (!shader->IsSupported()) {
        Log::e("Shader Not Support:{0}", name);
    }
    return shader;
}

}  // namespace Pellam::ShaderFinder
