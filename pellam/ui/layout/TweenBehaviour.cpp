/*
 * Moves an object to an end position, with settings from a template or from setters. OnStart may
 * play the move through the virtual StartAnim, so the base needs no knowledge of the tween.
 * StartAnim stops the previous tween before it makes the next.
 */
#include "pellam/ui/layout/TweenBehaviour.h"

#include "engine/tween/Tweens.h"

namespace Pellam {

void TweenBehaviour::Describe(Engine::Fields<TweenBehaviour>& fields) {
    fields.Optional("m_DebugFlag", &TweenBehaviour::m_DebugFlag);
    fields.Optional("m_AutoPlayOnStart", &TweenBehaviour::m_AutoPlayOnStart);
    fields.Optional("m_IsLoop", &TweenBehaviour::m_IsLoop);
}

void TweenBehaviour::OnStart() {
    // The exchange comes first, so the flag is cleared even when m_AutoPlayOnStart is set too.
    if (std::exchange(m_DebugFlag, false) || m_AutoPlayOnStart) StartAnim();
}

void PositionTweenBehaviour::Describe(Engine::Fields<PositionTweenBehaviour>& fields) {
    fields.Inherit<TweenBehaviour>();
    fields.Optional("m_DelayTime", &PositionTweenBehaviour::m_DelayTime);
    fields.Optional("m_IsLocalPosition", &PositionTweenBehaviour::m_IsLocalPosition);
    fields.Optional("m_AutoSyncStartPosition", &PositionTweenBehaviour::m_AutoSyncStartPosition);
    fields.Optional("m_AdjustStartPosition", &PositionTweenBehaviour::m_AdjustStartPosition);
    fields.Optional("m_StartPos", &PositionTweenBehaviour::m_StartPos);
    fields.Optional("m_EndPosition", &PositionTweenBehaviour::m_EndPosition);
    fields.Optional("m_Duration", &PositionTweenBehaviour::m_Duration);
    fields.Optional("m_EaseMode", &PositionTweenBehaviour::m_EaseMode);
    fields.Optional("m_V0", &PositionTweenBehaviour::m_V0);
    fields.Optional("m_V1", &PositionTweenBehaviour::m_V1);
}

void PositionTweenBehaviour::Init() {
    // The flag is set on the first call, so the start is taken once and a replay doesn't begin
    // where the last move ended. A SetStartPos before that call is overwritten if
    // m_AutoSyncStartPosition is set.
    if (std::exchange(m_HasInit, true) || !m_AutoSyncStartPosition) return;
    m_StartPos = m_IsLocalPosition ? Object().GetLocalPosition() : Object().GetPosition();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    Init();
    StopAnim();
    if (m_IsLocalPosition) {
        // Without this jump the move begins wherever the object is.
        if (m_AdjustStartPosition) Object().SetLocalPosition(m_StartPos);
        m_Tweener = Engine::Tweens::MoveLocal(GetObject(), m_EndPosition, m_Duration).SetEase(m_EaseMode, {m_V0, m_V1});
    } else {
        if (m_AdjustStartPosition) Object().SetPosition(m_StartPos);
        m_Tweener = Engine::Tweens::Move(GetObject(), m_EndPosition, m_Duration).SetEase(m_EaseMode);
    }
    // With a template delay of 0.5, StartAnim(2) waits 2 seconds and StartAnim(0) waits 0.5. A
    // negative template delay counts as 0.
    m_Tweener.SetDelay(delayTime > 0 ? delayTime : std::max(m_DelayTime, 0.f));
}

}  // namespace Pellam
