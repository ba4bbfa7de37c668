#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Text;
}

namespace Torvane::Game {

// Grows a rectangle that was laid out for a 9:16 screen by as much as the real screen is taller than that.
class UIContentScaler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIContentScaler>& fields);

    bool scaleSubRoot = true;  // An only child is scaled along.
    bool lockX = false;        // The width stays as it is.

private:
    static constexpr float m_DefaultRatio = 9.f / 16;

    void OnCreate() override;
    void OnUpdate() override;

    int m_LastHeight = 0;
    Vector2 m_OriginSize{0};
};

// Makes lettering that was drawn at one fixed size follow its text's font size, by scaling the object. The engine's
// own fonts are sharp at every size and state no such height, so the template gives it; without one nothing happens.
class BitmapFontScaling final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BitmapFontScaling>& fields);

    int textSize = 0;                 // The font size that the scale was last set for.
    float bitmapFontOriginScale = 0;  // The line height that the lettering was drawn at.
    Handle<Engine::Text> targetText;  // Its own text by default.

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Torvane::Game
