#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class SoundFile;

// A sound, kept as its WAV, FLAC or Ogg Vorbis file until it is first played. It needs no sound device.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kKind = "sound";

    // Throws std::runtime_error unless the bytes are a mono or stereo sound file.
    explicit AudioClip(std::string fileBytes);
    // The same for bytes that the clip reads where they lie, keeping `holder`, which keeps them alive.
    AudioClip(std::string_view fileBytes, std::shared_ptr<const void> holder);

    // In seconds.
    float GetLength() const { return static_cast<float>(m_Frames) / static_cast<float>(m_Rate); }
    int GetChannels() const { return m_Channels; }
    int GetSampleRate() const { return m_Rate; }

    // The samples of all channels in turn. This and Reader throw std::runtime_error when the bytes no longer hold the
    // sound that they held when the clip was made.
    std::vector<std::int16_t> Decode() const;

    // Decodes a clip a piece at a time, for one too long to be held decoded. It reads the clip's bytes, so the clip
    // must outlive it.
    class Reader {
    public:
        explicit Reader(const AudioClip& clip);
        ~Reader();

        // The next frames, up to that many; none at the end.
        std::vector<std::int16_t> Read(std::int64_t frames);
        void Rewind();

    private:
        std::unique_ptr<SoundFile> m_File;
        int m_Channels;
    };

private:
    explicit AudioClip(const std::shared_ptr<const std::string>& fileBytes) : AudioClip(*fileBytes, fileBytes) {}
    std::unique_ptr<SoundFile> Open() const;

    std::string_view m_File;
    std::shared_ptr<const void> m_Holder;
    std::int64_t m_Frames = 0;
    int m_Channels = 0;
    int m_Rate = 0;
};

}  // namespace Engine
