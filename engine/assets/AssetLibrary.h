#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/BundleFile.h"

namespace Engine {

// What stands behind Assets and Bundle: the bundles that can be searched, and the decoders. Only the engine and
// the packer use it directly.
class AssetLibrary {
public:
    using Bundles = std::map<std::string, std::shared_ptr<BundleFile>, std::less<>>;
    // Told when the asset being decoded looks another one up.
    using ReferenceListener = std::function<void(std::string_view user, std::string_view used)>;

    static AssetLibrary& Get();

    void AddKind(std::string_view kind, HeldAssetDecoder decoder) {
        m_Decoders[std::string(kind)] = std::move(decoder);
    }
    void SetReferenceListener(ReferenceListener listener) { m_ReferenceListener = std::move(listener); }

    // The package's own bundles, by entry name.
    void SetPacked(Bundles bundles);
    const Bundles& GetPacked() const { return m_Packed; }
    void AddOpen(std::shared_ptr<BundleFile> file) { m_Open.push_back(std::move(file)); }
    void RemoveOpen(const std::shared_ptr<BundleFile>& file);
    void AddLoose(std::string name, std::shared_ptr<Asset> asset);
    void Clear();
    // Objects destroyed in a frame hold their assets until it ends, so a bundle that closes and frees its unused
    // assets does so once more then.
    void ReleaseAfterFrame(std::shared_ptr<BundleFile> file) { m_Closed.push_back(std::move(file)); }
    // Call it once the frame's destroyed objects are gone, and again after those that it frees are: it tells whether
    // it freed any.
    bool ReleaseClosed();

    bool Contains(std::string_view name) const;
    // Null when there is no such asset. These throw when it is damaged.
    std::shared_ptr<Asset> Load(std::string_view name);
    std::shared_ptr<Asset> Decode(BundleFile::Entry& entry);
    // Lets the system take back every page of the package that has been read, as Package::ForgetReadPages does. Once
    // a frame, since the decoded assets hold what they need themselves.
    void ForgetReadPages();

private:
    // The pages that the decoded assets were read from go in one go once they add up to this, and always between
    // two assets, so that a frame that opens a scene holds no more than this of the megabytes that it reads. Each
    // asset reads those that it refers to while its own bytes are still being read, often from the same pages, and
    // each time the pages are forgotten the processors that run our other threads drop their cached translations
    // of the mapping: forgetting after every asset made the home's first frame 2 ms longer.
    static constexpr std::size_t kMostReadBytes = 1 << 20;

    void ForgetReadPagesOnceMany();
    BundleFile::Entry* FindEntry(std::string_view key) const;

    std::map<std::string, HeldAssetDecoder, std::less<>> m_Decoders;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_Loose;
    std::vector<std::shared_ptr<BundleFile>> m_Open;
    std::vector<std::shared_ptr<BundleFile>> m_Closed;
    Bundles m_Packed;
    // Each key of the packed bundles with its entry in the first of them, in their order, that has it: a frame that
    // opens a scene looks up hundreds of assets, each of which would otherwise be sought in one bundle after another.
    std::unordered_map<std::string_view, BundleFile::Entry*> m_PackedEntries;
    ReferenceListener m_ReferenceListener;
    std::string_view m_Decoding;
    // The bytes of the assets decoded since the package's pages were last forgotten, and their sum.
    std::vector<std::string_view> m_Read;
    std::size_t m_ReadBytes = 0;
};

}  // namespace Engine
