/*
 * Checks screen measurements at simulated screen sizes, and what screen captures report when they
 * succeed, fail or are stopped. In the capture fixture the end event and the callback write to one
 * trace string, so a single comparison shows which of them came and in what order. Captures run as
 * routines on the fixture's camera, so their outcome is compared only after Finish has stepped the
 * engine.
 */
#include "base/File.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/device/DeviceHelpers.h"
#include "pellam/kernel/device/DisplayMetricsUtil.h"
#include "pellam/ui/CaptureHelper.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using Device = Testing::EngineTest;

TEST_F(Device, MeasuresAScreenOfUnknownDensityAndKeepsItsClass) {
    using namespace DisplayMetricsUtil;
    m_App.Resize(360, 600);
    // The results fit 160 pixels an inch: 360 / 160 = 2.25 is given as 2.2 and 600 / 160 = 3.75 as
    // 3.8.
    EXPECT_EQ(DpToPixel(10.5f), 11);
    EXPECT_EQ(GetResolutionType(), 1);
    EXPECT_EQ(GetShortSideInInch(), 2.2f);
    EXPECT_EQ(GetLongSideInInch(), 3.8f);
    EXPECT_TRUE(IsScreenSizeSmartphone());
    m_App.Resize(1600, 2560);
    EXPECT_TRUE(IsScreenSizeSmartphone());
    EXPECT_THAT(DeviceID::Get(), testing::MatchesRegex("[0-9a-f]{16}_[0-9a-f]{32}"));
}

class Capture : public Testing::EngineTest {
protected:
    Capture() {
        m_Camera->SetBackdrop(Engine::Backdrop::Color);
        m_Camera->SetBackdropColor(Color::Red);
        EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, [this](int, const Args&) { m_Trace += "end "; });
    }
    // The hook is set through a free function, not on the fixture, so without this a test that
    // fails its writes would pass that on to later tests.
    ~Capture() override { Base::SetWriteStepHook({}); }

    void StartScreenCapture(int width) {
        const auto report = [this](bool success, const std::string& path) {
            m_Trace += Format("{0} {1}", success, path.empty() ? "nowhere" : "path");
        };
        m_Camera->StartRoutine(CaptureHelper::CaptureScreenTexture("share", 8, 8, width, 16, report, true));
    }
    // The comma makes the step run before the trace is taken, and the exchange leaves the trace
    // empty for the next capture.
    std::string Finish() { return Step(), std::exchange(m_Trace, ""); }

    static void FailWrites() {
        Base::SetWriteStepHook([](Base::WriteStep) { return false; });
    }

    const Handle<Engine::Camera> m_Camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    std::string m_Trace;
};

TEST_F(Capture, TheEndEventComesExactlyOnceWhateverHappens) {
    StartScreenCapture(32);
    EXPECT_EQ(Finish(), "end True path");
    const auto picture = Engine::Bitmap::Decode(Base::ReadFile(CaptureHelper::GetTextureSavePath("share")).value());
    EXPECT_EQ(picture.value().width, 32);
    // The picture has been through a JPEG, which is lossy, so red is compared with a margin.
    EXPECT_GT(picture->GetPixel(4, 4).r, 0.9f);

    ExpectError("is empty");
    StartScreenCapture(0);
    EXPECT_EQ(Finish(), "end False nowhere");

    // A failed write still reports the intended path, so here only `success` tells that there is
    // no new file.
    ExpectError(".jpg");
    FailWrites();
    StartScreenCapture(32);
    EXPECT_EQ(Finish(), "end False path");

    // Stopped before Finish steps the engine, the routine never calls `report`, yet the end event
    // still comes.
    StartScreenCapture(32);
    m_Camera->StopAllRoutines();
    EXPECT_EQ(Finish(), "end ");
}

TEST_F(Capture, APathIsGivenOnlyForAFileThatWasWritten) {
    const auto report = [this](std::shared_ptr<Engine::Texture> texture, const std::string& path) {
        // This assigns instead of appending, so whatever the trace held before the report is
        // dropped.
        m_Trace = Format("{0} {1}", texture->GetWidth(),
                         path.empty() ? "nowhere" : Base::ToString(Base::ReadFile(path).has_value()));
    };
    m_Camera->StartRoutine(CaptureHelper::Capture(m_Camera, true, report));
    EXPECT_EQ(Finish(), "540 True");

    // Unlike CaptureScreenTexture above, Capture answers a failed write with an empty path, and
    // still hands over the texture.
    ExpectError(".jpg");
    FailWrites();
    m_Camera->StartRoutine(CaptureHelper::Capture(m_Camera, true, report));
    EXPECT_EQ(Finish(), "540 nowhere");
}

}  // namespace
}  // namespace Pellam
