#pragma once

#include <memory>
#include <optional>

#include "game/Common.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// Puts a UI object over a point of the 3D scene, and then shifts it by `offset` in its parent's space.
void PlaceOverScenePoint(SceneObject& object, Vector3 scenePoint, Vector3 offset = {});

// One step of the tutorial: a dark mask, a tip, a hand, and a copy of the thing to tap. The copy keeps to its source,
// which may still be sliding into place. Whenever there is no copy to tap, a tap anywhere counts.
class TestGuidePanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<TestGuidePanel>& fields);

    // What the player is meant to tap now; null until the panel has opened.
    Handle<SceneObject> GetTapTarget() const;

    // The screen below must stay as the step found it.
    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::PROCESS_AND_BLOCK; }

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnLateUpdate() override { Arrange(); }

    void CopySource();
    void Arrange();
    void PlaceTip(float targetY, float distance);
    std::optional<float> FindClearTip() const;
    bool CanTapCopy() const;
    void OnClick();

    Handle<Engine::Button> m_BtnClose;
    Handle<SceneObject> m_ObjMask;
    Handle<SceneObject> m_ObjHand;
    Handle<SceneObject> m_ObjTips;
    Handle<SceneObject> m_ObjTipsClose;
    Handle<Engine::Text> m_TxtTips;
    Handle<SceneObject> m_TrsTargetRoot;

    std::shared_ptr<const TDTestGuideConfig> m_Config;
    Handle<SceneObject> m_Source;
    Handle<SceneObject> m_Target;
    Handle<Engine::Button> m_TargetButton;
};

// A tutorial step that a template lays out by itself. Its button finishes the step.
class TestGuideItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestGuideItem>& fields);

    TestGuideMgr::Type type() const { return m_Type; }

    void Init() {}
    void OnClickClose();
    void PlaceOver(Vector3 scenePoint, Vector3 offset = {}) { PlaceOverScenePoint(*m_TrsTarget, scenePoint, offset); }

private:
    void OnCreate() override;

    TestGuideMgr::Type m_Type{};
    Handle<SceneObject> m_TrsWord;
    Handle<SceneObject> m_TrsTarget;
    Handle<Engine::Button> m_BtnTarget;
    Handle<Engine::Text> m_TxtTarget;
};

// A veil that fades away when it is tapped.
class TestGuideAlaphPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<TestGuideAlaphPanel>& fields);

    void OnClickClose() { HideSelfWithAnim(); }

private:
    void OnUIInit() override;

    Handle<Engine::Button> m_BtnClose;
};

}  // namespace Torvane::Game
