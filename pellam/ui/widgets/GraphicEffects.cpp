/*
 * Turns component state into shader values, alpha and vertices. The iris, the mask and the alpha
 * are written again on each update, so a running tween or a changed layout shows without further
 * calls. The mesh effect instead replaces the mesh that it is handed. The components share no
 * state with each other.
 */
#include "pellam/ui/widgets/GraphicEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

constexpr float kIrisOpen = 0.46f;
constexpr float kIrisClosed = -0.1f;
constexpr float kUnitsPerClipUnit = 100;
constexpr float kLeastAlpha = 0.2f;

}  // namespace

void SwitchAnimShaderEffect::Describe(Engine::Fields<SwitchAnimShaderEffect>& fields) {
    fields.Optional("m_Image", &SwitchAnimShaderEffect::m_Image);
    fields.Optional("m_Material", &SwitchAnimShaderEffect::m_Material);
    fields.Optional("m_FadeInDuration", &SwitchAnimShaderEffect::m_FadeInDuration);
    fields.Optional("m_FadeOutDuration", &SwitchAnimShaderEffect::m_FadeOutDuration);
    fields.Optional("m_Radium", &SwitchAnimShaderEffect::m_Radium);
}

void SwitchAnimShaderEffect::OnCreate() {
    if (!m_Image) m_Image = GetComponent<Engine::RawImage>();
    // The copy keeps this radius from reaching other users of the same material.
    if (m_Material) m_Material = std::make_shared<Engine::Material>(*m_Material);
    Apply();
}

void SwitchAnimShaderEffect::Apply() {
    if (m_Material) m_Material->SetFloat("_Radium", m_Radium);
    if (m_Image) m_Image->SetMaterial(m_Material);
}

// The tween changes only the field, and OnUpdate carries it to the material. Setting the start
// value at once keeps the old radius from showing before the tween's first step.
Engine::Tween SwitchAnimShaderEffect::Sweep(float from, float to, float seconds) {
    m_Radium = from;
    return Engine::Tweens::Between(this, from, to, seconds, [this](float radius) { m_Radium = radius; });
}

void SwitchAnimShaderEffect::FadeIn(Run<> callBack) {
    Sweep(kIrisOpen, kIrisClosed, m_FadeInDuration).WhenDone(std::move(callBack));
}

void SwitchAnimShaderEffect::FadeOut(Run<> callBack) {
    // The opening starts slowly: with a duration of 1, half a second gives -0.1 + 0.56 * 0.25 =
    // 0.04.
    Sweep(kIrisClosed, kIrisOpen, m_FadeOutDuration).SetEase(Engine::Ease::InQuad).WhenDone(std::move(callBack));
}

void EffectMask::OnUpdate() {
    const Handle<UIRoot> root = UIMgr::S()->uiRoot();
    const Vector2 onScreen = root->uiCamera()->WorldToScreen(Object().GetPosition());
    const auto origin = root->rootCanvas()->ScreenToLocal(root->rootCanvas()->Object(), onScreen);
    // Without a point on the canvas, the materials keep the bounds they were last given.
    if (!origin) return;

    const Engine::Rect rect = Engine::UIRect::Of(Object());
    // An origin of (200, -50) with corners (-100, -50) and (100, 50) gives (1, -1) to (3, 0).
    const Vector2 min = (*origin + rect.GetMin()) / kUnitsPerClipUnit;
    const Vector2 max = (*origin + rect.GetMax()) / kUnitsPerClipUnit;
    for (const auto& system : Object().GetComponentsInChildren<Engine::ParticleSystem>()) {
        Engine::Material& material = *system->GetOwnMaterial();
        material.SetFloat("_MinX", min.x);
        material.SetFloat("_MinY", min.y);
        material.SetFloat("_MaxX", max.x);
        material.SetFloat("_MaxY", max.y);
    }
}

void AlphaGradient::Describe(Engine::Fields<AlphaGradient>& fields) {
    fields.Optional("m_Target", &AlphaGradient::m_Target);
    fields.Optional("m_MaxStep", &AlphaGradient::m_MaxStep);
}

void AlphaGradient::OnCreate() {
    if (!m_Target) m_Target = GetComponent<Engine::Graphic>();
}

void AlphaGradient::OnUpdate() {
    if (!m_Target || !Object().Parent()) return;
    const int count = Object().Parent()->GetChildCount();
    // With the default m_MaxStep, four siblings take the step 0.2 and run from 0.2 to 0.8. Ten
    // take 0.1 and run from 0.2, where the first is held, to 0.9. The object is itself a child, so
    // the count is at least 1.
    const float step = std::min(m_MaxStep, 1.f / static_cast<float>(count));
    m_Target->SetAlpha(std::clamp(1 - step * static_cast<float>(count - Object().GetSiblingIndex()), kLeastAlpha, 1.f));
}

void UIMeshModify::Describe(Engine::Fields<UIMeshModify>& fields) {
    fields.Optional("m_BindPos", &UIMeshModify::m_BindPos);
}

void UIMeshModify::ModifyMesh(Engine::UIMesh& vh) {
    // Where a quad's corners stand in its list of triangles.
    constexpr std::array<std::size_t, 4> kCorners{0, 1, 2, 4};
    // A quad listed as 0, 1, 2, 2, 3, 0 has its fourth corner at place 4. With too few points or
    // indices the mesh stays as it is.
    if (m_BindPos.size() < kCorners.size() || vh.indices.size() <= kCorners.back()) return;

    // Built aside because the old vertices are still read for their texture coordinates.
    Engine::UIMesh pinned;
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        pinned.vertices.push_back({m_BindPos[i], vh.vertices[vh.indices[kCorners[i]]].uv});
    pinned.AddTriangle(0, 1, 2);
    pinned.AddTriangle(0, 2, 3);
    vh = std::move(pinned);
}

}  // namespace Pellam
