#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "base/Console.h"
#include "base/StartTrace.h"
#include "engine/Math.h"
#include "engine/app/App.h"

namespace Engine::Mixer {
namespace {

constexpr int kVoices = 48;
// The library smooths a change of volume over its next block of samples, which these frames outlast.
constexpr int kFadeFrames = 4;
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;
// A longer clip, such as the music, is decoded as it plays rather than held decoded: a few minutes would take tens of
// megabytes and a long frame to decode. What is queued ahead outlasts the longest frames of a start.
constexpr float kLongestDecodedSeconds = 10;
constexpr int kStreamBuffers = 4;
constexpr float kStreamBufferSeconds = 0.5f;

enum class Output { Automatic, Device, Capture };

// An open device with its voices, and the samples of the clips that it has played.
// The buffers that a long clip takes turns to be decoded into.
class Stream {
public:
    explicit Stream(const AudioClip& clip)
        : m_Reader(clip),
          m_Format(clip.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
          m_Rate(clip.GetSampleRate()) {
        alGenBuffers(kStreamBuffers, m_Buffers.data());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // The source must have let go of the buffers.
    ~Stream() { alDeleteBuffers(kStreamBuffers, m_Buffers.data()); }

    void Begin(ALuint source) {
        for (const ALuint buffer : m_Buffers) Queue(source, buffer, false);
    }

    // Refills what has been played. A frame that outlasted the queued sound has let the source stop, and it goes on.
    void Update(ALuint source, bool loop) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(source, buffer, loop);
        }
        ALint queued = 0, state = AL_STOPPED;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (queued > 0 && state == AL_STOPPED) alSourcePlay(source);
    }

private:
    void Queue(ALuint source, ALuint buffer, bool loop) {
        const auto frames = static_cast<std::int64_t>(kStreamBufferSeconds * static_cast<float>(m_Rate));
        std::vector<std::int16_t> samples = m_Reader.Read(frames);
        if (samples.empty() && loop) {
            m_Reader.Rewind();
            samples = m_Reader.Read(frames);
        }
        if (samples.empty()) return;
        alBufferData(buffer, m_Format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     m_Rate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    AudioClip::Reader m_Reader;
    ALenum m_Format;
    ALsizei m_Rate;
    std::array<ALuint, kStreamBuffers> m_Buffers{};
};

class Device {
public:
    struct Channel {
        ALuint source = 0;
        unsigned serial = 0;  // 0 once its owner has let go.
        bool loop = false;
        int fadeFrames = 0;
        std::unique_ptr<Stream> stream;   // For a long clip. It goes before the clip that it reads.
        std::shared_ptr<AudioClip> clip;  // Null while it is free.
    };

    Device(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        alcMakeContextCurrent(context);
        for (Channel& channel : m_Channels) alGenSources(1, &channel.source);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        for (Channel& channel : m_Channels) {
            alDeleteSources(1, &channel.source);
            channel.stream.reset();
        }
        for (Buffer& buffer : m_Buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    ALCdevice* Get() const { return m_Device; }

    Channel* Find(Voice voice) {
        const auto found = std::ranges::find(m_Channels, voice.serial, &Channel::serial);
        return voice.serial == 0 || found == m_Channels.end() ? nullptr : &*found;
    }

    Channel& Take(const std::shared_ptr<AudioClip>& clip) {
        Channel& channel = *std::ranges::min_element(m_Channels, {}, [](const Channel& other) {
            return std::tuple(other.clip != nullptr, other.loop, other.serial);
        });
        Free(channel);
        channel.clip = clip;
        if (clip->GetLength() > kLongestDecodedSeconds) {
            channel.stream = std::make_unique<Stream>(*clip);
            channel.stream->Begin(channel.source);
        } else {
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(GetBuffer(clip)));
        }
        return channel;
    }

    void Update() {
        for (Channel& channel : m_Channels) {
            if (!channel.clip) continue;
            if (channel.stream) channel.stream->Update(channel.source, channel.loop);
            const bool faded = channel.fadeFrames > 0 && --channel.fadeFrames == 0;
            if (faded || GetState(channel) == AL_STOPPED) Free(channel);
        }
        std::erase_if(m_Buffers, [](const Buffer& buffer) {
            if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
            return buffer.clip.expired();
        });
    }

    static ALint GetState(const Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state;
    }

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint name = 0;
    };

    static void Free(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel = {channel.source};
    }

    ALuint GetBuffer(const std::shared_ptr<AudioClip>& clip) {
        for (const Buffer& buffer : m_Buffers) {
            if (buffer.clip.lock() == clip) return buffer.name;
        }
        const Base::StartTrace::Step step("decode sound {0}", clip->GetName());
        const std::vector<std::int16_t> samples = clip->Decode();
        Buffer& buffer = m_Buffers.emplace_back(Buffer{clip});
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->GetSampleRate());
        return buffer.name;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::array<Channel, kVoices> m_Channels;
    std::vector<Buffer> m_Buffers;
};

Output g_Output = Output::Automatic;
bool g_Tried = false;
std::optional<Device> g_Device;
unsigned g_LastSerial = 0;

// Each of the system's sound libraries prints its own complaints when it finds no device, and has no switch for
// that. Our one warning says it all.
ALCdevice* OpenSystemDevice() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

void Open() {
    // No sound goes through an effect, so voices need no auxiliary sends; each voice would otherwise keep mixing
    // buffers for them (about 0.75 MB in all).
    // clang-format off
    constexpr ALCint kPlayFormat[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    constexpr ALCint kCaptureFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY, kCaptureRate,
                                         ALC_MAX_AUXILIARY_SENDS, 0, 0};
    // clang-format on
    const bool capture = g_Output == Output::Capture;
    const Base::StartTrace::Step step("sound device");
    ALCdevice* device = capture ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSystemDevice();
    if (ALCcontext* context = device ? alcCreateContext(device, capture ? kCaptureFormat : kPlayFormat) : nullptr) {
        g_Device.emplace(device, context);
        return;
    }
    if (device) alcCloseDevice(device);
    Base::Console::Warning("There is no sound device; the game runs silent");
}

Device* OpenOnce() {
    if (!g_Tried && !(g_Output == Output::Automatic && App::IsSimulated())) Open();
    g_Tried = true;
    return g_Device ? &*g_Device : nullptr;
}

Device::Channel* Find(Voice voice) { return g_Device ? g_Device->Find(voice) : nullptr; }

void SetOutput(Output output) {
    Close();
    g_Output = output;
    g_Tried = false;
}

}  // namespace

Voice Start(const std::shared_ptr<AudioClip>& clip, Settings settings) {
    Device* device = OpenOnce();
    if (!device) return {};
    Device::Channel& channel = device->Take(clip);
    const Voice voice{channel.serial = ++g_LastSerial};
    Change(voice, settings);
    alSourcePlay(channel.source);
    return voice;
}

void Change(Voice voice, Settings settings) {
    Device::Channel* channel = Find(voice);
    if (!channel) return;
    channel->loop = settings.loop;
    alSourcef(channel->source, AL_GAIN, Clamp01(settings.volume));
    alSourcef(channel->source, AL_PITCH, std::clamp(settings.pitch, kLowestPitch, kHighestPitch));
    // A stream loops by going back to the start of its clip.
    alSourcei(channel->source, AL_LOOPING, settings.loop && !channel->stream);
}

void SetPaused(Voice voice, bool paused) {
    const Device::Channel* channel = Find(voice);
    if (!channel) return;
    if (paused) {
        alSourcePause(channel->source);
    } else if (Device::GetState(*channel) == AL_PAUSED) {
        alSourcePlay(channel->source);
    }
}

void Stop(Voice voice) {
    Device::Channel* channel = Find(voice);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, 0);
    channel->serial = 0;
    channel->loop = false;
    channel->fadeFrames = kFadeFrames;
}

void Update() {
    if (g_Device) g_Device->Update();
}

void SetSuspended(bool suspended) {
    if (g_Device && g_Output != Output::Capture)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(g_Device->Get());
}

void Close() {
    g_Device.reset();
    g_Tried = true;
}

void UseDevice() { SetOutput(Output::Device); }

void UseCapture() { SetOutput(Output::Capture); }

std::vector<float> Capture(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * kCaptureRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (g_Output == Output::Capture && OpenOnce()) alcRenderSamplesSOFT(g_Device->Get(), samples.data(), frames);
    return samples;
}

}  // namespace Engine::Mixer
