#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "pellam/Common.h"
#include "pellam/kernel/containers/NameIndex.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Pellam {

class AbstractRes;
class ResLoader;

// A settings asset: sprites by their exact names. Content lists them, or takes all of one with `atlas: <name>`.
class SpritesData final : public Engine::Asset {
public:
    using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

    static void Describe(Engine::Fields<SpritesData>& fields);

    const std::string& atlasName() const { return m_AtlasName; }
    void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
    // A sprite that is put here directly can't be found until BuildMap has run.
    SpriteList& spritesList() { return m_SpriteList; }

    // Ignores a sprite whose name is taken.
    void AddSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void ClearAllSprites();
    void BuildMap();
    std::shared_ptr<Engine::Sprite> Find(std::string_view spriteName);

private:
    std::string m_AtlasName;
    SpriteList m_SpriteList;
    NameIndex<Engine::Sprite, NameClash::FirstWins> m_SpritesMap;
};

// Searches several sprite sets, the last one first.
class SpritesHandler {
public:
    // Null entries are skipped.
    void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    std::shared_ptr<Engine::Sprite> FindSprite(std::string_view spriteName) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

// Shows a sprite that it loads by resource name, at once or over frames.
class AsyncSpriteRenderer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AsyncSpriteRenderer>& fields);

    // Forgets any load that is under way. On failure the old sprite stays.
    void Load(std::string sprite);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSpriteLoaded(bool result, AbstractRes& res);

    Handle<Engine::SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;
    std::shared_ptr<ResLoader> m_Loader;
};

}  // namespace Pellam

namespace Pellam::CustomExtensions {

// The sprite that is a resource of its own, or else the one in the set or atlas `assetName`. Null when neither has it.
std::shared_ptr<Engine::Sprite> FindSprite(ResLoader& loader, const std::string& assetName,
                                           const std::string& spriteName);

}  // namespace Pellam::CustomExtensions
