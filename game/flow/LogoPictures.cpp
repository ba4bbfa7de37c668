#include "game/flow/LogoPictures.h"

#include <string_view>

#include "engine/ui/SpriteAtlas.h"

namespace Torvane::Game {

void UnpackLogoPictures() {
    // Those that LogoPanel's template draws. One that it stops drawing is only unpacked for nothing.
    for (const std::string_view atlas : {"LogoBackdropAtlas", "LogoAtlas"})
        Engine::SpriteAtlas::UnpackPagesAhead(atlas);
}

}  // namespace Torvane::Game
