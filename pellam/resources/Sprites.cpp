/*
 * Finds sprites by name in sets and atlases, and puts a loaded sprite on a renderer. SpritesData
 * keeps a list plus a name index that works on that list, and SpritesHandler asks several such
 * sets in turn. AsyncSpriteRenderer owns one ResLoader, which it reuses for each new sprite and
 * gives back when destroyed.
 */
#include "pellam/resources/Sprites.h"

#include <ranges>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "pellam/resources/ResLoader.h"

namespace Pellam {

void SpritesData::Describe(Engine::Fields<SpritesData>& fields) {
    fields.Optional("m_AtlasName", &SpritesData::m_AtlasName);
    fields.Optional("m_SpriteList", &SpritesData::m_SpriteList);
    // The one text serves twice: it is stored as the atlas name, and read as a reference to the
    // atlas whose sprites become the list.
    fields.Shorthand("atlas", [](SpritesData& data, const Base::Node& name) {
        data.m_AtlasName = name.AsText();
        data.m_SpriteList = Engine::Read<std::shared_ptr<Engine::SpriteAtlas>>(name)->GetSprites();
    });
}

void SpritesData::AddSprite(const std::shared_ptr<Engine::Sprite>& sprite) { m_SpritesMap.Add(m_SpriteList, sprite); }

void SpritesData::ClearAllSprites() { m_SpritesMap.Clear(m_SpriteList); }

void SpritesData::BuildMap() { m_SpritesMap.Build(m_SpriteList); }

std::shared_ptr<Engine::Sprite> SpritesData::Find(std::string_view spriteName) {
    return m_SpritesMap.Find(m_SpriteList, spriteName);
}

std::shared_ptr<Engine::Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    // Later sets override earlier ones: if the first and the last both have "icon", the last one's
    // sprite is returned.
    for (const auto& data : m_SpritesData | std::views::reverse) {
        if (auto sprite = data ? data->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

void AsyncSpriteRenderer::Describe(Engine::Fields<AsyncSpriteRenderer>& fields) {
    fields.Optional("m_SpriteRenderer", &AsyncSpriteRenderer::m_SpriteRenderer);
    fields.Optional("m_SpriteName", &AsyncSpriteRenderer::m_SpriteName);
    fields.Optional("m_IsAsync", &AsyncSpriteRenderer::m_IsAsync);
}

void AsyncSpriteRenderer::OnCreate() {
    // A renderer set by the content comes first, then the one on the same object. With neither,
    // Load returns without doing anything.
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Load(m_SpriteName);
}

void AsyncSpriteRenderer::OnDestroy() { ResLoader::RecycleAndClear(m_Loader); }

void AsyncSpriteRenderer::Load(std::string sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    // Whatever the loader still holds or awaits is dropped before the new name is queued, so one
    // loader serves the component for its whole life.
    if (m_Loader) {
        m_Loader->ReleaseAllRes();
    } else {
        m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    }
    m_SpriteName = std::move(sprite);
    // The listener goes in before either kind of load starts, so both report through
    // OnSpriteLoaded.
    m_Loader->Add2Load(m_SpriteName, {this, &AsyncSpriteRenderer::OnSpriteLoaded});
    if (m_IsAsync) {
        m_Loader->LoadAsync();
    } else {
        m_Loader->LoadSync();
    }
}

void AsyncSpriteRenderer::OnSpriteLoaded(bool result, IRes& res) {
    // The renderer is tested again, since frames may have passed since Load checked it.
    if (result && m_SpriteRenderer) m_SpriteRenderer->SetSprite(res.asset<Engine::Sprite>());
}

}  // namespace Pellam

namespace Pellam::CustomExtensions {

std::shared_ptr<Engine::Sprite> FindSprite(ResLoader& loader, const std::string& assetName,
                                           const std::string& spriteName) {
    // The set or atlas is loaded only if no sprite resource has this name. Its actual type then
    // decides how it is searched, and an asset that is null or of another type fails both casts.
    if (auto sprite = loader.LoadSync<Engine::Sprite>(spriteName)) return sprite;
    const std::shared_ptr<Engine::Asset> asset = loader.LoadSync(assetName);
    if (const auto set = std::dynamic_pointer_cast<SpritesData>(asset)) return set->Find(spriteName);
    if (const auto atlas = std::dynamic_pointer_cast<Engine::SpriteAtlas>(asset)) return atlas->Find(spriteName);
    return nullptr;
}

}  // namespace Pellam::CustomExtensions
