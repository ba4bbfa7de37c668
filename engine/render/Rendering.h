#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

// Draws the scene: every enabled camera in its order, then the screen overlay. Drawing only reads the scene, so a run
// is the same whether or not it draws. Main thread only.
namespace Engine {

class Camera;
class DrawList;
class Material;
class RenderTexture;
class Texture;
struct View;
class Window;

// Adds triangles that no Renderer stands for. It is called for each camera's list and then for the overlay's, which
// has no camera, and should leave out the layers that the list doesn't see.
using DrawSource = std::function<void(DrawList&)>;
void AddDrawSource(DrawSource source);

// Adds the rectangles, in whole pixels of the view, that the view will paint over with alpha 1 wherever anything lies,
// so that the views drawn before it are left out there. It is called before any view of the frame is drawn, so it
// should make nothing that those could see, such as glyphs.
using CoverSource = std::function<void(const View&, std::vector<Rect>&)>;
void AddCoverSource(CoverSource source);

struct DrawStats {
    int calls = 0;
    int triangles = 0;
};

// Starts compiling the programs that the first frame draws with on a thread of their own, in a context that shares
// objects with the window's (see EarlyPrograms), while the main thread prepares that frame. Where the driver makes no
// such context, the first frame compiles them itself. The window, which outlives the drawing, also serves
// PrepareAhead.
void PrepareFirstFrame(Window& window);

// What a scene's first frame will draw with that no frame before it did.
struct FirstDraws {
    // Where drawn at `pixelsPerUnit` screen pixels to a canvas unit.
    std::vector<std::shared_ptr<Texture>> pictures;
    float pixelsPerUnit = 0;
    // Lit meshes of these materials, in one copy and in several, through a camera whose view ends short of the fog
    // where `isFogless`.
    std::vector<std::shared_ptr<Material>> meshMaterials;
    bool isFogless = false;
};

// Makes what the draws need on a thread of its own, in a context that shares objects with the window's (see
// SceneAhead), just as their first draw would: for a scene that loads behind a loading screen, whose first frame would
// otherwise do it. Until that draw, nothing may read or change the pictures' pixels. It does nothing without a shown
// window, and so in a simulated run, whose frames must not depend on another thread; nor where the driver makes no
// such context.
void PrepareAhead(const FirstDraws& draws);

// Draws a frame to the window, or to a hidden picture of the screen's size when there is no window. This and the
// read-backs below make a graphics context if there is none yet, and throw std::runtime_error if they can't.
void DrawFrame();
// What the last frame or capture drew.
DrawStats GetDrawStats();

// The screen as it would be drawn now, anti-aliased and opaque.
Bitmap CaptureScreen();
// What one camera sees, enabled or not, at the given size.
Bitmap CaptureCamera(const Camera& camera, int width, int height);
// What was last drawn into the texture.
Bitmap ReadPixels(const std::shared_ptr<RenderTexture>& texture);

// Forgets the draw and cover sources and frees everything on the GPU.
void ShutDownRendering();

}  // namespace Engine
