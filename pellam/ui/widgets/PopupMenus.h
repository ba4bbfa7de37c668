#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Pellam {

// Something that a button unfolds ("pop") and folds ("pull"). It always slides, whatever `anim` says.
class FoldingMenu : public Engine::Component {
public:
    enum class eState { kNone, kPull, kPop };

    eState currentState() const { return m_CurrentState; }
    virtual void Pop(bool anim = true) = 0;
    virtual void Pull(bool anim = true) = 0;
    void OnClickSelf() { m_CurrentState == eState::kPop ? Pull() : Pop(); }

protected:
    eState m_CurrentState = eState::kNone;
};

// Slides the children of a root out edge to edge along a direction, the last child first. It starts folded.
class StackedMenu : public FoldingMenu {
public:
    static void Describe(Engine::Fields<StackedMenu>& fields);

    void Pop(bool anim = true) override;
    void Pull(bool anim = true) override;

protected:
    explicit StackedMenu(float gap) : m_Gap(gap) {}

    // `duration` is that of the last slide.
    virtual void OnSlide(float /*duration*/) {}
    void OnCreate() override;

    Handle<SceneObject> m_ContextRoot;
    Handle<Engine::Button> m_ControllerButton;
    int m_ButtonCount = 0;  // How many children are in use.

private:
    void Slide(eState state);

    float m_Gap;
    Vector3 m_Direction{0, 1, 0};
    float m_AnimSpeed = 200;
};

// A menu whose buttons are filled in by code. Each has its caption on a child named "Text".
class PopupMenu final : public StackedMenu {
public:
    static void Describe(Engine::Fields<PopupMenu>& fields);

    PopupMenu() : StackedMenu(kGap) {}

    // These fail when every button is in use.
    bool AddSubButton(const std::string& name, Run<> listener);
    Handle<SceneObject> AddCustomSubButton(Run<> listener);
    void ResetSubButtons() { m_ButtonCount = 0; }
    void SetControllerButtonText(const std::string& text);
    void RotateDirImage(Vector3 angle, float duration);

protected:
    void OnSlide(float duration) override;

private:
    static constexpr float kGap = 5;

    Handle<Engine::Image> m_DirImage;
};

// A menu of all the children that the template gives it.
class CustomPopopMeau final : public StackedMenu {
public:
    CustomPopopMeau() : StackedMenu(kGap) {}

protected:
    void OnCreate() override;

private:
    static constexpr float kGap = 4;
};

// Slides each of its items between two places. It starts unfolded.
class PopupAction final : public FoldingMenu {
public:
    struct PopItem {
        static void Describe(Engine::Fields<PopItem>& fields);

        // These give the time that the slide takes.
        float Pop() const;
        float Pull() const;
        void RotateDirImage(Vector3 angle, float duration) const;

        Vector3 m_StartPos{};  // Unfolded.
        Vector3 m_EndPos{};    // Folded.
        Handle<SceneObject> m_ContextRoot;
        float m_AnimSpeed = 200;
        Handle<Engine::Image> m_DirImage;

    private:
        float SlideTo(Vector3 place, Vector3 arrow) const;
    };

    static void Describe(Engine::Fields<PopupAction>& fields);

    void Pop(bool /*anim*/ = true) override { Enter(eState::kPop); }
    void Pull(bool /*anim*/ = true) override { Enter(eState::kPull); }
    void OnClickControlButton() { OnClickSelf(); }

protected:
    void OnCreate() override;

private:
    void Enter(eState state);

    std::vector<PopItem> m_PopItemArray;
    Handle<Engine::Button> m_ControlButton;
};

}  // namespace Pellam
