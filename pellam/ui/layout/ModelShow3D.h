#pragma once

#include "engine/render/Texture.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/geometry/VectorInt.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Pellam {

// Describes a render texture. The renderer picks the pixel format and the depth buffer itself, so those are wishes.
struct RenderTextureConfig {
    enum class Format { Bytes, HalfFloats };

    static void Describe(Engine::Fields<RenderTextureConfig>& fields);

    std::shared_ptr<Engine::RenderTexture> Allocate() const;

    Vector2Int m_Size{256, 256};
    int m_Depth = 24;
    Format m_Format = Format::HalfFloats;
    Engine::TextureFilter m_FilterMode = Engine::TextureFilter::Smooth;
    Engine::TextureWrap m_WrapMode = Engine::TextureWrap::Clamp;
    bool m_ReadWrite = false;
};

// Shows a 3D model in the UI. The model hangs below the camera, which is moved out of the way of the scene and is
// destroyed with this component.
class ModelShow3D final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ModelShow3D>& fields);

    Handle<SceneObject> cameraRoot() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Handle<Engine::RawImage> m_Image;
    Handle<Engine::Camera> m_Camera;
    RenderTextureConfig m_Config;
};

// Lines the cameras of the shown models up far apart, on a layer of their own.
class ModelShow3DMgr final : public TMonoSingleton<ModelShow3DMgr> {
public:
    void AddModelShow(Handle<ModelShow3D> target);
    Vector3 RequestNextPosition();

private:
    int m_OffsetX = 100;
    int m_NextCount = 0;
};

}  // namespace Pellam
