/*
 * Keeps one resource loader per atlas name and finds sprites through it. A lookup creates the
 * loader on first use, and it stays in the map until that atlas is released.
 */
#include "game/core/helpers/SpriteLoadMgr.h"

#include "engine/ui/SpriteAtlas.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {

std::shared_ptr<ResLoader> SpriteLoadMgr::GetResLoader(const std::string& atlasName) {
    // A reference into the map, so that the assignment below stores the new loader there.
    std::shared_ptr<ResLoader>& loader = m_DictLoaders[atlasName];
    if (!loader) loader = ResLoader::Allocate("Atlas" + atlasName);
    return loader;
}

std::shared_ptr<Engine::SpriteAtlas> SpriteLoadMgr::GetSpriteAtlas(const std::string& atlasName) {
    return GetResLoader(atlasName)->LoadSync<Engine::SpriteAtlas>(atlasName);
}

std::shared_ptr<Engine::Sprite> SpriteLoadMgr::GetSprite(const std::string& atlasName, std::string_view sprName) {
    const auto atlas = GetSpriteAtlas(atlasName);
    return atlas ? atlas->Find(sprName) : nullptr;
}

void SpriteLoadMgr::ReleaseSpriteAtlas(const std::string& atlasName) {
    // Extracting removes the entry first, so a later request allocates a fresh loader. An unknown
    // name does nothing.
    if (auto entry = m_DictLoaders.extract(atlasName)) ResLoader::RecycleAndClear(entry.mapped());
}

}  // namespace Torvane::Game
