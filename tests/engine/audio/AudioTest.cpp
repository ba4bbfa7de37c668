/*
 * Checks audio by the samples it yields, with no sound device needed. The mixer is switched to
 * capture, and Listen then runs a frame and takes that frame's stretch of sound in turn, giving
 * back the loudest sample. The tests compare such peaks with two thresholds after changing a
 * source. One test turns to a device that can't open, and judges by the state of the source and
 * the log.
 */
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() { Mixer::UseCapture(); }

    // The peak of the next stretch of sound, with the frames running alongside.
    float Listen(float seconds) {
        float peak = 0;
        // Listen(0.5f) runs 30 frames. Each Step comes before its capture, so that a change made
        // by the test has reached the mixer when the sound is taken.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            for (float sample : Mixer::Capture(1.0f / 60)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
    // The first tenth of a second is heard but not judged, which leaves a sound time to fade out.
    // Only the 0.3 seconds after it must be silent.
    bool FallsSilent() { return Listen(0.1f), Listen(0.3f) < kSilence; }

    // The thresholds lie far apart, so a faint remainder counts neither as silence nor as sound.
    static constexpr float kSilence = 1e-4f;
    static constexpr float kAudible = 0.02f;

    std::shared_ptr<AudioClip> m_Click = Assets::Find<AudioClip>("Click");
    std::shared_ptr<AudioClip> m_Roar = Assets::Find<AudioClip>("sound_dragon_roar");
    Handle<AudioSource> m_Source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysPausesLoopsAndFollowsItsSwitch) {
    m_Source->SetClip(m_Roar);
    EXPECT_TRUE(FallsSilent());
    m_Source->Play();
    EXPECT_GT(Listen(1), kAudible);
    m_Source->Pause();
    EXPECT_TRUE(FallsSilent());
    m_Source->Play();
    m_Source->SetPitch(2);
    // One second was heard before the pause, and the rest goes by in half its time at pitch 2. It
    // ends here only if playing went on from where it was paused.
    EXPECT_GT(Listen((m_Roar->GetLength() - 1) / 2), kAudible);
    EXPECT_TRUE(FallsSilent());
    EXPECT_FALSE(m_Source->IsPlaying());

    m_Source->SetEnabled(false);
    m_Source->SetClip(m_Click);
    m_Source->SetLooping(true);
    m_Source->Play();
    // While the source is switched off, neither its clip nor a one-shot may be heard.
    m_Source->PlayOneShot(m_Roar);
    EXPECT_TRUE(FallsSilent());
    m_Source->SetEnabled(true);
    Listen(1);
    EXPECT_GT(Listen(0.2f), kAudible);
    DestroyNow(m_Source);
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioTest, OneShotsAddUpAndNeverTakeTheMusicsVoice) {
    m_Source->SetVolume(0.2f);
    m_Source->PlayOneShot(m_Click);
    const float one = Listen(0.3f);
    m_Source->PlayOneShot(m_Click);
    m_Source->PlayOneShot(m_Click);
    // Two clicks started in the same frame line up sample by sample, so their peak is twice that
    // of one.
    EXPECT_NEAR(Listen(0.3f) / one, 2, 0.1f);

    m_Source->SetClip(Assets::Find<AudioClip>("BGM"));
    m_Source->SetLooping(true);
    m_Source->SetVolume(1);
    m_Source->Play();
    const auto crowd = SceneObject::Create("Crowd");
    for (int i = 0; i < 100; ++i) crowd->AddComponent<AudioSource>()->PlayOneShot(m_Click);
    // The first half second, which has the crowd's clicks in it, isn't judged; the music must
    // still be there in the second.
    Listen(0.5f);
    EXPECT_GT(Listen(0.5f), kAudible);
}

// The music is long enough to be decoded as it plays.
TEST_F(AudioTest, TheMusicLoopsPastItsEndAndGoesOnAfterAFrameThatOutlastsWhatIsQueued) {
    m_Source->SetClip(Assets::Find<AudioClip>("BGM"));
    m_Source->SetLooping(true);
    // At pitch 8 the whole piece goes by in an eighth of its length, which keeps the test short.
    m_Source->SetPitch(8);
    m_Source->Play();
    Listen(m_Source->GetClip()->GetLength() / 8);
    EXPECT_GT(Listen(0.5f), kAudible);

    m_Source->SetPitch(1);
    Step();
    // Five seconds are taken with no frame in between, so nothing can queue more music meanwhile.
    // The source has to pick up again by itself.
    Mixer::Capture(5);
    EXPECT_GT(Listen(0.5f), kAudible);
    m_Source->SetLooping(false);
    m_Source->Stop();
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioTest, WithoutADeviceItWarnsOnceAndKeepsTime) {
    setenv("ALSOFT_DRIVERS", "wave", 1);  // This one can't open, having no file to write to.
    Mixer::UseDevice();
    m_Source->SetClip(m_Roar);
    m_Source->Play();
    m_Source->PlayOneShot(m_Click);
    // Checked 0.1 seconds before the clip's end and 0.1 seconds after it, so the source must keep
    // time though nothing is heard.
    Wait(m_Roar->GetLength() - 0.1);
    EXPECT_TRUE(m_Source->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(m_Source->IsPlaying());
    // Both Play and PlayOneShot ran without a device, yet there is one warning.
    EXPECT_EQ(m_Log.Count("no sound device"), 1);
}

TEST(AudioClipTest, RefusesWhatIsNoSound) {
    EXPECT_THROW(AudioClip(""), std::runtime_error);
    // This one starts with the right marker for FLAC, so it gets past a look at the first bytes
    // and must fail in decoding.
    EXPECT_THROW(AudioClip("fLaC and then nothing that makes sense"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
