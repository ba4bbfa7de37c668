#include "engine/render/Rendering.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/Console.h"
#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/EarlyPrograms.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Color kEmptyScreen{0.106f, 0.141f, 0.251f};
constexpr float kOverlayDepth = 10000;

std::vector<DrawSource> g_Sources;
std::vector<CoverSource> g_CoverSources;
std::unique_ptr<EarlyPrograms> g_EarlyPrograms;  // Until the device is made.
Window* g_Window = nullptr;                      // Only in a start with a shown window.
std::unique_ptr<Device> g_Device;
std::unique_ptr<Surface> g_Screen;
DrawStats g_Stats;

Device& GetDevice() {
    if (!g_Device) {
        Screen::RequireGraphics();
        g_Device = std::make_unique<Device>(std::move(g_EarlyPrograms));
    }
    return *g_Device;
}

DrawList Gather(const View& view) {
    DrawList list(view);
    if (view.camera) {
        for (const Renderer* renderer : ActiveList<Renderer>::Get()) {
            if (list.Sees(renderer->Object().GetLayer())) renderer->Submit(list);
        }
    }
    for (const DrawSource& source : g_Sources) Base::Guarded([&] { source(list); });
    return list;
}

// Adds what the view paints over. Where the view holds a mesh, the depth test may keep a cover from being drawn in
// front of it, so then it adds nothing. Only renderers add meshes.
void FindCovers(const View& view, std::vector<Rect>& covers) {
    if (view.camera) {
        for (const Renderer* renderer : ActiveList<Renderer>::Get()) {
            if (renderer->MayAddMeshes() && view.Sees(renderer->Object().GetLayer())) return;
        }
    }
    for (const CoverSource& source : g_CoverSources) Base::Guarded([&] { source(view, covers); });
}

void Paint(DrawList list, bool smooth, const std::optional<Rect>& bounds = std::nullopt) {
    if (!smooth) list.CoarsenCrowds();
    Painter(GetDevice(), list, g_Stats, smooth, bounds).Paint();
}

void DrawCamera(const Camera& camera, const Surface& surface, bool smooth) {
    DrawList list = Gather(camera.GetView(surface.GetSize()));
    // A stage that stands empty most of the time shouldn't pay for multisampling.
    GetDevice().DrawInto(surface, smooth && !list.IsEmpty(), [&] {
        if (camera.GetBackdrop() == Backdrop::Keep) ClearColor(Color::Clear);
        Paint(std::move(list), smooth);
    });
}

const Surface& DrawScreen(bool smooth) {
    Device& device = GetDevice();
    device.Collect();
    g_Stats = {};
    std::vector<Handle<Camera>> onScreen;
    for (const Handle<Camera>& camera : Camera::GetAll()) {
        if (camera->GetTarget()) {
            DrawCamera(*camera, device.GetSurface(camera->GetTarget()), smooth);
        } else {
            // A camera that brings its own backdrop hides all those before it.
            if (camera->GetBackdrop() != Backdrop::Keep) onScreen.clear();
            onScreen.push_back(camera);
        }
    }

    const Vector2 size = glm::max(Screen::GetSize(), 1.f);
    if (!g_Screen || g_Screen->GetSize() != glm::ivec2(size)) g_Screen = std::make_unique<Surface>(size, false);
    device.DrawInto(*g_Screen, smooth, [&] {
        if (onScreen.empty() || onScreen.front()->GetBackdrop() == Backdrop::Keep) ClearColor(kEmptyScreen);
        std::vector<View> views;
        for (const Handle<Camera>& camera : onScreen) views.push_back(camera->GetView(size));
        views.push_back({.worldToClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kOverlayDepth, kOverlayDepth),
                         .pixelSize = size});
        // Each view is drawn only where none after it paints over everything. Each is gathered just before it is
        // drawn, since what one gathers, such as new glyphs, must not reach those drawn before it.
        std::vector<std::optional<Rect>> bounds(views.size());
        std::vector<Rect> covers;
        for (size_t i = views.size() - 1; i > 0; --i) {
            FindCovers(views[i], covers);
            bounds[i - 1] = FindUncovered(size, covers);
        }
        for (size_t i = 0; i < views.size(); ++i) Paint(Gather(views[i]), smooth, bounds[i]);
    });
    return *g_Screen;
}

}  // namespace

void PrepareFirstFrame(Window& window) {
    g_Window = &window;
    if (std::unique_ptr<SharedContext> context = window.MakeSharedContext())
        g_EarlyPrograms = std::make_unique<EarlyPrograms>(std::move(context));
}

void PrepareAhead(const FirstDraws& draws) {
    if (!g_Window) return;
    std::vector<Device::ProgramKey> programs;
    for (const std::shared_ptr<Material>& material : draws.meshMaterials) {
        for (const bool placements : {false, true}) {
            programs.emplace_back(
                material->GetShader(),
                Painter::WithKeywords(*material, Painter::MeshDefines(placements, false, draws.isFogless)));
        }
    }
    GetDevice().PrepareAhead(programs, draws.pictures, draws.pixelsPerUnit,
                             [] { return g_Window->MakeSharedContext(); });
}

void AddDrawSource(DrawSource source) { g_Sources.push_back(std::move(source)); }

void AddCoverSource(CoverSource source) { g_CoverSources.push_back(std::move(source)); }

void DrawFrame() {
    const Surface& screen = DrawScreen(!GetDevice().IsSoftware());
    if (Screen::HasWindow()) {
        GetDevice().ShowOnWindow(screen, Screen::GetViewport().GetMin(), glm::ivec2(Screen::GetDrawableSize()));
    } else {
        GetDevice().Finish();  // With nothing to show it, this is what makes the frame's cost real.
    }
}

DrawStats GetDrawStats() { return g_Stats; }

Bitmap CaptureScreen() {
    Bitmap picture = DrawScreen(true).Read();
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

Bitmap CaptureCamera(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    GetDevice().Collect();
    g_Stats = {};
    const Surface surface({width, height}, false);
    DrawCamera(camera, surface, true);
    return surface.Read();
}

Bitmap ReadPixels(const std::shared_ptr<RenderTexture>& texture) { return GetDevice().GetSurface(texture).Read(); }

void ShutDownRendering() {
    g_Sources.clear();
    g_CoverSources.clear();
    g_Screen.reset();
    g_Device.reset();
    g_EarlyPrograms.reset();
    g_Window = nullptr;
}

}  // namespace Engine
