/*
 * Renders a model through its own camera into a texture that a UI image shows. OnCreate allocates
 * the texture, gives it to both and registers with the manager, which takes the camera's object as
 * its child. OnDestroy therefore has to destroy that object itself.
 */
#include "pellam/ui/layout/ModelShow3D.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "pellam/kernel/Defines.h"

// Has to stand above Describe, which reads m_Size: a specialization must be declared before its
// first use.
template <>
struct Engine::FieldTraits<Pellam::Vector2Int> {
    static Pellam::Vector2Int Read(const Node& node) {
        const Vector4 numbers = ReadNumbers(node, 2);
        return {Base::ToInt(numbers.x), Base::ToInt(numbers.y)};
    }
};

namespace Pellam {

void RenderTextureConfig::Describe(Engine::Fields<RenderTextureConfig>& fields) {
    fields.Optional("m_Size", &RenderTextureConfig::m_Size);
    fields.Optional("m_Depth", &RenderTextureConfig::m_Depth);
    fields.Optional("m_Format", &RenderTextureConfig::m_Format);
    fields.Optional("m_FilterMode", &RenderTextureConfig::m_FilterMode);
    fields.Optional("m_WrapMode", &RenderTextureConfig::m_WrapMode);
    fields.Optional("m_ReadWrite", &RenderTextureConfig::m_ReadWrite);
}

std::shared_ptr<Engine::RenderTexture> RenderTextureConfig::Allocate() const {
    const auto texture = std::make_shared<Engine::RenderTexture>(m_Size.x, m_Size.y);
    texture->SetFilter(m_FilterMode);
    texture->SetWrap(m_WrapMode);
    return texture;
}

void ModelShow3D::Describe(Engine::Fields<ModelShow3D>& fields) {
    fields.Required("m_Image", &ModelShow3D::m_Image);
    fields.Required("m_Camera", &ModelShow3D::m_Camera);
    fields.Optional("m_Config", &ModelShow3D::m_Config);
}

Handle<SceneObject> ModelShow3D::cameraRoot() const { return m_Camera->GetObject(); }

void ModelShow3D::OnCreate() {
    m_Camera->SetTarget(m_Config.Allocate());
    m_Image->SetTexture(m_Camera->GetTarget());
    ModelShow3DMgr::S()->AddModelShow(this);
}

void ModelShow3D::OnDestroy() {
    // Both handles are checked, as either object may be gone before this component.
    if (m_Image) m_Image->SetTexture(nullptr);
    if (m_Camera) Engine::Destroy(cameraRoot());
}

void ModelShow3DMgr::AddModelShow(Handle<ModelShow3D> target) {
    const Handle<SceneObject> rig = target->cameraRoot();
    rig->SetParent(GetObject());
    rig->SetLocalPosition(RequestNextPosition());
    rig->SetLocalScale(Vector3(1));
    // Runs after the rig has been attached, so that the camera and the model below it get the
    // layer too.
    Object().SetLayerWithChildren(LayerDefine::LAYER_AVATAR_SHOW);
}

Vector3 ModelShow3DMgr::RequestNextPosition() {
    // Expects the new rig to be a child already: a count of 1 means it is alone, and the row
    // restarts at x = 100. Otherwise the number only grows, so a third rig goes to 300 even if the
    // second is gone.
    m_NextCount = Object().GetChildCount() == 1 ? 1 : m_NextCount + 1;
    return {m_NextCount * m_OffsetX, 0, 0};
}

}  // namespace Pellam
