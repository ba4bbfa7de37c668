/*
 * Keeps a list of audio clips together with a name index, and sorts the list by the numbers in the
 * clip names. Lookups and changes by name go through m_AudioMap, which is handed the list on each
 * call, while random picks and sorting work on the list alone.
 */
#include "pellam/resources/audio/AudioClipData.h"

#include "base/Parse.h"
#include "pellam/kernel/RandomHelper.h"

namespace Pellam {

void AudioClipData::Describe(Engine::Fields<AudioClipData>& fields) {
    fields.Optional("m_AudioClips", &AudioClipData::m_AudioClips);
}

AudioClipData::ClipPtr AudioClipData::GetRandomClip() const {
    // On an empty list no index is valid, so GetAudioClip throws whatever number is drawn.
    return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClips.size())));
}

AudioClipData::ClipPtr AudioClipData::Find(std::string_view clipName) {
    return m_AudioMap.Find(m_AudioClips, clipName);
}

void AudioClipData::AddAudioClip(const ClipPtr& clip) { m_AudioMap.Add(m_AudioClips, clip); }

void AudioClipData::ClearAllData() { m_AudioMap.Clear(m_AudioClips); }

void AudioClipData::BuildMap() { m_AudioMap.Build(m_AudioClips); }

// Unnumbered clips tie with every other, which is no ordering that std::sort may be given. Insertion copes with it.
void AudioClipData::SortAsFileName() {
    for (size_t next = 1; next < m_AudioClips.size(); ++next) {
        for (size_t i = next; i > 0; --i) {
            ClipPtr& left = m_AudioClips[i - 1];
            ClipPtr& right = m_AudioClips[i];
            // With "step_3" before "step_1" the result is 3 - 1 = 2, so they swap. A tie or a null
            // clip ends the move, which keeps clips with equal numbers in their order.
            if (!left || !right || AudioClipComparor(*left, *right) <= 0) break;
            std::swap(left, right);
        }
    }
}

int AudioClipData::AudioClipComparor(const Engine::AudioClip& a, const Engine::AudioClip& b) {
    const int first = GetNumFromFileName(a.GetName());
    const int second = GetNumFromFileName(b.GetName());
    // Neither number is negative when they are subtracted, so the difference can't overflow.
    return first < 0 || second < 0 ? 0 : first - second;
}

int AudioClipData::GetNumFromFileName(std::string_view fileName) {
    const size_t separator = fileName.rfind('_');
    if (separator == fileName.npos) return -1;
    // "step_left_12" gives 12, while "step_left" throws. A throw during sorting leaves the list
    // partly sorted, but with all its clips.
    const std::optional<int> number = Base::ParseInt(fileName.substr(separator + 1));
    if (!number) throw std::invalid_argument("No number ends the name " + std::string(fileName));
    return *number;
}

}  // namespace Pellam
