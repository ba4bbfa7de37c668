/*
 * Makes the component classes for cameras, effects and small animations known to the engine, in a
 * single call.
 */
#include "game/world/fx/Register.h"

#include "game/world/fx/AeroBase.h"
#include "game/world/fx/Anim.h"
#include "game/world/fx/CameraCutPiexlWithOutRole.h"
#include "game/world/fx/EffectControl.h"
#include "game/world/fx/FrameAnim.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/fx/MyMask.h"
#include "game/world/fx/ParticleCtrller.h"
#include "game/world/fx/PosRendererSorter.h"
#include "game/world/fx/RenderCamMgr.h"

namespace Torvane::Game {

void RegisterFx() {
    // FrameAnim is abstract, so its two subclasses are listed in its place. EffectControl.h is
    // needed here for DontDestroyOnLoad; EffectControl itself isn't in the list.
    Engine::RegisterComponents<AeroBase, CameraCutPiexlWithOutRole, DontDestroyOnLoad, GameCamMgr, ImageFrameAnim,
                               MyMask, ParticleCtrller, PosRendererSorter, RenderCamMgr, SeqAnim, SequenceAnim,
                               SpriteRenderFrameAnim>();
}

}  // namespace Torvane::Game
