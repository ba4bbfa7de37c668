/*
 * Drives Timer by frames of a fixed length and checks in which frame each callback comes.
 * Post2Really counts real time and Post2Scale game time; both return an id for Cancel and pass the
 * callback the number of its tick. Callbacks run inside a frame, so a test sees nothing until it
 * steps the application.
 */
#include "pellam/kernel/Timer.h"

#include "engine/app/Time.h"
#include "pellam/kernel/EventSystem.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimerTest : public Testing::EngineTest {
protected:
    // A length of frame that sums without rounding.
    static constexpr float kFrame = 1.0f / 16;

    void Frames(int count) {
        while (count-- > 0) m_App.Step(false, kFrame);
    }

    std::vector<int> m_Ticks;
    const Pellam::Run<int> m_Record = [this](int tick) { m_Ticks.push_back(tick); };
};

TEST_F(TimerTest, FiresStrictlyAfterItsDelayAndDriftsByAFrame) {
    const int id = Timer::S()->Post2Really(m_Record, 2 * kFrame, 3);
    std::vector<size_t> counts;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        counts.push_back(m_Ticks.size());
    }
    // After two frames the time equals the delay, which isn't enough, so the third fires. The next
    // delay counts from that frame, which gives a period of three frames instead of two.
    EXPECT_THAT(counts, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3));
    EXPECT_THAT(m_Ticks, ElementsAre(1, 2, 3));
    EXPECT_FALSE(Timer::S()->Cancel(id));
    EXPECT_EQ(Timer::S()->Post2Scale(m_Record, 1), id + 1);
}

TEST_F(TimerTest, GameTimeStopsWithTheScaleAndRunsAfterRealTime) {
    Timer::S()->Post2Scale([&](int) { m_Ticks.push_back(-1); }, 0);
    Timer::S()->Post2Really(m_Record, 0, Timer::kForever);
    Engine::Time::SetScale(0);
    Frames(2);
    Engine::Time::SetScale(1);
    Frames(1);
    // The real timer ticks through the two frozen frames, and goes first in the third although it
    // was posted later.
    EXPECT_THAT(m_Ticks, ElementsAre(1, 2, 3, -1));
}

TEST_F(TimerTest, CancelsFromOutsideAndFromWithin) {
    const int pending = Timer::S()->Post2Scale(m_Record, 0);
    EXPECT_TRUE(Timer::S()->Cancel(pending));
    // Cancelling again before the next frame succeeds too.
    EXPECT_TRUE(Timer::S()->Cancel(pending));
    EXPECT_FALSE(Timer::S()->Cancel(Timer::kNone));

    int id = Timer::kNone;
    // Takes id by reference, since the timer gets its id only after this is made.
    const auto stopAtTwo = [&](int tick) {
        if (tick == 2) Timer::CancelAndClear(id);
        m_Ticks.push_back(tick);
    };
    // A negative delay still gives only one tick a frame.
    id = Timer::S()->Post2Scale(stopAtTwo, -1, Timer::kForever);
    Frames(1);
    EXPECT_THAT(m_Ticks, ElementsAre(1));
    Frames(4);
    EXPECT_THAT(m_Ticks, ElementsAre(1, 2));
}

TEST_F(TimerTest, AThrowingCallbackKeepsItsTimerAndItsNeighbours) {
    ExpectError("disk full");
    Timer::S()->Post2Really([](int) { throw std::runtime_error("disk full"); }, 0, 3);
    Timer::S()->Post2Scale(m_Record, 0, Timer::kForever);
    Frames(4);
    // A throw counts as a tick, so the timer ends after three.
    EXPECT_EQ(m_Log.Count("disk full"), 3);
    EXPECT_EQ(m_Ticks.size(), 4u);
}

TEST_F(TimerTest, EndsWithItsOwner) {
    const Handle<SceneObject> owner = SceneObject::Create("Owner");
    const int id = Timer::S()->Post2Scale({owner, m_Record}, 0, Timer::kForever);
    Engine::DestroyNow(owner);
    Frames(1);
    EXPECT_THAT(m_Ticks, IsEmpty());
    EXPECT_FALSE(Timer::S()->Cancel(id));
}

TEST_F(TimerTest, ADateCountsInWholeSecondsTowardNow) {
    // Fractions are cut off toward zero and a past date gives 0; half a second ago passes
    // silently, a whole second warns.
    const std::tuple<double, float, int> cases[] = {{2.9, 2, 0}, {-0.5, 0, 0}, {-1, 0, 1}};
    for (const auto& [ahead, delay, warnings] : cases) {
        const int id = Timer::S()->Post2Really(m_Record, Engine::Time::Now().AddSeconds(ahead));
        EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id)->DelayTime(), delay);
        EXPECT_EQ(m_Log.Count("Timer Set Pass Time..."), warnings);
    }
}

TEST_F(TimerTest, AnnouncesTheNewYearOnce) {
    m_App.GetSimulatedClock().SetLocalTime({2026, 12, 31, 23, 58, 30});
    Timer::S();
    int days = 0;
    EventSystem::S()->Register(EngineEventID::OnDateUpdate, [&](int, const Args&) { ++days; });
    // The clock reaches 23:59:31, 00:00:32 and 00:01:33, so only the second step crosses midnight.
    for (const int wanted : {0, 1, 1}) {
        m_App.Step(false, 61);
        EXPECT_EQ(days, wanted);
    }
}

}  // namespace
}  // namespace Pellam
