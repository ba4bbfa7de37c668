#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Sprites that share a texture, or a few when one isn't enough. Each is also an asset by its own name.
class SpriteAtlas final : public Asset {
public:
    static constexpr std::string_view kKind = "atlas";

    struct Entry {
        std::string name;
        int page = 0;
        Sprite::Layout layout;
    };

    // The packed form: the pages as PNG files, then the entries.
    static std::string Encode(const std::vector<std::string>& pages, const std::vector<Entry>& entries);
    // The pages read their files where they lie, and keep `holder`, which keeps them alive.
    SpriteAtlas(std::string_view packed, const std::shared_ptr<const void>& holder);
    // Unpacks the pages of the packed atlas of that name ahead (see Texture::UnpackAhead) without decoding it, so it
    // may run on a worker while nothing else reads the assets, before the kinds of assets are registered. Nothing
    // happens when there is no such atlas.
    static void UnpackPagesAhead(std::string_view name);

    // The packed form of a sprite, which only says where to find it.
    static std::string EncodeSprite(std::string_view atlas, std::string_view sprite);
    static std::shared_ptr<Sprite> DecodeSprite(std::string_view packed);

    // Null when it has none of exactly that name.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    // In the order of their names.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // The textures that its sprites lie on.
    const std::vector<std::shared_ptr<Texture>>& GetPages() const { return m_Pages; }

private:
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Sprites;
};

}  // namespace Engine
