#pragma once

namespace Engine {

void RegisterAudio();

}  // namespace Engine
