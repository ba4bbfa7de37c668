#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/Common.h"
#include "pellam/kernel/Singleton.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

// Loads atlases by name, each through a loader of its own, so that each can be released by itself.
class SpriteLoadMgr final : public TSingleton<SpriteLoadMgr> {
public:
    using Loaders = std::map<std::string, std::shared_ptr<ResLoader>>;

    const Loaders& dictLoaders() const { return m_DictLoaders; }
    std::shared_ptr<ResLoader> GetResLoader(const std::string& atlasName);
    // Null when there is none.
    std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& atlasName, std::string_view sprName);
    void ReleaseSpriteAtlas(const std::string& atlasName);

private:
    Loaders m_DictLoaders;
};

}  // namespace Torvane::Game
