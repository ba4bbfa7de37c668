#pragma once

#include <optional>

#include "engine/ui/UIRect.h"

namespace Engine {

class Canvas;

// What the objects above a graphic impose on it.
struct Inherited {
    Color tint;
    std::optional<Rect> clip;     // On the screen.
    std::optional<Matrix4> warp;  // In the world. It moves only the picture, not the objects or where they take input.
    bool blocksPointer = true;
    bool interactive = true;
};

// A component that changes how everything at and below its object is drawn and touched, while it is enabled.
class Modifier : public Component {
public:
    virtual void Modify(Inherited& inherited, const Canvas& root) const = 0;

    // What applies to the object, from the topmost canvas down.
    static Inherited Collect(const SceneObject& object);
};

// Fades a whole branch, locks its controls, or lets the pointer through it.
class UIGroup final : public Modifier {
public:
    static void Describe(Fields<UIGroup>& fields);

    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool IsInteractive() const { return m_Interactive; }
    void SetInteractive(bool interactive) { m_Interactive = interactive; }
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }

    void Modify(Inherited& inherited, const Canvas& root) const override;

private:
    float m_Alpha = 1;
    bool m_Interactive = true;
    bool m_BlocksPointer = true;
};

// Cuts a branch to its object's rectangle, as it stands upright on the screen. A canvas with an order of its own
// escapes the masks above it.
class ClipMask : public Modifier {
public:
    void Modify(Inherited& inherited, const Canvas& root) const override;
};

}  // namespace Engine
