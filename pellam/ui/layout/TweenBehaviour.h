#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "pellam/Common.h"

namespace Pellam {

// Base of an animation that a template sets up, and that may play by itself at the start.
class TweenBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Fields<TweenBehaviour>& fields);

    virtual void StartAnim(float /*delayTime*/ = 0) {}
    virtual void StopAnim() {}

protected:
    void OnStart() override;

    bool m_IsLoop = false;

private:
    bool m_AutoPlayOnStart = false;
    bool m_DebugFlag = false;  // Plays it once at the start, to try the settings out.
};

// Moves its object from one place to another.
class PositionTweenBehaviour final : public TweenBehaviour {
public:
    static void Describe(Engine::Fields<PositionTweenBehaviour>& fields);

    Vector3 startPos() const { return m_StartPos; }
    void SetStartPos(Vector3 position) { m_StartPos = position; }
    Vector3 endPos() const { return m_EndPosition; }
    void SetEndPos(Vector3 position) { m_EndPosition = position; }

    // Without a delay it takes the template's.
    void StartAnim(float delayTime = 0) override;
    void StopAnim() override { m_Tweener.Kill(); }

protected:
    void OnCreate() override { Init(); }

private:
    void Init();

    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false;  // It starts where the template has it.
    bool m_AdjustStartPosition = true;     // It jumps to the start before it moves.
    Vector3 m_StartPos{};
    Vector3 m_EndPosition{};
    float m_Duration = 0.6f;
    Engine::Ease m_EaseMode = Engine::Ease::OutElastic;
    float m_V0 = 0.1f;  // The ease's amplitude and period, for a local move.
    float m_V1 = 0.3f;
    Engine::Tween m_Tweener;
    bool m_HasInit = false;
};

}  // namespace Pellam
