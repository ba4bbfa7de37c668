/*
 * Checks the typed layer over the event bus, in which a payload struct is packed into the untyped
 * Args of a raw send and unpacked again for typed listeners. Each payload names its event id and
 * lists its fields as member pointers, and that list fixes the order of the packed values.
 * Compile-time checks cover which pairings of payload and listener are accepted, while the tests
 * cover packing, duplicate registration and the lifetime of subscriptions. Most tests use the
 * fixture's own bus, and one goes through the global bus.
 */
#include "pellam/kernel/Events.h"

#include "pellam/kernel/EventPayloads.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

// These ids have no printable name for the bus, so its log shows their numbers; Count starts at 1
// and appears as "1" in the duplicate message below.
enum class TestEventID { Count = 1, Named, Tail, Nothing };

struct CountEvent {
    static constexpr auto kId = TestEventID::Count;
    int count = 0;
    bool final = false;
    // The order here is the order in Args: CountEvent{3, true} travels as 3, then true. Reordering
    // it would break raw senders and listeners that go by position.
    static constexpr auto Fields() { return std::tuple(&CountEvent::count, &CountEvent::final); }
};
struct NamedEvent {
    static constexpr auto kId = TestEventID::Named;
    std::string name;
    static constexpr auto Fields() { return std::tuple(&NamedEvent::name); }
};
// A trailing optional travels only when it holds a value.
struct TailEvent {
    static constexpr auto kId = TestEventID::Tail;
    int first = 0;
    std::optional<int> second;
    static constexpr auto Fields() { return std::tuple(&TailEvent::first, &TailEvent::second); }
};
using NothingEvent = Notice<TestEventID::Nothing>;

using TestEvents = EventList<CountEvent, NamedEvent, TailEvent, NothingEvent>;

// What the compiler refuses: an id has one payload, and a listener hears only its own.
template <class E, class F>
concept CanListen = requires(Subscriptions& subscriptions, F listener) {
    // If no overload accepts the listener, the concept is merely false instead of a compile error,
    // which lets the static_asserts below test for refusal.
    subscriptions.Listen<E>(listener);
};
template <class E>
concept CanSend = requires(const E& event) {
    Events::Send(event);
};

static_assert(TestEvents::kUnique && FrameworkEvents::kUnique);
static_assert(std::same_as<TestEvents::Of<TestEventID::Tail>, TailEvent>);
static_assert(std::same_as<FrameworkEvents::Of<EngineEventID::BackKeyDown>, BackKeyDownEvent>);
// Each id leads to its own payload type, so a listener for a change of focus can't be attached to
// a change of pause by mistake.
static_assert(!std::same_as<FrameworkEvents::Of<EngineEventID::OnApplicationPauseChange>, FocusChangeEvent>);
// Two payloads under one id would make the lookup from id to type ambiguous, so kUnique has to
// turn false for such a list.
static_assert(!EventList<CountEvent, CountEvent>::kUnique);
static_assert(CanListen<CountEvent, void (*)(const CountEvent&)>);
static_assert(!CanListen<CountEvent, void (*)(const NamedEvent&)>);
static_assert(!CanListen<PauseChangeEvent, void (*)(const FocusChangeEvent&)>);
// Typed sends take payloads only; bare Args must go through the bus itself.
static_assert(CanSend<CountEvent> && !CanSend<int> && !CanSend<Args>);

class TypedEvents : public testing::Test, public Base::Tracked {
public:
    // The two listeners are public because a test body is a class derived from the fixture, where
    // C++ doesn't allow &TypedEvents::OnCount to be formed for a protected member.
    void OnCount(const CountEvent& event) { m_Counts.push_back(event.count); }
    void OnNamed(const NamedEvent& event) { m_Names.push_back(event.name); }

protected:
    Handle<EventSystem> Bus() { return &m_Bus; }

    EventSystem m_Bus;
    std::vector<int> m_Counts;
    std::vector<std::string> m_Names;
};

TEST_F(TypedEvents, APayloadTravelsAsTheArgsThatARawListenerReads) {
    const auto raw = [](const auto& event) { return Pellam::Events::Pack(event); };
    const struct {
        Args packed;
        std::vector<std::string> values;
    } cases[] = {
        {raw(CountEvent{3, true}), {"3", "True"}},
        {raw(NamedEvent{"gate"}), {"gate"}},
        {raw(TailEvent{1, 2}), {"1", "2"}},
        {raw(TailEvent{1}), {"1"}},
        {raw(NothingEvent{}), {}},
    };
    for (const auto& test : cases) {
        std::vector<std::string> values;
        for (const Arg& value : test.packed) values.push_back(value.ToString());
        EXPECT_EQ(values, test.values);
        // An event without fields packs to Args that are empty but present, which is not the same
        // as sending no Args.
        EXPECT_FALSE(test.packed.IsAbsent());
    }
    // Text alone can't show that a value kept its type, so the kinds are checked separately; a
    // char pointer given to `name` arrives as std::string.
    EXPECT_TRUE(raw(CountEvent{3, true})[1].Is<bool>());
    EXPECT_TRUE(raw(NamedEvent{"gate"})[0].Is<std::string>());

    const TailEvent back = Pellam::Events::Unpack<TailEvent>(raw(TailEvent{4, 5}));
    EXPECT_EQ(back.first, 4);
    EXPECT_EQ(back.second, 5);
    // A missing trailing value unpacks to an empty optional, the reverse of packing TailEvent{1}
    // into a single value.
    EXPECT_EQ(Pellam::Events::Unpack<TailEvent>(Args{4}).second, std::nullopt);
}

TEST_F(TypedEvents, ATypedListenerHearsRawSendsOfItsLayoutAndSkipsThoseThatLackAValue) {
    Subscriptions subscriptions{Bus()};
    subscriptions.Listen(this, &TypedEvents::OnCount);
    m_Bus.Send(TestEventID::Count, 7, false);
    // `final` has a default in the struct, but it isn't used to fill the gap: a send with too few
    // values for its required fields is skipped, so only 7 is heard.
    m_Bus.Send(TestEventID::Count, 8);
    m_Bus.Send(TestEventID::Count);
    EXPECT_EQ(m_Counts, std::vector{7});
    // A value of another kind is a fault of the sender's, and reaches it.
    EXPECT_THROW(m_Bus.Send(TestEventID::Count, "seven", false), std::logic_error);
}

TEST_F(TypedEvents, ATypedListenerIsRefusedTwiceAndFoundAgainLikeARawOne) {
    Testing::LogCapture log;
    // A handler built anew from the same object and method equals the earlier one. That is why the
    // second registration is refused, and why a third copy can unregister the first.
    const OnEvent first = Pellam::Events::Handler<CountEvent>({this, &TypedEvents::OnCount});
    EXPECT_TRUE(m_Bus.Register(TestEventID::Count, first));
    EXPECT_FALSE(
        m_Bus.Register(TestEventID::Count, Pellam::Events::Handler<CountEvent>({this, &TypedEvents::OnCount})));
    EXPECT_THAT(log.GetLines(), testing::ElementsAre("Already Register Same Event:1"));

    // Two separate lambdas couldn't be matched this way, so the Listener is kept, and handlers
    // made from that same Listener count as equal.
    const auto lambda = Pellam::Events::Listener<NamedEvent>([this](const NamedEvent& e) { OnNamed(e); });
    EXPECT_TRUE(m_Bus.Register(TestEventID::Named, Pellam::Events::Handler(lambda)));
    EXPECT_FALSE(m_Bus.Register(TestEventID::Named, Pellam::Events::Handler(lambda)));

    m_Bus.UnRegister(TestEventID::Count, Pellam::Events::Handler<CountEvent>({this, &TypedEvents::OnCount}));
    m_Bus.UnRegister(TestEventID::Named, Pellam::Events::Handler(lambda));
    EXPECT_EQ(m_Bus.handlerCount(), 0u);
}

TEST_F(TypedEvents, ASubscriptionListDropsEveryListenerAtOnceAndCanBeFilledAgain) {
    Signal<int> touched;
    {
        Subscriptions subscriptions{Bus()};
        subscriptions.Listen(this, &TypedEvents::OnCount);
        subscriptions.Listen(this, &TypedEvents::OnNamed);
        subscriptions.Listen<NothingEvent>({this, [this](const NothingEvent&) { m_Names.push_back("-"); }});
        subscriptions.ListenRaw(TestEventID::Tail, {this, [this](int key, const Args&) { m_Counts.push_back(key); }});
        subscriptions.Connect(touched, {this, [this](int count) { m_Counts.push_back(count); }});
        // Typed and raw listeners both count on the bus; the connection to the signal is counted
        // by the signal alone.
        EXPECT_EQ(m_Bus.handlerCount(), 4u);
        EXPECT_EQ(touched.GetCount(), 1u);

        subscriptions.Clear();
        EXPECT_EQ(m_Bus.handlerCount(), 0u);
        EXPECT_TRUE(touched.IsEmpty());
        subscriptions.Listen(this, &TypedEvents::OnCount);
        // The negated count tells the signal's call from the bus's: 2 comes from Send and -2 from
        // `touched`.
        subscriptions.Connect(touched, {this, [this](int count) { m_Counts.push_back(-count); }});
        m_Bus.Send(TestEventID::Count, 2, true);
        touched(2);
        EXPECT_EQ(m_Counts, (std::vector{2, -2}));
    }
    // Its end drops what it holds.
    EXPECT_EQ(m_Bus.handlerCount(), 0u);
    EXPECT_TRUE(touched.IsEmpty());
    // Send still returns true, as the key outlives its listeners, but the counts stay as they
    // were.
    EXPECT_TRUE(m_Bus.Send(TestEventID::Count, 3, true));
    EXPECT_EQ(m_Counts, (std::vector{2, -2}));
}

TEST_F(TypedEvents, AListAlsoHeldByAnotherOwnerLeavesTheOthersListenerInPlace) {
    // Registered directly and first, so the equal listener of the subscription list below is
    // refused as a duplicate.
    const OnEvent other = Pellam::Events::Handler<CountEvent>({this, &TypedEvents::OnCount});
    m_Bus.Register(TestEventID::Count, other);
    {
        // Catches the log line about the duplicate. The inner scope ends the list before the send,
        // so 5 arrives only if the list left alone what it never registered.
        Testing::LogCapture log;
        Subscriptions subscriptions{Bus()};
        subscriptions.Listen(this, &TypedEvents::OnCount);
    }
    m_Bus.Send(TestEventID::Count, 5, false);
    EXPECT_EQ(m_Counts, std::vector{5});
}

TEST_F(TypedEvents, TheGlobalSendsReachTheGlobalBus) {
    // Without a bus given, the list subscribes to the global one, which is also where Events::Send
    // and SendGuarded deliver.
    Subscriptions subscriptions;
    subscriptions.Listen(this, &TypedEvents::OnNamed);
    Pellam::Events::Send(NamedEvent{"north"});
    Pellam::Events::SendGuarded(NamedEvent{"south"});
    EXPECT_EQ(m_Names, (std::vector<std::string>{"north", "south"}));
}

TEST_F(TypedEvents, AnAdRevenueKeepsTheKindThatItsSenderGaveIt) {
    // The event accepts a double or a float and packs it unchanged, so a raw listener that asks
    // for the exact kind still finds it, and Text matches what the raw value would print.
    const Args fromAd = Pellam::Events::Pack(AdEcpmEvent{2.5});
    const Args fromModel = Pellam::Events::Pack(AdEcpmEvent{1.25f});
    EXPECT_TRUE(fromAd.Is<double>(0));
    EXPECT_TRUE(fromModel.Is<float>(0));
    EXPECT_EQ(Pellam::Events::Unpack<AdEcpmEvent>(fromModel).Text(), fromModel[0].ToString());
    EXPECT_EQ(Pellam::Events::Unpack<AdEcpmEvent>(fromAd).Text(), fromAd[0].ToString());
}

}  // namespace
}  // namespace Pellam
