/*
 * Checks how handles, delegates, signals and argument lists behave when the objects they refer to
 * die, change or have another type. Most cases destroy or alter something first, some of them from
 * inside the very call under test, and then look at what is left.
 */
#include "base/Delegate.h"

#include <gtest/gtest.h>

#include "base/Args.h"

namespace Base {
namespace {

struct Counter : Tracked {
    int count = 0;
    void Add(int amount) { count += amount; }
    void Subtract(int amount) { count -= amount; }
};

struct SpecialCounter : Counter {};

struct Retiring : std::enable_shared_from_this<Retiring> {
    std::shared_ptr<Retiring> self;
    std::string text = "still here, and too long to lie inside the string";
    std::string Retire() {
        self.reset();
        return text;
    }
};

TEST(Handle, StaysNullWhenItsSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> stale = first.get();
    first.reset();
    Counter second;
    // The rest proves nothing unless the new object really took over the old one's slot.
    ASSERT_EQ(second.GetLife().slot, stale.GetLife().slot);
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Handle(&second));
    EXPECT_THROW(stale->Add(1), std::logic_error);
}

TEST(Delegate, ComparesByOwnerAndMethodEvenAfterTheOwnerIsGone) {
    using Callback = Delegate<void(int)>;
    auto counter = std::make_unique<Counter>();
    Counter other;
    const Callback add{counter.get(), &Counter::Add};
    const Callback same{Handle(counter.get()), &Counter::Add};
    EXPECT_NE(add, Callback(counter.get(), &Counter::Subtract));
    EXPECT_NE(add, Callback(&other, &Counter::Add));

    add(2);
    EXPECT_EQ(counter->count, 2);
    counter.reset();
    // With its owner gone the call does nothing, and the comparison below still holds.
    add(2);
    EXPECT_EQ(add, same);
}

TEST(Delegate, OutlivesItsOwnerAndItselfDuringACall) {
    auto owner = std::make_shared<Retiring>();
    const Delegate<std::string()> retire{owner, &Retiring::Retire};
    owner->self = owner;
    // From here the object's own self pointer is its last owner. Retire() drops that and then
    // reads a member, so the delegate must keep the object alive until the call returns.
    const std::string text = std::exchange(owner, nullptr)->text;
    EXPECT_EQ(retire(), text);
    EXPECT_EQ(retire(), "");

    Delegate<std::string()> once;
    // The closure clears the delegate that holds it, then still reads its captured text.
    once = [&once, text] { return once = nullptr, text; };
    EXPECT_EQ(once(), text);
}

TEST(Signal, ChangesDuringACallTakeEffectWithTheNext) {
    Counter counter;
    Signal<int> signal;
    signal.Add([&](int) { signal.Remove({&counter, &Counter::Add}); });
    signal.Add({&counter, &Counter::Add});
    signal(1);
    // The removal during signal(1) came too late to spare the counter that call, so it has 1, and
    // this 10 misses it.
    signal(10);
    EXPECT_EQ(counter.count, 1);
}

TEST(Args, ValuesAreReadOnlyAsTheirOwnType) {
    SpecialCounter special;
    Counter plain;
    const Args args{true, 3, "text", static_cast<Counter*>(&special), &plain, nullptr};
    EXPECT_FALSE(args.Is<int>(0));
    EXPECT_THROW(args.Get<float>(1), std::logic_error);
    EXPECT_EQ(args.Get<std::string>(2), "text");
    // Passed as a Counter, the object is still found by its real type; the plain Counter below is
    // not.
    EXPECT_EQ(args.Get<Handle<SpecialCounter>>(3).Get(), &special);
    EXPECT_FALSE(args.Is<Handle<SpecialCounter>>(4));
    EXPECT_TRUE(args[5].IsNull());
    EXPECT_FALSE(args.TryGet<int>(6));
    EXPECT_NE(Args{}.IsAbsent(), Args::Absent().IsAbsent());
}

}  // namespace
}  // namespace Base
