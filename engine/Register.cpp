#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/tween/Register.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/Register.h"

namespace Engine {

void RegisterEngine() {
    // Each folder comes after those it builds on.
    RegisterScene();
    RegisterRender();
    RegisterTween();
    RegisterAnimation();
    RegisterPhysics();
    RegisterNavigation();
    RegisterAudio();
    RegisterGestures();  // Ahead of the UI, whose pointer events may change what lies under the finger.
    RegisterUI();
}

}  // namespace Engine
