#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class RawImage;
}

namespace Pellam {

// Closes and opens an iris, by driving "_Radium" of its own copy of a material such as IrisMaterial.
class SwitchAnimShaderEffect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SwitchAnimShaderEffect>& fields);

    // FadeIn covers the screen and FadeOut uncovers it.
    void FadeIn(Run<> callBack = {});
    void FadeOut(Run<> callBack = {});

protected:
    void OnCreate() override;
    void OnUpdate() override { Apply(); }

private:
    void Apply();
    Engine::Tween Sweep(float from, float to, float seconds);

    Handle<Engine::RawImage> m_Image;
    std::shared_ptr<Engine::Material> m_Material;
    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;
    float m_Radium = 0.5f;
};

// Tells the particle systems at and below its object where its rectangle lies on the root canvas, in hundreds of
// units. With a material such as CanvasClipMaterial they stay inside it.
class EffectMask final : public Engine::Component {
protected:
    void OnUpdate() override;
};

// Fades a graphic by its place among its siblings: the later, the more opaque.
class AlphaGradient final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AlphaGradient>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Engine::Graphic> m_Target;
    float m_MaxStep = 0.2f;
};

// Pins the four corners of a simple graphic's picture to points in its own space, from the bottom left clockwise.
class UIMeshModify final : public Engine::MeshEffect {
public:
    static void Describe(Engine::Fields<UIMeshModify>& fields);

    void ModifyMesh(Engine::UIMesh& vh) override;

private:
    std::vector<Vector3> m_BindPos;
};

}  // namespace Pellam
