#pragma once

#include "engine/ui/Modifiers.h"
#include "engine/ui/Pointer.h"

namespace Engine {

// Something the player operates. While pressed it squashes and darkens, and while locked it is dimmed; both change
// only its picture, so they never fight a tween of its object.
class Control : public Modifier, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool IsInteractive() const { return m_Interactive; }
    void SetInteractive(bool interactive) { m_Interactive = interactive; }

    float GetReach() const override { return m_Reach; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Modify(Inherited& inherited, const Canvas& root) const override;

protected:
    explicit Control(float squash) : m_Squash(squash) {}

    // It is enabled and interactive, and nothing above it locks it.
    bool AcceptsInput() const;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool m_Interactive = true;
    float m_Reach = 0;
    float m_Squash;  // The share of its height that a press takes away; 0 for no feedback.

    bool m_Held = false;
    float m_Depth = 0;  // 0 at rest and 1 when pressed; it springs past both.
    float m_DepthSpeed = 0;
};

}  // namespace Engine
