/*
 * Packs atlases into bytes and turns them back into textures with named sprites. Encode and the
 * constructor must agree on one order: the page count, the pages, the entry count, then name, page
 * and layout for each entry. UnpackPagesAhead reads the page part of the same bytes. A sprite
 * asset holds only two names, which DecodeSprite follows to the atlas and its Find.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

#include "base/Bytes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Assets.h"

namespace Engine {

std::string SpriteAtlas::Encode(const std::vector<std::string>& pages, const std::vector<Entry>& entries) {
    Base::ByteWriter writer;
    writer.WriteCount(pages.size());
    for (const std::string& page : pages) writer.WriteText(page);
    writer.WriteCount(entries.size());
    for (const Entry& entry : entries) {
        writer.WriteText(entry.name);
        // The constructor reads this back as an int and the layout as a Sprite::Layout, so a
        // change to either type has to be made on both sides.
        writer.Write(entry.page);
        writer.Write(entry.layout);
    }
    return writer.GetBytes();
}

SpriteAtlas::SpriteAtlas(std::string_view packed, const std::shared_ptr<const void>& holder) {
    Base::ByteReader reader(packed);
    std::vector<std::shared_ptr<Texture>>& pages = m_Pages;
    pages.resize(reader.ReadCount());
    for (std::shared_ptr<Texture>& page : pages) {
        page = Texture::FromPackedPng(reader.ReadText(), holder);
        page->SetFilter(TextureFilter::Mipmapped);
    }
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        const std::string name(reader.ReadText());
        // An index outside the pages, a negative one included, makes at() throw.
        const std::shared_ptr<Texture>& page = pages.at(reader.Read<int>());
        const auto layout = reader.Read<Sprite::Layout>();
        (m_Sprites[name] = std::make_shared<Sprite>(page, layout))->SetName(name);
        // The coarsest sprite of a page decides how much of it a screen needs.
        const float known = page->GetPixelsPerUnit();
        // Zero or less counts as not set yet. From there, sprites of 100, 50 and 200 leave the
        // page at 100, 50 and 50 in turn.
        page->SetPixelsPerUnit(known > 0 ? std::min(known, layout.pixelsPerUnit) : layout.pixelsPerUnit);
    }
}

void SpriteAtlas::UnpackPagesAhead(std::string_view name) {
    const std::string key = BundleFile::KeyOf(name);
    for (const auto& [bundle, file] : AssetLibrary::Get().GetPacked()) {
        const BundleFile::Entry* entry = file->Find(key);
        // An entry of another kind under the same key is passed over; the first atlas found ends
        // the search.
        if (!entry || entry->kind != kKind) continue;
        Base::ByteReader reader(entry->bytes);
        for (std::size_t left = reader.ReadCount(); left > 0; --left) Texture::UnpackAhead(reader.ReadText());
        return;
    }
}

std::string SpriteAtlas::EncodeSprite(std::string_view atlas, std::string_view sprite) {
    Base::ByteWriter writer;
    writer.WriteText(atlas);
    writer.WriteText(sprite);
    return writer.GetBytes();
}

// The pointer it returns points at the sprite but shares ownership of the atlas. A missing atlas
// and a missing sprite both end in the exception.
std::shared_ptr<Sprite> SpriteAtlas::DecodeSprite(std::string_view packed) {
    Base::ByteReader reader(packed);
    const auto atlas = Assets::Find<SpriteAtlas>(reader.ReadText());
    const auto sprite = atlas ? atlas->Find(reader.ReadText()) : nullptr;
    if (!sprite) throw std::runtime_error("The sprite's atlas doesn't have it");
    // It keeps its atlas loaded, or the next sprite to be asked for would bring a second copy of the texture.
    return {atlas, sprite.get()};
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [name, sprite] : m_Sprites) sprites.push_back(sprite);
    return sprites;
}

}  // namespace Engine
