/*
 * Checks the conversions between world points and screen pixels, and the choice of the main
 * camera. Each point goes to the screen and back, along a ray and through the view's matrix, so
 * that the four ways have to agree on one pair worked by hand.
 */
#include "engine/render/Camera.h"

#include "engine/app/App.h"
#include "engine/render/DrawList.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreenWithoutAGraphicsContext) {
    struct Case {
        const char* camera;
        Vector3 world, screen;
    };
    // The screen is 540 x 960, so at 90 degrees a point 5 up at depth 10 lies 5 / 10 of the half
    // height above the middle: 480 + 240 = 720. Behind the camera the depth is negative, which
    // mirrors it to 240.
    const Case cases[] = {
        {"{Camera: {fieldOfView: 90}}", {0, 5, 10}, {270, 720, 10}},
        {"{Camera: {fieldOfView: 90}}", {0, 5, -10}, {270, 240, -10}},
        // Facing +x, its right is -z; its scale changes nothing.
        {"{position: [1, 2, 3], rotation: [0, 90, 0], scale: 3, Camera: {fieldOfView: 90}}", {5, 2, 2}, {390, 480, 4}},
        {"{position: [0, 0, -10], Camera: {orthographic: true, size: 8}}", {-4.5f, 4, 0}, {0, 720, 10}},
        {"{Camera: {orthographic: true, size: 1, targetSize: [200, 100]}}", {1, 0.5f, 3}, {150, 75, 3}},
    };
    for (const auto& [yaml, world, screen] : cases) {
        SCOPED_TRACE(yaml);
        const Handle<Camera> camera = Spawn(yaml)->GetComponent<Camera>();
        EXPECT_THAT(camera->WorldToScreen(world), IsNear(screen));
        EXPECT_THAT(camera->ScreenToWorld(screen), IsNear(world));

        const Ray ray = camera->ScreenToRay(screen);
        // Projects the point onto the ray, which needs a direction of length 1 and gives a
        // negative distance behind the camera.
        EXPECT_THAT(ray.GetPoint(glm::dot(world - ray.origin, ray.direction)), IsNear(world));
        const Vector4 clip = camera->GetView(camera->GetPixelSize()).worldToClip * Vector4(world, 1);
        EXPECT_THAT(Vector3((Vector2(clip) / clip.w * 0.5f + 0.5f) * camera->GetPixelSize(), screen.z), IsNear(screen));
    }
    Step();
    // Neither the conversions nor a step has made a graphics context.
    EXPECT_FALSE(Screen::HasGraphics());
}

TEST_F(CameraTest, TheMainOneIsTaggedAndEnabled) {
    Spawn("Camera: {}");
    const Handle<SceneObject> main = Spawn("{tag: MainCamera, Camera: {}}");
    EXPECT_EQ(Camera::GetMain(), main->GetComponent<Camera>());
    main->SetActive(false);
    EXPECT_FALSE(Camera::GetMain());
}

}  // namespace
}  // namespace Engine
