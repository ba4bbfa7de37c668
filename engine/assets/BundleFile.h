#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Engine {

// The bytes of one bundle with their table of contents, and the assets that have been decoded from them.
class BundleFile {
public:
    struct Entry {
        std::string_view name;
        std::string_view kind;
        std::string_view path;  // Of its source, below content/.
        std::string_view bytes;
        std::shared_ptr<const void> holder;  // Keeps the bytes alive, for an asset that reads them again later.

        std::shared_ptr<Asset> decoded;
        bool isDecoding = false;
    };

    static std::string Encode(std::span<const Entry> entries);
    // Null when the bytes are damaged.
    static std::shared_ptr<BundleFile> Decode(std::string bytes);
    // The same for bytes that someone else holds: the bundle keeps `holder` for as long as it reads them.
    static std::shared_ptr<BundleFile> Decode(std::string_view bytes, std::shared_ptr<const void> holder);
    // What assets are looked up by: the name in lower case, without folder and extension.
    static std::string KeyOf(std::string_view name);

    std::map<std::string, Entry, std::less<>>& GetEntries() { return m_Entries; }
    Entry* Find(std::string_view key);
    // Drops the decoded assets that nobody else holds, and tells whether there were any. Entries that share an asset,
    // as the sprites of an atlas share it, are dropped together.
    bool ReleaseUnused();

private:
    bool ReadContents(std::string_view bytes);

    std::shared_ptr<const void> m_Holder;
    // The entries' names, kinds and paths, copied out of the bytes: they are read long after the package's pages were
    // dropped, and must still name the asset when the package has changed since.
    std::string m_Labels;
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace Engine
