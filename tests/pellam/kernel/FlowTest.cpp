/*
 * Tests three pieces of control flow: command sequences, state machines and a skill system. Small
 * test types append a mark to one shared trace whenever they are called, so an expected string
 * states both which calls happened and their order. Taking the trace also clears it, which lets
 * each check cover just the calls since the previous one. Several cases have objects finish, stop
 * or release themselves from inside a call made by their owner.
 */
#include "pellam/kernel/flow/AbstractSkillSystem.h"
#include "pellam/kernel/flow/Commands.h"
#include "pellam/kernel/flow/FSMStateMachine.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

std::string s_Trace;

std::string TakeTrace() { return std::exchange(s_Trace, ""); }

struct Command : CommandNode {
    Command(char name, bool instant) : name(name), instant(instant) {}
    void Start() override {
        s_Trace += name;
        // The name is recorded first, because finishing may start the next command before this
        // call returns.
        if (instant) FinishCommand();
    }

    char name;
    bool instant;
};

std::shared_ptr<Command> Waiting(char name) { return std::make_shared<Command>(name, false); }

std::shared_ptr<Command> Instant(char name) { return std::make_shared<Command>(name, true); }

TEST(Commands, JoinedStepsRunTogetherAndHoldBackTheNext) {
    const auto a = Waiting('a'), b = Waiting('b'), d = Waiting('d');
    const auto inner = std::make_shared<CommandSequence>();
    // A Join with nothing before it opens the first step. The empty group and the empty sequence
    // must finish as soon as they start, or the outer sequence would never reach f.
    inner->Join(Instant('e')).Append(std::make_shared<CommandGroup>()).Append(std::make_shared<CommandSequence>());
    CommandSequence sequence;
    // This makes three steps: a with b, then c, d and `inner`, then f. Finishing b alone starts
    // nothing; finishing a opens the second step, which then waits for d only.
    sequence.Append(a).Join(b).Append(Instant('c')).Join(d).Join(inner).Append(Instant('f'));
    sequence.SetCommandNodeEventListener([](CommandNode&) { s_Trace += '!'; });

    // The second run shows that a finished sequence starts afresh from its first step.
    for (int run = 0; run < 2; ++run) {
        sequence.Start();
        b->FinishCommand();
        EXPECT_EQ(TakeTrace(), "ab");
        a->FinishCommand();
        EXPECT_EQ(TakeTrace(), "cde");
        d->FinishCommand();
        EXPECT_EQ(TakeTrace(), "f!");
    }
}

TEST(Commands, AChainMayBeDroppedByItsOwnListener) {
    auto sequence = std::make_shared<CommandSequence>();
    sequence->Append(Instant('a')).Append(Instant('b')).Join(Instant('c'));
    // The listener drops the test's only pointer while Start is still running through it, so the
    // sequence has to stay alive until its own calls have returned.
    sequence->SetCommandNodeEventListener([&](CommandNode&) { sequence = nullptr; });
    sequence->Start();
    EXPECT_EQ(TakeTrace(), "abc");
    EXPECT_FALSE(sequence);
}

struct State : FSMState<int> {
    explicit State(char name) : name(name) {}
    // + marks entering, - leaving, and a bare letter one update.
    void Enter(int) override { s_Trace += {'+', name}; }
    void Execute(int, float) override { s_Trace += name; }
    void Exit(int) override { s_Trace += {'-', name}; }

    char name;
};

std::shared_ptr<FSMStateFactory<int>> MakeFactory(bool alwaysCreate) {
    const auto factory = std::make_shared<FSMStateFactory<int>>(alwaysCreate);
    for (const char name : {'a', 'b', 'g'})
        factory->RegisterCreator(name, [name] { return std::make_shared<State>(name); });
    return factory;
}

TEST(StateMachine, PairsEntersWithExitsAndRunsTheGlobalStateFirst) {
    Testing::LogCapture log;
    FSMStateMachine<int> machine(0);
    machine.SetStateFactory(MakeFactory(false));
    // The second a and the unknown z change nothing and are only logged; z appears as 122, its
    // character code. Then b replaces a, and the revert goes back to a.
    for (const char key : {'a', 'a', 'z', 'b'}) machine.SetCurrentStateByID(key);
    machine.RevertToPreviousState();
    EXPECT_EQ(TakeTrace(), "+a-a+b-b+a");
    EXPECT_THAT(log.GetLines(), testing::ElementsAre("Change To SameState!", "Not Find State Creator For: 122",
                                                     "Not Find State By ID:122"));

    // Setting the same global state again leaves and re-enters it, unlike the current state, while
    // the unknown z leaves g in place.
    for (const char key : {'g', 'g', 'z'}) machine.SetGlobalStateByID(key);
    machine.UpdateState(1);
    machine.SetIsRunning(false);
    machine.UpdateState(1);
    // Resetting calls no Exit, so the trace ends with the single update, g before a.
    machine.ResetStateMachine(0, nullptr);
    EXPECT_EQ(TakeTrace(), "+g-g+gga");
}

TEST(StateMachine, AFactoryKeepsStatesUnlessToldNotTo) {
    const auto keeping = MakeFactory(false), creating = MakeFactory(true);
    EXPECT_EQ(keeping->GetState('a'), keeping->GetState('a'));
    // The second argument asks for a new state once, even from a factory that keeps them. Both
    // pointers are alive during the comparison, so unequal addresses mean two objects.
    EXPECT_NE(keeping->GetState('a'), keeping->GetState('a', true));
    EXPECT_NE(creating->GetState('a'), creating->GetState('a'));
    EXPECT_THROW(keeping->RegisterCreator('a', [] { return nullptr; }), std::invalid_argument);
}

struct Burn : AbstractSkill {
    void OnSkillUpdate(float) override {
        if (runTime() >= 2) StopSelf();
    }
    // Stopping again while being removed must not lead to a second removal; the tests would see an
    // extra - in the trace.
    void OnSkillRemove() override { StopSelf(); }
};

struct Caster : Base::Tracked, ISkillReleaser {
    void OnSkillRelease(ISkill& skill) override { s_Trace += Format("+{0}", skill.skillInfo()->skillID()); }
    void OnSkillRemove(ISkill& skill) override { s_Trace += Format("-{0}", skill.skillInfo()->skillID()); }
};

struct Filter : ISkillReleaseFilter {
    explicit Filter(bool allows) : allows(allows) {}
    int filterSort() const override { return 0; }
    // Leaves a mark each time it is asked, which shows how many filters were consulted.
    bool CheckSkillReleaseAble(ISkill&, Handle<ISkillReleaser>) override { return s_Trace += '?', allows; }

    bool allows;
};

using Skills = Testing::EngineTest;

TEST_F(Skills, ASkillStopsItselfOnceAndCanBeReleasedAgain) {
    AbstractSkillSystem system;
    Caster caster;
    const auto burn = std::make_shared<Burn>();
    EXPECT_TRUE(system.ReleaseSkill(burn, &caster));
    // A skill that is still running can't be released again.
    EXPECT_FALSE(system.ReleaseSkill(burn, &caster));
    system.Update(1);
    system.SetIsPause(true);
    // Time doesn't pass during a pause, so the run time stays at 1 and the skill ends only with
    // the next update, at 2.
    system.Update(1);
    EXPECT_EQ(TakeTrace(), "+1");

    system.SetIsPause(false);
    system.Update(1);
    EXPECT_TRUE(system.ReleaseSkill(burn, &caster));
    EXPECT_EQ(TakeTrace(), "-1+2");
    // The first run's SkillInfo isn't back in the pool yet, although the skill has been removed
    // and released again; the following Update returns it. The new run counts from zero, so its
    // run time is then 1.
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), 0);
    system.Update(1);
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), 1);
    EXPECT_EQ(burn->runTime(), 1);
}

TEST_F(Skills, TheNewestFilterVetoesFirstAndRemovalGoesByReleaser) {
    AbstractSkillSystem system;
    Caster one, other;
    for (Caster* caster : {&one, &other, &one}) system.ReleaseSkill(std::make_shared<Burn>(), caster);
    // Takes the caster's skills newest first, 3 and then 1, and leaves 2 for RemoveAllSkill.
    system.RemoveSkillByReleaser(&one);
    system.RemoveAllSkill();
    EXPECT_EQ(TakeTrace(), "+1+2+3-3-1-2");

    // Both filters have the same sort value, and the refusing one is registered last. The single ?
    // shows that it was asked first and that its veto spared the older one.
    for (const bool allows : {true, false}) system.RegisterSkillFilter(std::make_shared<Filter>(allows));
    EXPECT_FALSE(system.ReleaseSkill(std::make_shared<Burn>(), &one));
    EXPECT_EQ(TakeTrace(), "?");
}

}  // namespace
}  // namespace Pellam
