#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Node.h"

namespace Engine {

// Something loaded from the package and shared by its users. Names are unique across the package, ignoring case.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

// A file's bytes as they stand.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kKind = "text";

    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    const std::string& GetText() const { return m_Text; }

private:
    std::string m_Text;
};

// Makes an asset from the bytes its importer packed, or throws. It runs on the main thread and needs no GPU or
// sound device. It finds the assets it refers to with Assets::Find or Engine::Read, at once: the packer loads
// everything to check it, and takes those look-ups as the asset's dependencies.
using AssetDecoder = std::function<std::shared_ptr<Asset>(std::string_view bytes)>;
// The same for an asset that reads its bytes again later instead of copying them: it keeps `holder`, which keeps the
// bytes alive.
using HeldAssetDecoder =
    std::function<std::shared_ptr<Asset>(std::string_view bytes, std::shared_ptr<const void> holder)>;
void RegisterAssetKind(std::string_view kind, AssetDecoder decoder);
void RegisterAssetKind(std::string_view kind, HeldAssetDecoder decoder);

// For a kind that is packed as a document and built by T(const Base::Node&).
template <class T>
void RegisterDocumentAsset() {
    RegisterAssetKind(T::kKind,
                      [](std::string_view bytes) { return std::make_shared<T>(Base::Node::Deserialize(bytes)); });
}

}  // namespace Engine
