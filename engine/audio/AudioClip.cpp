/*
 * Reads sound bytes in memory through libsndfile and turns them into 16-bit samples, whole or a
 * piece at a time. SoundFile poses as a file for the library, with callbacks that move an offset
 * over the bytes. The clip's constructor opens one briefly to check and store the frame count,
 * channels and rate. Decode and each Reader open their own through Open, so their positions don't
 * disturb one another.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// A damaged header must not make us reserve gigabytes.
constexpr sf_count_t kLongestSeconds = 30 * 60;

}  // namespace

// A sound file in memory, open for reading.
class SoundFile {
public:
    // The library calls back into this object while it opens, so the bytes, offset, callbacks and
    // info must be declared before m_File. It also keeps `this`, so the object must stay where it
    // is.
    explicit SoundFile(std::string_view bytes)
        : m_Bytes(bytes), m_File(sf_open_virtual(&m_Io, SFM_READ, &m_Info, this)) {
        if (!m_File) throw std::runtime_error(std::string("Not a sound file: ") + sf_strerror(nullptr));
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile() { sf_close(m_File); }

    const SF_INFO& GetInfo() const { return m_Info; }
    SNDFILE* Get() const { return m_File; }

private:
    static SoundFile& Self(void* user) { return *static_cast<SoundFile*>(user); }
    static sf_count_t GetSize(void* user) { return std::ssize(Self(user).m_Bytes); }
    static sf_count_t Tell(void* user) { return Self(user).m_Offset; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : GetSize(user);
        // Keeps the offset within the bytes, since string_view::copy throws when it starts past
        // the end. With 1000 bytes, seeking 50 past the end gives 1050, which becomes 1000.
        return Self(user).m_Offset = std::clamp<sf_count_t>(base + offset, 0, GetSize(user));
    }

    static sf_count_t Read(void* into, sf_count_t count, void* user) {
        SoundFile& self = Self(user);
        // Near the end this copies only what is left, and at the end 0 bytes.
        const auto read = static_cast<sf_count_t>(self.m_Bytes.copy(static_cast<char*>(into), count, self.m_Offset));
        self.m_Offset += read;
        return read;
    }

    std::string_view m_Bytes;
    sf_count_t m_Offset = 0;
    // The null is the write callback, which a file opened with SFM_READ doesn't need.
    SF_VIRTUAL_IO m_Io{GetSize, Seek, Read, nullptr, Tell};
    SF_INFO m_Info{};
    SNDFILE* m_File;
};

// The string moves to shared storage first, so that the view and the holder refer to the same
// string.
AudioClip::AudioClip(std::string fileBytes) : AudioClip(std::make_shared<const std::string>(std::move(fileBytes))) {}

AudioClip::AudioClip(std::string_view fileBytes, std::shared_ptr<const void> holder)
    : m_File(fileBytes), m_Holder(std::move(holder)) {
    // Copied, because the temporary SoundFile is gone after this line.
    const SF_INFO info = SoundFile(m_File).GetInfo();
    // At 44100 Hz the limit is 1800 * 44100 = 79,380,000 frames.
    if (info.channels > 2 || info.frames <= 0 || info.frames > kLongestSeconds * info.samplerate) {
        throw std::runtime_error("A sound must be mono or stereo, and neither empty nor endless");
    }
    m_Frames = info.frames;
    m_Channels = info.channels;
    m_Rate = info.samplerate;
}

std::unique_ptr<SoundFile> AudioClip::Open() const {
    auto file = std::make_unique<SoundFile>(m_File);
    // The bytes are read again each time, and a package changed under the game may hold another sound there: more
    // channels than the clip's would overrun what it reads into.
    if (file->GetInfo().channels != m_Channels || file->GetInfo().frames < m_Frames)
        throw std::runtime_error("The sound's file has changed since it was first read");
    return file;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(m_Frames * m_Channels));
    // The opened file lives until the end of this statement. If fewer frames can be read, the
    // remaining samples stay zero, which is silence.
    sf_readf_short(Open()->Get(), samples.data(), m_Frames);
    return samples;
}

AudioClip::Reader::Reader(const AudioClip& clip) : m_File(clip.Open()), m_Channels(clip.m_Channels) {}

// Defined here because the header only declares SoundFile, and unique_ptr needs the whole type to
// delete it.
AudioClip::Reader::~Reader() = default;

std::vector<std::int16_t> AudioClip::Reader::Read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * m_Channels));
    const sf_count_t read = sf_readf_short(m_File->Get(), samples.data(), frames);
    // Counts are in frames: when 1000 stereo frames are asked for and 300 are left, 2000 samples
    // shrink to 600.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0) * m_Channels));
    return samples;
}

void AudioClip::Reader::Rewind() { sf_seek(m_File->Get(), 0, SEEK_SET); }

}  // namespace Engine
