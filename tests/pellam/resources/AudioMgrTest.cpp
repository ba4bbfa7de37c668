/*
 * Plays sounds in simulated time and checks how long each lasts, whether it is heard and what it
 * leaves behind. AudioMgr returns an id for a play, or -1 when it turns one down. The helpers look
 * up the AudioUnit of that id, which can't be found any more once the play is over. A new play
 * takes the next id, and several tests count on that.
 */
#include "pellam/resources/audio/AudioMgr.h"

#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/audio/AudioClipData.h"
#include "pellam/resources/audio/AudioUnit.h"
#include "pellam/resources/audio/SoundButton.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

constexpr char kShort[] = "Click";
constexpr char kLong[] = "sound_victory";
constexpr double kFewFrames = 0.1;

class AudioMgrTest : public Testing::EngineTest {
protected:
    // m_Audio is set before this body runs, so the manager exists before the resources are ready.
    AudioMgrTest() { ResMgr::S()->InitResMgr(); }

    // A play outlasts its clip by the margin.
    static float Duration(const char* name) {
        return Engine::Assets::Find<Engine::AudioClip>(name)->GetLength() + AudioUnit::kEndMargin;
    }
    static bool IsActive(int id) { return AudioUnit::GetAudioUnitByID(id) != nullptr; }
    // A muted play is active without sounding.
    static bool IsSounding(int id) {
        return IsActive(id) && AudioUnit::GetAudioUnitByID(id)->audioSource()->IsPlaying();
    }
    // Measures real time, so it also works while the game's time stands still.
    double SecondsUntilOver(int id) {
        const double start = Engine::Time::RealSeconds();
        StepUntil([&] { return !IsActive(id); });
        return Engine::Time::RealSeconds() - start;
    }

    Handle<AudioMgr> m_Audio = AudioMgr::S();
};

TEST_F(AudioMgrTest, AMutedSoundStillRunsItsCourseInRealTime) {
    Engine::Time::SetScale(0);
    m_Audio->SetIsSoundEnable(false);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Engine::Prefs::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 0);
    std::vector<int> ends;
    constexpr int kEvent = 4242;
    EventSystem::S()->Register(
        kEvent, [&](int, const Args& args) { ends.push_back(args.Get<std::shared_ptr<AudioUnit>>(0)->id()); });
    const int music = m_Audio->PlayBg("BGM");
    // The callback and the event both report the end, so the id is expected twice.
    const int id = m_Audio->PlaySound(
        kLong, false, [&](int ended) { ends.push_back(ended); }, kEvent);
    Wait(kFewFrames);
    EXPECT_TRUE(IsSounding(music) && !IsSounding(id));
    // The frames already waited count toward the length.
    EXPECT_NEAR(SecondsUntilOver(id) + kFewFrames, Duration(kLong), kFewFrames);
    EXPECT_THAT(ends, testing::ElementsAre(id, id));
    EXPECT_FALSE(m_Audio->Stop(id));
}

TEST_F(AudioMgrTest, MusicIsNotRestartedAndFollowsItsSwitch) {
    m_Audio->SetIsMusicEnable(false);
    const int id = m_Audio->PlayBg("BGM");
    Wait(kFewFrames);
    EXPECT_FALSE(IsSounding(id));
    m_Audio->SetIsMusicEnable(true);
    // The music was started silently, so switching it on needs no new play.
    EXPECT_TRUE(IsSounding(id));
    EXPECT_EQ(m_Audio->PlayBg("BGM"), id);
    EXPECT_EQ(m_Audio->PlayBg(kLong), id + 1);
    EXPECT_FALSE(IsActive(id));
}

TEST_F(AudioMgrTest, ShotsShareAChannelAndSingletonsExcludeEachOther) {
    const int shot = m_Audio->PlaySoundShoot(kShort);
    for (int i = 0; i < 20; ++i) {
        Wait(kFewFrames);
        // Each shot puts the end off: twenty-one shots over two seconds stay one play, which ends
        // a full length after the last.
        EXPECT_EQ(m_Audio->PlaySoundShoot(kShort), shot);
    }
    EXPECT_NEAR(SecondsUntilOver(shot), Duration(kShort), kFewFrames);

    const int first = m_Audio->PlaySoundSingleton(kShort, false);
    // The flag decides which play gives way: false turns the new one down, true ends the old one.
    EXPECT_EQ(m_Audio->PlaySoundSingleton(kShort, false), -1);
    const int second = m_Audio->PlaySoundSingleton(kShort, true);
    Wait(kFewFrames);
    EXPECT_TRUE(first > shot && !IsActive(first) && IsActive(second));
}

TEST_F(AudioMgrTest, APausePutsTheEndOffAndALoopGoesOnAfterIt) {
    int loops = 0;
    const int once = m_Audio->PlaySound(kLong);
    const int looping = m_Audio->PlaySound(kLong, true, [&](int) { ++loops; });
    Wait(0.5);
    for (const int id : {once, looping}) m_Audio->Pause(id);
    // Ten seconds of pause must not count toward either end.
    Wait(10);
    for (const int id : {once, looping}) m_Audio->Resume(id);
    EXPECT_NEAR(SecondsUntilOver(once), Duration(kLong) - 0.5, kFewFrames);
    Wait(2 * Duration(kLong) + kFewFrames);
    // The first loop ended together with the other sound, and two more lengths make three.
    EXPECT_EQ(loops, 3);
}

TEST_F(AudioMgrTest, APlayStartedFromAFinishCallbackIsNotCutOff) {
    // Another clip, the same clip, and another clip after stopping the unit that is just ending.
    const std::function<int(int)> followers[] = {
        [&](int) { return m_Audio->PlayBg(kLong, false); },
        [&](int) { return m_Audio->PlayBg(kShort, false); },
        [&](int ended) { return m_Audio->Stop(ended), m_Audio->PlayBg(kLong, false); },
    };
    for (const auto& follow : followers) {
        int next = -1;
        m_Audio->PlayBg(kShort, false, [&](int ended) { next = follow(ended); });
        ASSERT_TRUE(StepUntil([&] { return next != -1; }));
        // A play that was ended along with its predecessor would not last longer than the margin.
        EXPECT_GT(SecondsUntilOver(next), AudioUnit::kEndMargin);
    }

    int next = -1;
    m_Audio->PlaySound(kShort, false, [&](int ended) {
        m_Audio->Stop(ended);
        next = m_Audio->PlaySound(kLong);
    });
    ASSERT_TRUE(StepUntil([&] { return next != -1; }));
    EXPECT_NEAR(SecondsUntilOver(next), Duration(kLong), kFewFrames);
}

TEST_F(AudioMgrTest, FailedAndFinishedPlaysLeaveNothingBehind) {
    // Failed plays have to give their loaders back as well, so the count must return to this.
    const int loaders = ResLoader::activeResLoaderCount();
    ExpectError("Not Find ResCreate For Res:absent");
    for (const int id : {m_Audio->PlaySound(""), m_Audio->PlaySound("absent"), m_Audio->PlayBg("absent"),
                         m_Audio->PlaySoundShoot("absent")}) {
        EXPECT_EQ(id, -1);
    }
    ExpectError("Asset Is Invalid AudioClip:icon_coin");
    m_Audio->PlaySound("icon_coin");
    // Twelve plays overlap, but only six sources may remain once they are over.
    for (int i = 0; i < 12; ++i) m_Audio->PlaySound(kShort);
    Wait(2);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    EXPECT_EQ(m_Audio->Object().GetComponents<Engine::AudioSource>().size(), 5 + 1);
}

TEST_F(AudioMgrTest, ButtonsPlayTheirOwnSoundOrTheDefault) {
    SoundButton::SetDefaultClickSound(kShort);
    const std::pair<std::string, std::string> cases[] = {
        {"SoundButton: {}", kShort},
        {"SoundButton: {m_ClickSound: sound_victory}", kLong},
        {"SoundButton: {m_UseDefaultSound: false}", ""},
        {"SoundButton: {m_IsSoundEnable: false}", ""},
        {"{Button: {}, ButtonSoundCompo: {}}", kShort},
    };
    for (const auto& [yaml, sound] : cases) {
        // Shows where the ids stand, so a click that plays a sound must get the next one.
        const int before = m_Audio->PlaySound(kShort);
        Engine::Pointer::SendClick(Spawn(yaml));
        const auto unit = AudioUnit::GetAudioUnitByID(before + 1);
        EXPECT_EQ(unit ? unit->audioName() : "", sound) << yaml;
    }
}

TEST_F(AudioMgrTest, ClipsSortByTheNumberInTheirNames) {
    AudioClipData data;
    for (const char* name : {"a_10", "a_2", "a_3", "a_2"}) {
        // A copy, since renaming the clip itself would change the shared asset.
        const auto clip = std::make_shared<Engine::AudioClip>(*Engine::Assets::Find<Engine::AudioClip>(kShort));
        clip->SetName(name);
        data.AddAudioClip(clip);
    }
    data.SortAsFileName();
    // By number 2 comes before 10, and the second a_2 adds no entry.
    EXPECT_THAT(data.audioClipList(), testing::ElementsAre(data.Find("a_2"), data.Find("a_3"), data.Find("a_10")));
}

}  // namespace
}  // namespace Pellam
