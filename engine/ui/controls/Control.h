#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Modifiers.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Image;
class Sprite;

// Something the player operates. While pressed it squashes and darkens, and while locked it is dimmed; both change
// only its picture, so they never fight a tween of its object. A control whose key cap (`key`, by default the Image
// on its own object) shows a sprite with a twin named "<sprite>_pressed" is a key: a press shows the twin, which has
// no lip, and moves the whole picture down by the lip's height, so the face comes down onto where its lip was; images
// right on the cap change to their twins with it. Other controls squash.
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
    // It sleeps at rest, so a subclass with its own update doesn't call this one.
    void OnUpdate() override;
    void OnDisable() override;
    // Puts the key cap's pressed twin in place, or its own sprite back.
    void ShowPressed(bool pressed);

private:
    bool m_Interactive = true;
    float m_Reach = 0;
    float m_Squash;  // The share of its height that a press takes away; 0 for no feedback.
    Handle<Image> m_Key;

    bool m_Held = false;
    float m_Depth = 0;  // 0 at rest and 1 when pressed; it springs past both.
    float m_DepthSpeed = 0;
    std::vector<std::pair<Handle<Image>, std::shared_ptr<Sprite>>> m_Caps;  // Those showing their twins, as they were.
    float m_Travel = 0;  // How far a key goes down, from its press until it rests again; 0 for other controls.
};

}  // namespace Engine
