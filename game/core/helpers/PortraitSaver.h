#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class RenderTexture;
class Sprite;
}  // namespace Engine

// Keeps pictures as PNG files in the portrait folder. A name gets ".png" unless it ends so, in any case. A name that
// would lead out of the folder is refused, like a file that can't be written or doesn't exist.
namespace Torvane::Game::PortraitSaver {

// Ends in "/", and exists.
std::string persistentDataPath4Portrait();

bool Save(const std::shared_ptr<Engine::RenderTexture>& rt, std::string_view filename);
// A copy of what was last drawn into the texture.
std::shared_ptr<Engine::Sprite> GetSprite(const std::shared_ptr<Engine::RenderTexture>& rt);
// Once the sprite's texture is saved, its pixels are freed: the sprite shows nothing afterwards.
bool SaveSprite(const Engine::Sprite& sp2, std::string_view filename);
void Delete(std::string_view filename);
std::optional<std::string> GetImageByte(std::string_view filename);
std::shared_ptr<Engine::Sprite> LoadTexture2Sprite(std::string_view filename);

}  // namespace Torvane::Game::PortraitSaver
