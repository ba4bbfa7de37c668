/*
 * Keeps UI objects over points of the world by projecting each point through the main camera into
 * the UI camera's space. The setters of a component go through UpdateBinding, which hands the
 * target and offsets to its binding; OnLateUpdate then decides whether the binding recalculates.
 * Nothing is placed until UpdateBinding has led to a binding. Two dirty flags, one in the
 * component and one in the binding, force a placement that would otherwise be skipped.
 */
#include "pellam/ui/world/WorldUI.h"

#include "engine/render/Camera.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

// Viewport coordinates run from 0 to 1 across the screen, so a point at 1.15 is still followed and
// one at 1.25 is not.
constexpr float kViewMin = -0.2f;
constexpr float kViewMax = 1.2f;

}  // namespace

void WorldUIBinding::Bind(BindMode mode, Handle<SceneObject> ui, Vector3 uiOffset, Vector3 worldOffset) {
    m_BindMode = ui ? mode : BindMode::None;
    m_TargetUI = ui;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    // A new UI object may be bound to the same point, which Update would otherwise take for no
    // change.
    SetDirty();
}

void WorldUIBinding::Set(Handle<SceneObject> ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset) {
    m_TargetPosition = position;
    Bind(BindMode::Position, ui, uiOffset, worldOffset);
}

void WorldUIBinding::Set(Handle<SceneObject> ui, Handle<SceneObject> target, Vector3 uiOffset, Vector3 worldOffset) {
    m_TargetObject = target;
    Bind(target ? BindMode::Transform : BindMode::None, ui, uiOffset, worldOffset);
}

void WorldUIBinding::SetWorldOffset(Vector3 offset) {
    m_WorldOffset = offset;
    SetDirty();
}

void WorldUIBinding::SetUiOffset(Vector3 offset) {
    m_UIOffset = offset;
    SetDirty();
}

void WorldUIBinding::Update() {
    const auto camera = Engine::Camera::GetMain();
    if (m_BindMode == BindMode::None || !camera) return;
    ERunner::Run([&] {
        const Vector3 point = m_BindMode == BindMode::Transform ? m_TargetObject->GetPosition() : m_TargetPosition;
        ScenePosition2UIPosition(camera, UIMgr::S()->uiRoot()->uiCamera(), point + m_WorldOffset, m_TargetUI,
                                 m_UIOffset);
    });
}

void WorldUIBinding::ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera,
                                              Vector3 posInScene, Handle<SceneObject> uiTarget, Vector3 offset) {
    // The viewport position is what the two cameras share, so they may differ in place and
    // projection.
    const Vector3 position = uiCamera->ViewportToWorld(sceneCamera->WorldToViewport(posInScene));
    // Only the projected point is compared, so a change of the UI object's parent takes effect
    // here only after SetDirty.
    if (!m_IsDirty && position == m_OldPos) return;
    m_IsDirty = false;
    m_OldPos = position;
    const Vector3 local = uiTarget->Parent() ? uiTarget->Parent()->InverseTransformPoint(position) : position;
    // The projected depth is dropped, so the local z comes from the offset alone.
    uiTarget->SetLocalPosition(Vector3(local.x, local.y, 0) + offset);
}

void WorldUI::Describe(Engine::Fields<WorldUI>& fields) {
    fields.Optional("m_TargetUI", &WorldUI::m_TargetUI);
    fields.Optional("m_WorldOffset", &WorldUI::m_WorldOffset);
    fields.Optional("m_UIOffset", &WorldUI::m_UIOffset);
}

void WorldUI::SetTargetUI(Handle<SceneObject> ui) {
    m_TargetUI = ui;
    UpdateBinding();
}

void WorldUI::SetWorldOffset(Vector3 offset) {
    m_WorldOffset = offset;
    UpdateBinding();
}

void WorldUI::SetUiOffset(Vector3 offset) {
    m_UIOffset = offset;
    UpdateBinding();
}

void WorldUI::UpdateBinding() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

// The component's flag gets past the view test in OnLateUpdate, and the binding's gets past the
// test for an unmoved point; a forced placement needs both.
void WorldUI::SetDirty() {
    m_IsDirty = true;
    if (m_Binding) m_Binding->SetDirty();
}

bool WorldUI::IsWorldPositionInView(Vector3 pos) {
    const auto camera = Engine::Camera::GetMain();
    if (!camera) return false;
    m_ViewPos = camera->WorldToViewport(pos);
    return m_ViewPos.x >= kViewMin && m_ViewPos.x <= kViewMax && m_ViewPos.y >= kViewMin && m_ViewPos.y <= kViewMax;
}

void WorldUI::OnLateUpdate() {
    // IsNeedUpdate comes first so that its view test refreshes zPos() even when the flag alone
    // would do.
    if (!m_Binding || !(IsNeedUpdate() || m_IsDirty)) return;
    m_IsDirty = false;
    m_Binding->Update();
}

void WorldUIBindPos::Describe(Engine::Fields<WorldUIBindPos>& fields) {
    fields.Inherit<WorldUI>();
    fields.Optional("m_FollowPosition", &WorldUIBindPos::m_FollowPosition);
}

void WorldUIBindPos::SetFollowPosition(Vector3 position) {
    m_FollowPosition = position;
    UpdateBinding();
}

void WorldUIBindPos::OnWorldUIBinding() { binding().Set(targetUI(), m_FollowPosition, uiOffset(), worldOffset()); }

void WorldUIBindTransform::Describe(Engine::Fields<WorldUIBindTransform>& fields) {
    fields.Inherit<WorldUI>();
    fields.Optional("m_FollowObject", &WorldUIBindTransform::m_FollowObject);
}

void WorldUIBindTransform::SetFollowTransform(Handle<SceneObject> object) {
    m_FollowObject = object;
    UpdateBinding();
}

void WorldUIBindTransform::OnWorldUIBinding() {
    // Without an object binding() isn't called, so a component that never had one makes no binding
    // and its late update returns at once.
    if (m_FollowObject) binding().Set(targetUI(), m_FollowObject, uiOffset(), worldOffset());
}

}  // namespace Pellam
