/*
 * Pins down how the event bus behaves when its handler list changes, is reset or throws in the
 * middle of a send, and how it treats duplicate and emptied registrations. The fixture names
 * handlers by letter and records each call in a string, so a send's result reads as the order of
 * calls. A test plants a deed under a letter, and the handler of that letter carries it out during
 * the next send that reaches it.
 */
#include "pellam/kernel/EventSystem.h"

#include <map>

#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

constexpr int kKey = 7;

// Handlers named by letters, each of which can be given something to do when it is called.
class EventBus : public testing::Test {
protected:
    void Add(char name) { m_Bus.Register(kKey, Handler(name)); }
    void Remove(char name) { m_Bus.UnRegister(kKey, Handler(name)); }

    // A letter gets its handler once and the same object on later calls, because UnRegister must
    // be given a handler equal to the registered one.
    const OnEvent& Handler(char name) {
        const auto call = [this, name](int, const Args&) {
            m_Heard += name;
            // The deed is taken out of the map before it runs, so it acts in one send only and the
            // following send shows the list it left behind.
            std::exchange(m_Deeds[name], nullptr)();
        };
        return m_Handlers.try_emplace(name, call).first->second;
    }

    std::string Send() {
        m_Heard.clear();
        m_Bus.Send(kKey);
        return m_Heard;
    }

    EventSystem m_Bus;
    std::map<char, OnEvent> m_Handlers;
    std::map<char, Delegate<void()>> m_Deeds;
    std::string m_Heard;
};

// A handler added during a send is normally heard in that same send: A adding D gives ABCD. When
// the last handler removes itself, however, the send ends there. For C with "Dc", D is added and C
// removed, so this send is ABC and D is first heard in the next one, ABD. For A with "aA", A moves
// to the end of the list and is heard twice, ABCA.
TEST_F(EventBus, HandlersMayChangeTheListDuringASend) {
    // The handler `who` adds (capitals) and removes (small letters) those of A, B and C.
    const struct {
        char who;
        std::string_view changes, thisSend, nextSend;
    } cases[] = {{'B', "b", "ABC", "AC"},   {'A', "D", "ABCD", "ABCD"}, {'C', "D", "ABCD", "ABCD"},
                 {'A', "c", "AB", "AB"},    {'A', "ab", "AC", "C"},     {'B', "abc", "AB", ""},
                 {'B', "bcD", "ABD", "AD"}, {'C', "Dc", "ABC", "ABD"},  {'C', "cC", "ABC", "ABC"},
                 {'A', "aA", "ABCA", "BCA"}};
    for (const auto& test : cases) {
        // Empties the bus, so that each case starts from exactly A, B and C.
        m_Bus.OnCacheReset();
        for (const char name : {'A', 'B', 'C'}) Add(name);
        m_Deeds[test.who] = [&] {
            // Capitals come before small letters in ASCII, so `change < 'a'` picks the additions;
            // 'b' - 'a' + 'A' gives 'B'.
            for (const char change : test.changes) change < 'a' ? Add(change) : Remove(change - 'a' + 'A');
        };
        EXPECT_EQ(Send(), test.thisSend) << test.who << test.changes;
        EXPECT_EQ(Send(), test.nextSend) << test.who << test.changes;
    }
}

TEST_F(EventBus, AHandlerHeldOnlyByTheBusMayRemoveItselfAndGrowTheList) {
    // The bus calls its handlers in place, so this one's list moves and its own entry dies while it runs.
    auto heard = std::make_shared<std::string>();
    OnEvent self;
    self = [this, heard, &self](int, const Args&) {
        m_Bus.UnRegister(kKey, self);
        // With this reference gone, the bus holds the only copy left, and unregistering has
        // already dropped that from the list.
        self = nullptr;
        // Enough additions to make a growing array move its elements while the handler still has
        // to read its captured `heard`.
        for (int i = 0; i < 64; ++i) m_Bus.Register(kKey, [](int, const Args&) {});
        *heard += "still here";
    };
    m_Bus.Register(kKey, self);
    m_Bus.Register(kKey, [heard](int, const Args&) { *heard += ", then the next"; });
    EXPECT_TRUE(m_Bus.Send(kKey));
    EXPECT_EQ(*heard, "still here, then the next");
}

TEST_F(EventBus, AResetOrAnExceptionEndsTheSend) {
    for (const char name : {'A', 'B', 'C'}) Add(name);
    m_Deeds['B'] = [] { throw std::runtime_error("B fails"); };
    EXPECT_THROW(Send(), std::runtime_error);
    // The exception skips Send's return, so the letters gathered so far are read from the member.
    EXPECT_EQ(m_Heard, "AB");

    m_Deeds['A'] = [this] { m_Bus.OnCacheReset(); };
    EXPECT_EQ(Send(), "A");
    // A reset forgets the key itself, so Send returns false.
    EXPECT_FALSE(m_Bus.Send(kKey));
}

TEST_F(EventBus, RefusesDuplicatesByNameAndRemembersEmptyKeys) {
    Testing::LogCapture log;
    EXPECT_TRUE(m_Bus.Register(EngineEventID::BackKeyDown, Handler('A')));
    EXPECT_FALSE(m_Bus.Register(EngineEventID::BackKeyDown, Handler('A')));
    // This number is the value of EngineEventID::BackKeyDown, so it meets the same list. The log
    // shows the name for the enum and digits for the plain number.
    EXPECT_FALSE(m_Bus.Register(1000008, Handler('A')));
    EXPECT_THAT(log.GetLines(),
                testing::ElementsAre("Already Register Same Event:BackKeyDown", "Already Register Same Event:1000008"));
    m_Bus.UnRegister(1000008, Handler('A'));
    // The list is empty by now but its key is still known, so Send returns true though nobody is
    // called.
    EXPECT_TRUE(m_Bus.Send(EngineEventID::BackKeyDown, 1, "two"));
    EXPECT_EQ(m_Heard, "");
    EXPECT_EQ(EnumKey(static_cast<SDKEventID>(2000011)).ToString(), "2000011");
}

TEST_F(EventBus, ARecorderUndoesOnlyWhatTheBusAccepted) {
    Add('A');
    const auto recorder = ObjectPool<EventRegisterHelper>::S()->Allocate();
    recorder->SetEventSystem(&m_Bus);
    // The bus refuses this duplicate, so the recorder must not note it; otherwise recycling would
    // also remove the A that was added directly.
    recorder->Register(kKey, Handler('A'));
    recorder->Register(kKey, Handler('B'));
    EXPECT_EQ(Send(), "AB");
    ObjectPool<EventRegisterHelper>::S()->Recycle(recorder);
    EXPECT_EQ(Send(), "A");
}

}  // namespace
}  // namespace Pellam
