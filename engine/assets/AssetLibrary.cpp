/*
 * Turns an asset's name into a decoded, shared asset. BundleFile::KeyOf reduces the name to a key,
 * which is sought among the loose assets, then the open bundles, then an index of the packed ones;
 * Decode runs the decoder of the entry's kind and caches the result in the entry. Decoders look up
 * what they refer to through Assets::Find, so Decode can be entered again before it returns, and
 * m_Decoding names the asset at work.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "base/Console.h"
#include "base/Format.h"
#include "base/StartTrace.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"

namespace Engine {

AssetLibrary& AssetLibrary::Get() {
    static AssetLibrary library;
    return library;
}

void AssetLibrary::RemoveOpen(const std::shared_ptr<BundleFile>& file) {
    const auto found = std::ranges::find(m_Open, file);
    if (found != m_Open.end()) m_Open.erase(found);
}

void AssetLibrary::AddLoose(std::string name, std::shared_ptr<Asset> asset) {
    asset->SetName(std::move(name));
    m_Loose[BundleFile::KeyOf(asset->GetName())] = asset;
}

void AssetLibrary::SetPacked(Bundles bundles) {
    // The index holds views and pointers into the bundles, so it is emptied before the assignment
    // can destroy the old ones.
    m_PackedEntries.clear();
    m_Packed = std::move(bundles);
    for (const auto& [name, file] : m_Packed) {
        for (auto& [key, entry] : file->GetEntries()) m_PackedEntries.emplace(key, &entry);
    }
}

void AssetLibrary::Clear() {
    m_Loose.clear();
    m_Open.clear();
    m_Closed.clear();
    m_PackedEntries.clear();
    m_Packed.clear();
}

bool AssetLibrary::ReleaseClosed() {
    bool released = false;
    for (const auto& file : m_Closed) {
        while (file->ReleaseUnused()) released = true;
    }
    // The list outlives a call that freed something, since the next call may find more; a call
    // that frees nothing ends the wait.
    if (!released) m_Closed.clear();
    return released;
}

BundleFile::Entry* AssetLibrary::FindEntry(std::string_view key) const {
    for (const auto& file : m_Open | std::views::reverse) {
        if (BundleFile::Entry* entry = file->Find(key)) return entry;
    }
    const auto packed = m_PackedEntries.find(key);
    return packed == m_PackedEntries.end() ? nullptr : packed->second;
}

bool AssetLibrary::Contains(std::string_view name) const {
    const std::string key = BundleFile::KeyOf(name);
    return m_Loose.contains(key) || FindEntry(key);
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view name) {
    const std::string key = BundleFile::KeyOf(name);
    if (const auto loose = m_Loose.find(key); loose != m_Loose.end()) return loose->second;
    BundleFile::Entry* entry = FindEntry(key);
    return entry ? Decode(*entry) : nullptr;
}

std::shared_ptr<Asset> AssetLibrary::Decode(BundleFile::Entry& entry) {
    // Comes before the cached result is returned, so that a reference to an already decoded asset
    // is reported too.
    if (m_ReferenceListener && !m_Decoding.empty()) m_ReferenceListener(m_Decoding, entry.name);
    if (entry.decoded) return entry.decoded;

    const auto fail = [&entry](std::string_view reason) {
        return Base::ContentError(Base::Format("{0}:1: {1}: {2}", entry.path, entry.name, reason));
    };
    // A package changed under the game can hold anything where this asset was, or nothing.
    constexpr std::string_view kChanged = "the package was changed while the game ran";
    const bool isPacked = Package::Holds(entry.bytes);
    if (isPacked && !Package::IsUnchanged()) throw fail(kChanged);
    // If A refers to B and B back to A, A has no decoded result yet when it is asked for again;
    // without this the decoders would call each other endlessly.
    if (entry.isDecoding) throw fail("its references lead back to it");
    const auto decoder = m_Decoders.find(entry.kind);
    if (decoder == m_Decoders.end()) throw fail(Base::Format("unknown kind of asset '{0}'", entry.kind));

    // Restores the state however Decode ends, by return or by throw. When A's decoder loads B, B's
    // `outer` is A and the pages are kept; A's own `outer` is empty, so only the end of the
    // outermost decoding may forget them.
    struct Scope {
        AssetLibrary& library;
        BundleFile::Entry& entry;
        std::string_view outer;
        ~Scope() {
            entry.isDecoding = false;
            library.m_Decoding = outer;
            if (outer.empty()) library.ForgetReadPagesOnceMany();
        }
    } const scope{*this, entry, std::exchange(m_Decoding, entry.name)};
    entry.isDecoding = true;
    const Base::StartTrace::Step step("decode {0} {1}", entry.kind, entry.name);
    try {
        entry.decoded = decoder->second(entry.bytes, entry.holder);
    } catch (const Base::ContentError&) {
        throw;
    } catch (const std::exception& exception) {
        throw fail(isPacked && !Package::IsUnchanged() ? kChanged : exception.what());
    }
    if (isPacked && !Package::IsUnchanged()) {
        // The decoder may have succeeded on bytes that changed under it. Without the reset, the
        // next call would return that result from the cache.
        entry.decoded.reset();
        throw fail(kChanged);
    }
    if (!entry.decoded) throw fail("it can't be decoded");
    entry.decoded->SetName(std::string(entry.name));
    // The entry's name lies just before its bytes, mostly on the same page, so both are done with now.
    m_Read.push_back(entry.bytes);
    m_ReadBytes += entry.bytes.size();
    return entry.decoded;
}

void AssetLibrary::ForgetReadPagesOnceMany() {
    // The limit is 1048576 bytes: when assets of 400000 bytes are decoded one after another, the
    // sum passes 800000 without effect, and the third, at 1200000, has the pages forgotten.
    if (m_ReadBytes < kMostReadBytes) return;
    Package::ForgetReadPages(m_Read);
    m_Read.clear();
    m_ReadBytes = 0;
}

void AssetLibrary::ForgetReadPages() {
    Package::ForgetReadPages();
    m_Read.clear();
    m_ReadBytes = 0;
}

void RegisterAssetKind(std::string_view kind, AssetDecoder decoder) {
    AssetLibrary::Get().AddKind(
        kind,
        [decoder = std::move(decoder)](std::string_view bytes, std::shared_ptr<const void>) { return decoder(bytes); });
}

void RegisterAssetKind(std::string_view kind, HeldAssetDecoder decoder) {
    AssetLibrary::Get().AddKind(kind, std::move(decoder));
}

namespace Assets {

std::shared_ptr<Asset> Find(std::string_view name) {
    try {
        return AssetLibrary::Get().Load(name);
    } catch (const Base::ContentError& error) {
        Base::Console::Error(error.what());
        return nullptr;
    }
}

bool Exists(std::string_view name) { return AssetLibrary::Get().Contains(name); }

namespace {

BundleFile::Entry* FindResource(std::string_view path) {
    const auto& packed = AssetLibrary::Get().GetPacked();
    const auto resources = packed.find("builtin/resources");
    return resources == packed.end() ? nullptr : resources->second->Find(BundleFile::KeyOf(path));
}

}  // namespace

std::shared_ptr<Asset> LoadResource(std::string_view path) {
    const BundleFile::Entry* entry = FindResource(path);
    if (!entry) return nullptr;
    const auto folderOf = [](std::string_view file) { return file.substr(0, file.rfind('/') + 1); };
    // The key drops the folder, so "UI/UIRoot" would also match a UIRoot elsewhere. Here the
    // entry's folder must be "resources/UI/". A path without a slash has an empty folder, since
    // npos + 1 is 0.
    const bool inThatFolder = Base::EqualsIgnoreCase(folderOf(entry->path), "resources/" + std::string(folderOf(path)));
    return inThatFolder ? Find(path) : nullptr;
}

void ReleaseResource(std::string_view path) {
    BundleFile::Entry* entry = FindResource(path);
    // A count of 1 is the entry's own hold; an entry that isn't decoded counts 0.
    if (entry && entry->decoded.use_count() == 1) entry->decoded.reset();
}

void Add(std::string name, std::shared_ptr<Asset> asset) {
    AssetLibrary::Get().AddLoose(std::move(name), std::move(asset));
}

void ReleaseUnused() {
    // Dropping one asset can leave those it referred to unused.
    for (bool released = true; std::exchange(released, false);) {
        // `|=` doesn't short-circuit, so each pass visits every bundle. An asset that was held
        // only by one in a later bundle goes in the next pass, and a pass that frees nothing ends
        // the loop.
        for (const auto& [name, file] : AssetLibrary::Get().GetPacked()) released |= file->ReleaseUnused();
    }
}

std::vector<std::string> List(std::string_view kind) {
    std::vector<std::string> names;
    for (const auto& [bundle, file] : AssetLibrary::Get().GetPacked()) {
        for (const auto& [key, entry] : file->GetEntries()) {
            if (kind.empty() || entry.kind == kind) names.emplace_back(entry.name);
        }
    }
    return names;
}

}  // namespace Assets
}  // namespace Engine
