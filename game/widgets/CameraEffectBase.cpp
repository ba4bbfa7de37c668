/*
 * Builds an effect's material on first demand and gives callers the same one until the shader
 * field changes, so what they set on it lasts between calls.
 */
#include "game/widgets/CameraEffectBase.h"

#include "engine/render/Material.h"

namespace Torvane::Game {

void CameraEffectBase::Describe(Engine::Fields<CameraEffectBase>& fields) {
    fields.Optional("shader", &CameraEffectBase::shader);
}

std::shared_ptr<Engine::Material> CameraEffectBase::Material() {
    if (!shader || !shader->IsSupported()) return nullptr;
    if (!material || material->GetShader() != shader) material = std::make_shared<Engine::Material>(shader);
    return material;
}

}  // namespace Torvane::Game
