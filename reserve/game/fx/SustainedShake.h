#pragma once

namespace Torvane::Game {

class GameCamMgr;

// Kept for a scene that shakes its camera for as long as something lasts, which none of the game's scenes does.

// Starts a shake that goes on until it is stopped, or resumes the one that is fading out with these factors.
void StartShakeCam(GameCamMgr& rig, float magn, float rough, float fadeInTime);
// Fades the sustained shake out; it can be resumed until CleanCam.
void StopShakeCam(GameCamMgr& rig, float fadeOutTime);

}  // namespace Torvane::Game
