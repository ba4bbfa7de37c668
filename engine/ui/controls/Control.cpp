#include "engine/ui/controls/Control.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Time.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr Color kLockedTint{0.52f, 0.55f, 0.64f, 1};
constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};
constexpr float kDeepestSquash = 12;  // In canvas units, so that a large card moves no further than a button.
// How far a key's face goes down: the height of the lip in its sprite, before the image scales its corners.
constexpr float kKeyTravel = 10;
constexpr std::string_view kPressedSuffix = "_pressed";

constexpr float kStiffness = 900;
constexpr float kDamping = 26;
constexpr float kLongestSpringStep = 1.f / 50;
constexpr float kAtRest = 0.01f;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Optional("interactive", &Control::m_Interactive);
    fields.Optional("squash", &Control::m_Squash);
    fields.Optional("reach", &Control::m_Reach);
    fields.Optional("key", &Control::m_Key);
}

bool Control::AcceptsInput() const { return IsActiveAndEnabled() && m_Interactive && Collect(Object()).interactive; }

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    m_Held = m_Squash > 0 && AcceptsInput();
    if (!m_Held) return;
    m_Depth = 1;
    ShowPressed(true);
    Wake(Hook::Update);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) { m_Held = false; }

void Control::OnUpdate() {
    m_Held &= Input::IsPointerDown();  // No release follows a synthetic press.
    if (m_Held) return;
    if (m_Depth == 0) return Sleep(Hook::Update);  // Until the next press.
    const float seconds = std::min(Time::UnscaledDelta(), kLongestSpringStep);
    m_DepthSpeed -= (kStiffness * m_Depth + kDamping * m_DepthSpeed) * seconds;
    m_Depth += m_DepthSpeed * seconds;
    if (std::abs(m_Depth) < kAtRest && std::abs(m_DepthSpeed * seconds) < kAtRest)
        m_Depth = m_DepthSpeed = m_Travel = 0;
    // On the way back up the lip shows again.
    if (m_Depth < 0.5f) ShowPressed(false);
}

void Control::OnDisable() {
    m_Held = false;
    m_Depth = m_DepthSpeed = m_Travel = 0;
    ShowPressed(false);
}

void Control::ShowPressed(bool pressed) {
    if (!pressed) {
        for (const auto& [cap, rest] : m_Caps) {
            // Someone who changed the sprite meanwhile keeps their choice.
            const Sprite* shown = cap ? cap->GetSprite().get() : nullptr;
            if (shown && shown->GetName() == rest->GetName() + std::string(kPressedSuffix)) cap->SetSprite(rest);
        }
        m_Caps.clear();
        return;
    }
    if (!m_Key) m_Key = GetComponent<Image>();
    if (!m_Key || !m_Caps.empty()) return;
    // The cap, and what lies on it, such as a plate of another colour that shows a state.
    std::vector<Handle<Image>> caps{m_Key};
    for (const SceneObject* child : m_Key->Object().Children()) {
        if (const Handle<Image> image = child->GetComponent<Image>()) caps.push_back(image);
    }
    for (const Handle<Image>& cap : caps) {
        const std::shared_ptr<Sprite> shown = cap->GetSprite();
        auto twin = shown ? Assets::Find<Sprite>(shown->GetName() + std::string(kPressedSuffix)) : nullptr;
        if (!twin && cap == m_Key) return;  // No key: it squashes instead.
        if (!twin) continue;
        m_Caps.emplace_back(cap, shown);
        cap->SetSprite(std::move(twin));
    }
    m_Travel = kKeyTravel * m_Key->GetSliceScale();
}

void Control::Modify(Inherited& inherited, const Canvas& /*root*/) const {
    if (!m_Interactive && m_Squash > 0) inherited.tint = inherited.tint * kLockedTint;
    if (m_Depth == 0) return;
    inherited.tint = inherited.tint * Lerp(Color::White, kPressedTint, m_Depth);

    const Matrix4& toWorld = Object().GetWorldMatrix();
    const Rect rect = UIRect::Of(Object());
    if (glm::determinant(toWorld) == 0 || rect.height <= 0) return;
    if (m_Travel > 0) {
        const Matrix4 lowered = glm::translate(toWorld, {0, -m_Travel * m_Depth, 0});
        inherited.warp = inherited.warp.value_or(Matrix4(1)) * lowered * glm::inverse(toWorld);
        return;
    }
    const float squash = m_Depth * std::min(m_Squash, kDeepestSquash / rect.height);
    const Vector3 foot(rect.GetCenter().x, rect.y + rect.height / 4, 0);
    const Matrix4 squashed = glm::scale(glm::translate(toWorld, foot), {1 + squash / 4, 1 - squash, 1});
    inherited.warp = inherited.warp.value_or(Matrix4(1)) * glm::translate(squashed, -foot) * glm::inverse(toWorld);
}

}  // namespace Engine
