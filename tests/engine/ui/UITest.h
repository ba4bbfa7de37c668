#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Engine {

// A canvas 750 units wide in front of a camera, on the default screen of 540x960.
class UITest : public Testing::EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 540.f / 750;

    // `children` is a YAML list, in flow style, of the canvas's children.
    void Build(const std::string& children) {
        m_Root = Spawn(
            "{layer: 5, children: [{name: Camera, position: [3, 40, 0], Camera: {orthographic: true, size: 6.67, "
            "layers: [5], backdrop: color, color: '#000000'}}, "
            "{name: Screen, include: Panel, Canvas: {camera: Camera}, children: " +
            children + "}]}");
        Step();
    }

    Handle<SceneObject> Find(std::string_view name) const { return m_Root->FindDescendant(name); }
    template <class T>
    Handle<T> Get(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }
    Vector2 CenterOf(std::string_view name) const { return GetScreenRect(*Find(name))->GetCenter(); }

    // In canvas units, from the screen's bottom left.
    void ExpectRect(std::string_view name, const Rect& expected) const {
        const Rect rect = *GetScreenRect(*Find(name));
        const Vector4 got = Vector4(rect.GetMin(), rect.GetSize()) / kPixelsPerUnit;
        EXPECT_LT(glm::distance(got, Vector4(expected.GetMin(), expected.GetSize())), 0.5f)
            << name << " is at " << got.x << ", " << got.y << " with size " << got.z << ", " << got.w;
    }

    void Press(Vector2 position) {
        Input::QueuePointerPress(position);
        Step();
    }
    void Move(Vector2 position) {
        Input::QueuePointerMove(position);
        Step();
    }
    void Release() {
        Input::QueuePointerRelease();
        Step();
    }
    void Tap(Vector2 position) {
        Press(position);
        Release();
    }
    void Tap(std::string_view name) { Tap(CenterOf(name)); }

    Handle<SceneObject> m_Root;
};

}  // namespace Engine
