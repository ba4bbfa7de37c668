#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

// A sound, kept as its WAV, FLAC or Ogg Vorbis file until it is first played. It needs no sound device.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kKind = "sound";

    // Throws std::runtime_error unless the bytes are a mono or stereo sound file.
    explicit AudioClip(std::string_view fileBytes);

    // In seconds.
    float GetLength() const { return static_cast<float>(m_Frames) / static_cast<float>(m_Rate); }
    int GetChannels() const { return m_Channels; }
    int GetSampleRate() const { return m_Rate; }

    // The samples of all channels in turn.
    std::vector<std::int16_t> Decode() const;

private:
    std::string m_File;
    std::int64_t m_Frames = 0;
    int m_Channels = 0;
    int m_Rate = 0;
};

}  // namespace Engine
