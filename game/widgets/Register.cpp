/*
 * Registers the screen widgets with the engine in one call. Two of the listed types,
 * CameraEffectBase and UIBaseCtrller, are themselves bases for other components.
 */
#include "game/widgets/Register.h"

#include "game/widgets/CameraEffectBase.h"
#include "game/widgets/LoopingMotions.h"
#include "game/widgets/PressAndHoldButton.h"
#include "game/widgets/Scalers.h"
#include "game/widgets/ShowFps.h"
#include "game/widgets/UIBaseCtrller.h"

namespace Torvane::Game {

void RegisterScreenWidgets() {
    Engine::RegisterComponents<PressAndHoldButton, UIContentScaler, BitmapFontScaling, ShowFps, AnimMoveUp, RotateSelf,
                               CameraEffectBase, UIBaseCtrller>();
}

}  // namespace Torvane::Game
