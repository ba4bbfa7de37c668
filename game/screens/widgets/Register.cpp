/*
 * Makes the component types of the included headers known to the engine, through one call that
 * lists them as template arguments and keeps no state of its own.
 */
#include "game/screens/widgets/Register.h"

#include "game/screens/widgets/CameraEffectBase.h"
#include "game/screens/widgets/LoopingMotions.h"
#include "game/screens/widgets/PressAndHoldButton.h"
#include "game/screens/widgets/Scalers.h"
#include "game/screens/widgets/ShowFps.h"
#include "game/screens/widgets/UIBaseCtrller.h"

namespace Torvane::Game {

void RegisterScreenWidgets() {
    Engine::RegisterComponents<PressAndHoldButton, UIContentScaler, BitmapFontScaling, ShowFps, AnimMoveUp, RotateSelf,
                               CameraEffectBase, UIBaseCtrller>();
}

}  // namespace Torvane::Game
