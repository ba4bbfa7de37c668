#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "pellam/kernel/containers/NameIndex.h"

namespace Pellam {

// A settings asset: a list of clips, to pick from by position, by name or at random.
class AudioClipData final : public Engine::Asset {
public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;

    static void Describe(Engine::Fields<AudioClipData>& fields);

    const std::vector<ClipPtr>& audioClipList() const { return m_AudioClips; }
    bool isEmpty() const { return m_AudioClips.empty(); }
    // Both throw std::out_of_range when there is no such clip.
    ClipPtr GetAudioClip(int index) const { return m_AudioClips.at(index); }
    ClipPtr GetRandomClip() const;
    ClipPtr Find(std::string_view clipName);

    // Ignores a clip whose name is taken.
    void AddAudioClip(const ClipPtr& clip);
    void ClearAllData();
    // Throws std::invalid_argument when two clips share a name.
    void BuildMap();

    // By the number after the last "_" of their names.
    void SortAsFileName();
    // 0 when either name has no "_".
    static int AudioClipComparor(const Engine::AudioClip& a, const Engine::AudioClip& b);
    // -1 without a "_". Throws std::invalid_argument when no number follows it.
    static int GetNumFromFileName(std::string_view fileName);

private:
    std::vector<ClipPtr> m_AudioClips;
    NameIndex<Engine::AudioClip, NameClash::Throws> m_AudioMap;
};

}  // namespace Pellam
