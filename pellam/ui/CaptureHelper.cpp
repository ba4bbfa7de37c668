/*
 * Takes pictures at the end of a frame and stores them as JPEG files in the Capture folder.
 * CaptureAsUITransform turns two UI corners into a pixel rectangle and hands it to
 * CaptureScreenTexture, while Capture renders one camera and passes the texture to its listener.
 * The picture and file work runs inside ERunner::Run, so an exception there becomes a failed
 * result and the routine goes on to its callback.
 */
#include "pellam/ui/CaptureHelper.h"

#include "base/File.h"
#include "base/Hash.h"
#include "base/Numeric.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam::CaptureHelper {
namespace {

// Throws when writing fails, which ends the caller's guarded block before it can record success.
void Save(const Engine::Bitmap& picture, const std::string& path) {
    if (std::string error; !Base::WriteFileSafely(path, picture.EncodeJpeg(), &error)) {
        throw std::runtime_error("Can't write " + path + ": " + error);
    }
}

// Sends the end event when it goes, which it also does when its routine is stopped in mid-wait.
class EndEvent {
public:
    explicit EndEvent(bool isDue) : m_IsDue(isDue) {}
    // A copy would carry its own flag and send a second event.
    EndEvent(const EndEvent&) = delete;
    EndEvent& operator=(const EndEvent&) = delete;
    ~EndEvent() { Send(); }

    void Send() {
        // The flag is cleared before sending, so later calls and the destructor do nothing.
        if (std::exchange(m_IsDue, false)) Events::SendGuarded<ShareCaptureEndEvent>();
    }

private:
    bool m_IsDue;
};

}  // namespace

const std::string& persistentDataPath4Capture() {
    static const std::string path = FilePath::GetPersistentPath("Capture/");
    return path;
}

std::string GetTextureSavePath(std::string_view prefixName) {
    // The file name is a hash of the prefix and the application's identifier, so a new picture
    // with the same prefix replaces the old file.
    const int hash = Base::StringHash(Format("{0}{1}", prefixName, Engine::App::GetIdentifier()));
    return Format("{0}{1}.jpg", persistentDataPath4Capture(), hash);
}

std::string GetTextureSavePath(Handle<Engine::Camera> camera) {
    // A camera object named "Main" in frame 120 gives the prefix "Main120".
    return GetTextureSavePath(Format("{0}{1}", camera->Object().GetName(), Engine::Time::FrameCount()));
}

Engine::Routine Capture(Handle<Engine::Camera> camera, bool autoSave, TextureListener listener) {
    if (!camera || !listener) co_return;
    co_await Engine::EndOfFrame{};

    // Both live outside the guarded block, so what was achieved survives an exception. If saving
    // fails, the listener still gets the texture, with an empty path.
    std::shared_ptr<Engine::Texture> texture;
    std::string savedAt;
    ERunner::Run([&] {
        texture = std::make_shared<Engine::Texture>(
            Engine::CaptureCamera(*camera, Engine::Screen::GetWidth(), Engine::Screen::GetHeight()));
        // This leaves the lambda and not the routine, so the listener still runs.
        if (!autoSave) return;
        const std::string path = GetTextureSavePath(camera);
        Save(texture->GetBitmap(), path);
        savedAt = path;
        Log::i("Success Save Capture to:{0}", path);
    });
    listener(texture, savedAt);
}

Engine::Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                     ResultCallback callBack, bool sendEvent) {
    // Made before the wait, so that a routine stopped there still sends the event.
    EndEvent endEvent(sendEvent);
    co_await Engine::EndOfFrame{};

    std::string path;
    const bool success = ERunner::Run([&] {
        // A size is zero or negative when the second corner isn't above and to the right of the
        // first. The callback then gets false and an empty path.
        if (width <= 0 || height <= 0) throw std::invalid_argument("The rectangle to capture is empty");
        const Engine::Bitmap picture = Engine::CaptureScreen().Crop(capX, capY, width, height);
        // The pixels are in memory by now, so hidden UI can return without waiting for encoding
        // and writing.
        endEvent.Send();
        // The path is set before saving, so after a failed write the callback gets false together
        // with a path that isn't empty. Callers must go by the flag.
        path = GetTextureSavePath(prefixName);
        Save(picture, path);
    });
    // Covers an exception before the send above; after a normal run it does nothing.
    endEvent.Send();
    callBack(success, path);
}

Engine::Routine CaptureAsUITransform(std::string prefixName, Handle<SceneObject> leftBottom,
                                     Handle<SceneObject> topRight, ResultCallback callBack, bool sendEvent) {
    const Handle<Engine::Camera> camera = UIMgr::S()->uiRoot()->uiCamera();
    // Both corners are read before the wait, so later movement in the frame doesn't shift the
    // rectangle. Corners at (100, 50) and (500, 350) give a start of (100, 50) and a size of 400
    // by 300.
    const Vector3 corner = camera->WorldToScreen(leftBottom->GetPosition());
    const Vector3 size = camera->WorldToScreen(topRight->GetPosition()) - corner;
    // Sent before the wait, so listeners can hide things before the picture is taken. The inner
    // routine gets the same flag and sends the matching end.
    if (sendEvent) Events::SendGuarded<ShareCaptureBeginEvent>();
    co_await CaptureScreenTexture(prefixName, Base::ToInt(corner.x), Base::ToInt(corner.y), Base::ToInt(size.x),
                                  Base::ToInt(size.y), callBack, sendEvent);
}

}  // namespace Pellam::CaptureHelper

namespace Pellam {

void CaptureHelperTester::Describe(Engine::Fields<CaptureHelperTester>& fields) {
    fields.Required("m_Image", &CaptureHelperTester::m_Image);
}

void CaptureHelperTester::OnCreate() {
    // With autoSave false no file is written, and OnCaptured can ignore the empty path.
    StartRoutine(
        CaptureHelper::Capture(UIMgr::S()->uiRoot()->uiCamera(), false, {this, &CaptureHelperTester::OnCaptured}));
}

void CaptureHelperTester::OnCaptured(std::shared_ptr<Engine::Texture> texture, const std::string& /*path*/) {
    m_Image->SetTexture(std::move(texture));
}

}  // namespace Pellam
