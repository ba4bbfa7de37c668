#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Camera;
class RawImage;
class Texture;
}  // namespace Engine

// Takes pictures of the game and saves them as JPEG files. Start each routine on a component; it takes its picture at
// the end of the frame. A failure is logged, and the callback still runs.
namespace Pellam::CaptureHelper {

using TextureListener = Run<std::shared_ptr<Engine::Texture>, const std::string& /*path*/>;
using ResultCallback = Run<bool /*success*/, const std::string& /*path*/>;

const std::string& persistentDataPath4Capture();
// The same prefix always gives the same file, and a camera another in each frame.
std::string GetTextureSavePath(std::string_view prefixName);
std::string GetTextureSavePath(Handle<Engine::Camera> camera);

// What the camera sees, at the screen's size. The path is empty unless a file was written. Without a camera or a
// listener it does nothing.
Engine::Routine Capture(Handle<Engine::Camera> camera, bool autoSave, TextureListener listener);

// A rectangle of the screen, in pixels from its bottom left. With `sendEvent` it sends OnShareCaptureEnd exactly once,
// whatever happens, so that what was hidden for the picture comes back.
Engine::Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                     ResultCallback callBack, bool sendEvent);

// The rectangle between two UI objects. With `sendEvent` it sends OnShareCaptureBegin first.
Engine::Routine CaptureAsUITransform(std::string prefixName, Handle<SceneObject> leftBottom,
                                     Handle<SceneObject> topRight, ResultCallback callBack, bool sendEvent);

}  // namespace Pellam::CaptureHelper

namespace Pellam {

// Shows a picture of what the UI camera saw when it was created, for trying the helper by hand.
class CaptureHelperTester final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CaptureHelperTester>& fields);

protected:
    void OnCreate() override;

private:
    void OnCaptured(std::shared_ptr<Engine::Texture> texture, const std::string& path);

    Handle<Engine::RawImage> m_Image;
};

}  // namespace Pellam
