/*
 * Keeps one sustained shake in the rig: the first start creates it, a later one changes its
 * factors and fades it in again, and a stop without one does nothing.
 */
#include "reserve/game/fx/SustainedShake.h"

#include "engine/animation/CameraShaker.h"
#include "game/world/fx/GameCamMgr.h"

namespace Torvane::Game {

void StartShakeCam(GameCamMgr& rig, float magn, float rough, float fadeInTime) {
    if (rig.m_ShakeInstance) {
        rig.m_ShakeInstance->magnitudeFactor = magn;
        rig.m_ShakeInstance->roughnessFactor = rough;
        rig.m_ShakeInstance->FadeIn(fadeInTime);
    } else if (rig.m_Shaker) {
        rig.m_ShakeInstance = rig.m_Shaker->StartShake(magn, rough, fadeInTime);
        // The shaker must keep the instance after a fade-out, since the next start reuses it.
        rig.m_ShakeInstance->dropWhenStill = false;
    }
}

void StopShakeCam(GameCamMgr& rig, float fadeOutTime) {
    if (rig.m_ShakeInstance) rig.m_ShakeInstance->FadeOut(fadeOutTime);
}

}  // namespace Torvane::Game
