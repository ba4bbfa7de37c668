/*
 * Writes and reads a bundle: a signature, a checksum of all that follows it, a count, and four
 * texts for each entry. Reading copies the labels into one string of the file's own, while the
 * asset bytes stay views into the input, which the holder keeps alive. Entries cache their decoded
 * assets until ReleaseUnused finds that nothing else holds them.
 */
#include "engine/assets/BundleFile.h"

#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Text.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature = "Torvane bundle 1";

}  // namespace

std::string BundleFile::Encode(std::span<const Entry> entries) {
    Base::ByteWriter body;
    body.WriteCount(entries.size());
    for (const Entry& entry : entries) {
        for (const std::string_view text : {entry.name, entry.kind, entry.path, entry.bytes}) body.WriteText(text);
    }
    // The head is built last because its checksum covers the finished body.
    Base::ByteWriter head;
    head.WriteText(kSignature);
    head.Write(Base::Checksum(body.GetBytes()));
    return head.GetBytes() + body.GetBytes();
}

std::shared_ptr<BundleFile> BundleFile::Decode(std::string bytes) {
    // The string moves to its final place before a view of it is taken, as moving a short string
    // would move its characters too.
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    return Decode(*owned, owned);
}

std::shared_ptr<BundleFile> BundleFile::Decode(std::string_view bytes, std::shared_ptr<const void> holder) {
    auto file = std::make_shared<BundleFile>();
    file->m_Holder = std::move(holder);
    return file->ReadContents(bytes) ? file : nullptr;
}

bool BundleFile::ReadContents(std::string_view bytes) {
    try {
        Base::ByteReader reader(bytes);
        if (reader.ReadText() != kSignature) return false;
        const auto checksum = reader.Read<std::uint64_t>();
        // Checked before the count and the entries are read, so that damaged ones aren't parsed.
        if (checksum != Base::Checksum(reader.GetRest())) return false;
        std::vector<Entry> entries;
        std::size_t labelBytes = 0;
        for (std::size_t left = reader.ReadCount(); left > 0; --left) {
            // A braced list is evaluated from left to right, so these four reads follow the order
            // in which Encode writes the fields.
            const Entry& entry = entries.emplace_back(
                Entry{reader.ReadText(), reader.ReadText(), reader.ReadText(), reader.ReadText(), m_Holder});
            labelBytes += entry.name.size() + entry.kind.size() + entry.path.size();
        }
        // Reserved whole, so that the views into it stay where they are.
        m_Labels.reserve(labelBytes);
        const auto keep = [this](std::string_view label) {
            const std::size_t at = m_Labels.size();
            m_Labels.append(label);
            return std::string_view(m_Labels).substr(at);
        };
        for (Entry& entry : entries) {
            entry.name = keep(entry.name);
            entry.kind = keep(entry.kind);
            entry.path = keep(entry.path);
            m_Entries.emplace(KeyOf(entry.name), entry);
        }
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

std::string BundleFile::KeyOf(std::string_view name) {
    // "Art/Door.Open.png" becomes "door": the name is cut at its first dot, not its last, so
    // "Door.Shut" has the same key. Without a slash or a dot, nothing is cut.
    name.remove_prefix(name.rfind('/') + 1);
    return Base::ToLower(name.substr(0, name.find('.')));
}

BundleFile::Entry* BundleFile::Find(std::string_view key) {
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : &found->second;
}

bool BundleFile::ReleaseUnused() {
    // Entries can share one count: each sprite of an atlas holds the whole atlas. Those go together, once they are all
    // that holds it.
    std::map<std::weak_ptr<Asset>, std::vector<Entry*>, std::owner_less<>> holders;
    for (auto& [key, entry] : m_Entries) {
        if (entry.decoded) holders[entry.decoded].push_back(&entry);
    }
    bool released = false;
    for (const auto& [asset, entries] : holders) {
        // The weak keys add nothing to the count. Three sprites of one atlas that only their
        // entries hold count 3 for 3 entries and go; one more user makes it 4, and all three stay.
        if (asset.use_count() != static_cast<long>(entries.size())) continue;
        for (Entry* entry : entries) entry->decoded.reset();
        released = true;
    }
    return released;
}

}  // namespace Engine
