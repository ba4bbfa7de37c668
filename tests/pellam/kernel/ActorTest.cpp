/*
 * Checks the order in which an actor drives its parts, and how a start process passes through its
 * nodes. Parts and nodes append short marks to s_Trace, which TakeTrace reads and empties, so one
 * string shows the exact order of calls since the last check.
 */
#include "pellam/kernel/actors/AbstractActor.h"
#include "pellam/kernel/actors/AbstractStartProcess.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;

std::string s_Trace;

std::string TakeTrace() { return std::exchange(s_Trace, ""); }

// Each letter makes a distinct type, which is needed because an actor refuses a second part of a
// type it already has.
template <char Name, int Order = ComOrderDefine::DEFAULT>
struct Part : AbstractCom {
    int comOrder() const override { return Order; }
    void OnComAwake() override { Note("awake"); }
    void OnComStart() override { Note("start"), onStart(); }
    void OnComUpdate(float) override { Note("update"), onUpdate(); }
    void OnComDestroy() override { Note("destroy"); }

    static void Note(std::string_view what) { s_Trace += Format("{0}{1} ", what, Name); }

    Run<> onStart, onUpdate;
};

using A = Part<'A'>;
using B = Part<'B'>;
using C = Part<'C', ComOrderDefine::FIRST>;

struct TwoParts : AbstractActor {
    void OnActorAwake() override { AddCom<A>(), AddCom<B>(); }
    void OnActorDestroy() override { s_Trace += "gone"; }
};

struct TwoFrames : ExecuteNode {
    explicit TwoFrames(std::string name) { SetTips(std::move(name)); }
    void OnBegin() override { s_Trace += "(" + tips(); }
    void OnExecute() override {
        // Progress goes from 0 to 0.5 to 1. These values are exact in binary, so the comparison
        // with 1 can be an equality.
        SetProgress(progress() + 0.5f);
        SetIsFinish(progress() == 1);
    }
    void OnEnd() override { s_Trace += ")"; }
};

struct Process : AbstractStartProcess {
    void InitExechuteContainer() override {
        for (const char* name : {"a", "b"}) Append(std::make_shared<TwoFrames>(name));
    }
};

using Actor = Testing::EngineTest;

TEST_F(Actor, WalksItsPartsFromTheLastAndLetsLateOnesCatchUp) {
    const Handle<TwoParts> actor = SceneObject::Create("Hero")->AddComponent<TwoParts>();
    Step();
    EXPECT_EQ(TakeTrace(), "awakeB awakeA startB startA updateB updateA ");

    actor->AddCom<C>();
    EXPECT_FALSE(actor->AddCom<A>()->actor());
    EXPECT_TRUE(m_Log.Has("Already Add Component:Hero"));
    EXPECT_EQ(actor->GetCom<AbstractCom>(), actor->GetCom(typeid(C)));
    Step();
    // C was added last, but its order FIRST puts it at the front, and updates walk from the back.
    // Destruction below follows the reverse order of adding instead.
    EXPECT_EQ(TakeTrace(), "awakeC startC updateB updateA updateC ");

    Engine::DestroyNow(actor->GetObject());
    EXPECT_EQ(TakeTrace(), "destroyC destroyB destroyA gone");
}

TEST_F(Actor, PartsMayAddAndRemovePartsFromTheirHooks) {
    const Handle<TwoParts> actor = SceneObject::Create("Hero")->AddComponent<TwoParts>();
    const Handle<B> b = actor->GetCom<B>();
    b->onStart = [&] { actor->AddCom<C>(); };
    b->onUpdate = [&] { actor->RemoveCom(b), actor->RemoveCom<A>(); };
    TakeTrace();
    Step();
    // C, added from B's start hook, awakes and starts before A gets its turn. B's update then
    // removes B and A, so A is never updated, while C still is.
    EXPECT_EQ(TakeTrace(), "startB awakeC startC startA updateB destroyB destroyA updateC ");
    EXPECT_FALSE(b);
}

TEST_F(Actor, AStartProcessRunsItsNodesFrameByFrameAndLeaves) {
    const Handle<AbstractModuleMgr> game = SceneObject::Create("Game")->AddComponent<AbstractModuleMgr>();
    const Handle<Process> process = game->AddMonoCom<Process>();
    EXPECT_EQ(game->GetModule("Process"), process);

    std::vector<float> progress;
    ExecuteNodeContainer& container = *process->executeContainer();
    container.On_ExecuteScheduleEvent.Add([&](float total) { progress.push_back(total); });
    container.On_ExecuteContainerBeginEvent.Add([] { s_Trace += "!"; });
    container.On_ExecuteTipsEvent.Add([](std::string tips) { s_Trace += ":" + tips; });
    process->SetFinishListener([] { s_Trace += "done"; });
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        s_Trace += "|";
    }
    // Frame 1 begins a and brings it to half; frame 2 ends a and begins b, which first executes in
    // frame 3; frame 4 ends b and reports done. Total progress therefore rises by a quarter in
    // four frames, and the fifth adds nothing.
    EXPECT_EQ(TakeTrace(), "(a!:a|)(b:b||)done||");
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_FALSE(process);
    EXPECT_FALSE(game->GetCom<Process>());
}

}  // namespace
}  // namespace Pellam
