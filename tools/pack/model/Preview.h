#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {
class Application;
}

namespace Pack {

// What `torvane-pack preview` is asked for; docs/art.md explains each option.
struct PreviewRequest {
    std::vector<std::string> names;
    std::vector<float> yaws;
    float pitch = 15;
    std::string clip;
    float seconds = 0;
    int frames = 0;  // 0 for as many as suit.
    std::vector<int> size;
    float zoom = 1;
    std::string focus;
    std::string eye;
    std::vector<float> move;
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

// Renders models, templates, scenes or sprites of the mounted package to one sheet, and reports their size and cost.
// Only their looks are kept: the components that would run the game are left out. Throws std::runtime_error.
Engine::Bitmap RenderPreview(Engine::Application& application, const PreviewRequest& request, std::ostream& report);

}  // namespace Pack
