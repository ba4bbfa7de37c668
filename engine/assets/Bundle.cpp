/*
 * Opens bundles, from the package or from a file, and registers them with AssetLibrary, so that
 * their assets are found by name until Unload takes them out again. The asynchronous forms do the
 * whole load at once and only hold the result back by a count of frames.
 */
#include "engine/assets/Bundle.h"

#include <utility>

#include "base/Console.h"
#include "engine/Math.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Package.h"

namespace Engine {
namespace {

constexpr float kFramesToLoad = 1;

std::shared_ptr<BundleFile> ReadBundle(std::string_view path) {
    if (const std::optional<std::string_view> entry = Package::GetEntryName(path)) {
        const AssetLibrary::Bundles& packed = AssetLibrary::Get().GetPacked();
        const auto found = packed.find(*entry);
        return found == packed.end() ? nullptr : found->second;
    }
    std::optional<std::string> bytes = Package::ReadPath(path);
    return bytes ? BundleFile::Decode(*std::move(bytes)) : nullptr;
}

}  // namespace

TimedOperation::TimedOperation() : m_StartFrame(Time::FrameCount()) {}

float TimedOperation::GetProgress() const {
    // A load begun in frame 10 gives 0 there and 1 in frame 11, when it is done. The frames are
    // subtracted as integers first, so a large count loses no precision as a float.
    return Clamp01(static_cast<float>(Time::FrameCount() - m_StartFrame) / kFramesToLoad);
}

std::shared_ptr<Bundle> Bundle::Open(std::string_view path) {
    const std::shared_ptr<BundleFile> file = ReadBundle(path);
    if (!file) return nullptr;
    // A packed bundle is then in both lists, which puts its assets ahead of the other packed ones
    // while it is open.
    AssetLibrary::Get().AddOpen(file);
    auto bundle = std::make_shared<Bundle>(file);
    bundle->SetName(std::string(path.substr(path.rfind('/') + 1)));
    return bundle;
}

std::shared_ptr<LoadRequest<Bundle>> Bundle::OpenAsync(std::string_view path) {
    return std::make_shared<LoadRequest<Bundle>>(Open(path));
}

std::vector<std::string> Bundle::GetAssetNames() const {
    std::vector<std::string> names;
    if (!m_File) return names;
    for (const auto& [key, entry] : m_File->GetEntries()) names.push_back(key);
    return names;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name) const {
    // Only this bundle is searched, but what the asset refers to is looked up through the whole
    // library.
    BundleFile::Entry* entry = m_File ? m_File->Find(BundleFile::KeyOf(name)) : nullptr;
    try {
        return entry ? AssetLibrary::Get().Decode(*entry) : nullptr;
    } catch (const Base::ContentError& error) {
        Base::Console::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<LoadRequest<Asset>> Bundle::LoadAsync(std::string_view name) const {
    return std::make_shared<LoadRequest<Asset>>(Load(name));
}

void Bundle::Unload(bool releaseAssets) {
    // Emptying m_File makes a second Unload, such as the destructor's, do nothing.
    const std::shared_ptr<BundleFile> file = std::exchange(m_File, nullptr);
    if (!file) return;
    AssetLibrary::Get().RemoveOpen(file);
    if (!releaseAssets) return;
    // Dropping one asset can leave those it referred to unused.
    while (file->ReleaseUnused()) continue;
    AssetLibrary::Get().ReleaseAfterFrame(file);
}

}  // namespace Engine
