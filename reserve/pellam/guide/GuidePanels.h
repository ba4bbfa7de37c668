#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Material;
class RawImage;
}  // namespace Engine

namespace Pellam {

// Darkens the screen below a highlighted object. Its argument is a Run<int>, which hears the panel's sorting order
// when it opens and whenever that changes.
class HighlightMaskPanel final : public AbstractPanel {
protected:
    void OnPanelOpen(const Args& args) override;
    void OnSortingLayerUpdate() override { m_OnSortingLayerUpdateListener(sortingOrder()); }

private:
    Run<int> m_OnSortingLayerUpdateListener;
};

// Keeps an object at an offset from a target, bobbing, wherever the target goes.
class BobbingMarker {
public:
    // Makes the next Follow place it even if the target hasn't moved.
    void Forget() { m_OldPos.reset(); }
    // Its local x stays within `reach` of 0.
    void Follow(Handle<SceneObject> marker, Handle<SceneObject> target, Vector3 offset, Vector3 bob,
                float reach = std::numeric_limits<float>::max());

private:
    std::optional<Vector2> m_OldPos;
};

// A hand that points at an object. Arguments: the object and an offset. Without any it points below the middle of
// the screen, and a tap sends OnWorldHandBeClick.
class GuideHandPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<GuideHandPanel>& fields);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnUpdate() override { Place(); }

private:
    void Place() { m_Marker.Follow(m_HandImage, m_Target, m_OffsetPos, m_MoveToPos); }
    void OnClick();

    Handle<SceneObject> m_HandImage;
    Handle<Engine::Button> m_Button;
    Vector3 m_OffsetPos{};
    Vector3 m_MoveToPos{0, 15, 0};
    Handle<SceneObject> m_Target;
    BobbingMarker m_Marker;
};

// Cuts a hole around a target into a dark raw image, through its own copy of a material such as VeilWithHoleMaterial.
// Inside a scroll area the hole is clipped to that.
class GuideHighlightMask final : public Engine::Component {
public:
    enum class Shape { NONE, Square, Circle, CircleSquare };

    static void Describe(Engine::Fields<GuideHighlightMask>& fields);

    Shape shape() const { return m_Shape; }
    void SetShape(Shape shape) { m_Shape = shape; }
    Handle<SceneObject> target() const { return m_Target; }
    void SetTarget(Handle<SceneObject> target) { m_Target = target; }
    // The corners of a CircleSquare, as a share of its smaller half.
    float radiumRadio() const { return m_RadiumRadio; }
    void SetRadiumRadio(float share) { m_RadiumRadio = share; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Shape m_Shape = Shape::Square;
    Handle<SceneObject> m_Target;
    std::shared_ptr<Engine::Material> m_Material;
    Handle<Engine::RawImage> m_RawImage;
    float m_RadiumRadio = 1;
};

constexpr auto EnumNames(GuideHighlightMask::Shape) {
    using enum GuideHighlightMask::Shape;
    return std::to_array<Engine::EnumName<GuideHighlightMask::Shape>>(
        {{"NONE", NONE}, {"Square", Square}, {"Circle", Circle}, {"CircleSquare", CircleSquare}});
}

}  // namespace Pellam
