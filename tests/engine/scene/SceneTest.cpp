/*
 * Drives small scenes frame by frame and compares what their objects went through with the order
 * and state expected. The hooks that Probe overrides all pass through Note, which appends
 * "name.hook" to the shared g_Trace and then runs the action a test has attached to that hook, so
 * a test can destroy, wake or throw from inside the engine's own passes. TakeTrace empties the log
 * as it reads it, so an expectation covers what happened since the last take. Objects come from
 * Make or from YAML, and Step moves the frames on; the later tests look at routines, clones,
 * placements and scene loading instead of the trace alone.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Time.h"
#include "engine/assets/Assets.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/Importer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One log for all probes, so that the entries of different objects keep their order relative to
// each other.
std::vector<std::string> g_Trace;
// The exchange leaves an empty log behind, so a call whose result is ignored serves to drop what
// the set-up has logged.
std::vector<std::string> TakeTrace() { return std::exchange(g_Trace, {}); }

// Notes each hook as "name.hook", and then runs whatever the test has attached to it.
class Probe : public Component {
public:
    // Puts a handle inside a struct inside a vector, the deepest place where loading and cloning
    // have to find and redirect one.
    struct Link {
        Handle<Probe> probe;
        static void Describe(Fields<Link>& fields) { fields.Required("probe", &Link::probe); }
    };

    // The actions in `on` aren't described here, so YAML can't set them and a test attaches them
    // in code.
    static void Describe(Fields<Probe>& fields) {
        fields.Optional("number", &Probe::number);
        fields.Optional("other", &Probe::other);
        fields.Optional("links", &Probe::links);
    }

    using Component::Sleep;
    using Component::Wake;

    // The entry is written before the action runs, so hooks set off by the action are logged
    // behind the one that caused them: "a.update", "a.disable", "a.enable".
    void Note(const std::string& hook) {
        g_Trace.push_back(Object().GetName() + "." + hook);
        // Looking first matters, as on[hook] would insert an empty function for an unknown hook,
        // and calling that throws.
        if (on.contains(hook)) on[hook]();
    }

    int number = 0;
    Handle<SceneObject> other;
    std::vector<Link> links;
    std::map<std::string, std::function<void()>> on;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() { RegisterComponents<Probe>(); }

    // On an active object, create and enable have already run when this returns, so an action
    // attached to the result misses their first call.
    static Handle<Probe> Make(std::string name, Handle<SceneObject> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    static void AddScene(const std::string& name, std::string_view yaml) {
        Assets::Add(name, std::make_shared<SceneAsset>(Pack::ParseYaml(yaml, name)));
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

// Logs once in each phase a routine can resume in: at once inside StartRoutine, after the update
// hooks of the next frame, and after its late updates.
Routine Script(Handle<Probe> probe) {
    probe->Note("begin");
    co_await NextFrame{};
    probe->Note("routine");
    co_await EndOfFrame{};
    probe->Note("end");
}

TEST_F(SceneTest, HooksRunInOrder) {
    const auto a = Make("a");
    a->StartRoutine(Script(a));
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create", "a.enable", "a.begin"));
    // Destroy only marks the object: the routine, the late update and the end of the frame still
    // come before disable and destroy.
    a->on["update"] = [a] { Destroy(a->GetObject()); };
    Step();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a.start", "a.update", "a.routine", "a.late", "a.end", "a.disable", "a.destroy"));

    // No frame is stepped for b, so it never gets a start. Suspending takes the focus before it
    // pauses and gives it back after resuming, and quitting is announced before the teardown.
    Make("b");
    m_App.Suspend(1);
    m_App.Quit();
    EXPECT_THAT(TakeTrace(), ElementsAre("b.create", "b.enable", "b.blur", "b.pause", "b.resume", "b.focus", "b.quit",
                                         "b.disable", "b.destroy"));
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivation) {
    const auto parent =
        Spawn("{name: p, active: false, children: [{name: a, Probe: {}}, {name: b, Probe: {enabled: false}}]}");
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_FALSE(Scenes::FindComponent<Probe>());
    EXPECT_EQ(Scenes::FindComponents<Probe>(Inactive::Include).size(), 2u);

    // Switching on creates a and b but enables only a, as b's component is disabled. Switching off
    // disables a, and moving a out from under its inactive parent enables it again without a
    // second create. Its start has waited for the first frame it is active in.
    parent->SetActive(true);
    parent->SetActive(false);
    parent->Find("a")->SetParent(nullptr);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create", "a.enable", "b.create", "a.disable", "a.enable", "a.start",
                                         "a.update", "a.late"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideAnyHook) {
    for (const char* hook : {"start", "update", "late", "disable", "destroy"}) {
        const auto probe = Make("a");
        // The action holds a raw pointer on purpose: it writes to the probe after both ways of
        // destroying it, so the memory must last until the hook has returned.
        probe->on[hook] = [raw = probe.Get()] {
            DestroyNow(raw->GetObject());
            Destroy(raw->GetObject());
            ++raw->number;
        };
        Step();
        // A plain frame never reaches "disable" or "destroy", so for those two the destruction has
        // to be set off from outside.
        if (probe) DestroyNow(probe->GetObject());
        Step();
        EXPECT_FALSE(probe) << hook;
        // Asking again for the destruction from inside it must neither be lost nor run the destroy
        // hook twice.
        EXPECT_EQ(std::ranges::count(TakeTrace(), "a.destroy"), 1) << hook;
    }
}

TEST_F(SceneTest, HandlesIntoADyingSubtreeHoldUntilAllItsHooksHaveRun) {
    const auto top = Make("top");
    const auto parent = Make("parent", top->GetObject());
    const auto child = Make("child", parent->GetObject());
    Handle<Probe> late;
    // Runs in the middle of the parent's destruction. It adds an object to the dying child and
    // asks for the destruction of the top, which encloses the one under way; the newcomer must go
    // with the rest and get its own destroy hook.
    child->on["destroy"] = [&] {
        EXPECT_TRUE(parent);
        late = Make("late", child->GetObject());
        DestroyNow(top->GetObject());
    };
    DestroyNow(parent->GetObject());
    EXPECT_FALSE(top || parent || child || late);
    EXPECT_THAT(TakeTrace(), testing::Contains("late.destroy"));
    Step();
    EXPECT_EQ(Scenes::CountObjects(), 0);
}

// Only the entries of one hook, such as ".update".
std::vector<std::string> TakeTraceOf(std::string_view hook) {
    // The whole trace is taken, so the entries of other hooks are dropped and don't turn up in a
    // later take.
    std::vector<std::string> kept;
    std::ranges::copy_if(TakeTrace(), std::back_inserter(kept),
                         [&](const std::string& entry) { return entry.ends_with(hook); });
    return kept;
}

TEST_F(SceneTest, ASleepingHookIsSkippedAndWakesInItsPlace) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    Step();
    TakeTrace();
    a->Sleep(Hook::Update);
    c->Sleep(Hook::Update);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("b.update", "a.late", "b.late", "c.late"));

    // Woken in the pass, a is called from the next frame on, as its turn has gone, and c in this one.
    b->on["update"] = [&] { a->Wake(Hook::Update), c->Wake(Hook::Update); };
    Step();
    EXPECT_THAT(TakeTraceOf(".update"), ElementsAre("b.update", "c.update"));
    b->on.clear();
    Step();
    EXPECT_THAT(TakeTraceOf(".update"), ElementsAre("a.update", "b.update", "c.update"));

    // Going out and coming back, or sleeping in its own hook, keeps the order, and it skips no one behind it.
    a->on["update"] = [&] {
        a->GetObject()->SetActive(false), a->GetObject()->SetActive(true), a->Sleep(Hook::Update);
    };
    Step();
    a->on.clear();
    a->Wake(Hook::Update);
    b->Sleep(Hook::LateUpdate);
    Step();
    // The first eight entries are the frame in which a goes out, comes back and falls asleep, and
    // the last five the frame after. There a is awake again in its old first place, and b.late is
    // missing because b has put that hook to sleep.
    EXPECT_THAT(TakeTrace(), ElementsAre("a.update", "a.disable", "a.enable", "b.update", "c.update", "a.late",
                                         "b.late", "c.late", "a.update", "b.update", "c.update", "a.late", "c.late"));
}

TEST_F(SceneTest, AThrowingHookDoesNotStopTheFrame) {
    ExpectError("Null Base::Handle");
    // Using the null handle throws out of the update. The pass still goes on to b, and a itself
    // isn't shut out, since its late update follows.
    Make("a")->on["update"] = [] { Handle<SceneObject>()->GetName(); };
    Make("b");
    Step();
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"b.update", "a.late"}));
}

// The count goes up after the step, so a routine that is ended by its own step still counts that
// round: it stops at 1, not 0.
Routine Loop(std::shared_ptr<int> count, std::function<void()> step) {
    while (true) {
        co_await NextFrame{};
        step();
        ++*count;
    }
}

// Puts the loop one level down, so that ending the host's routine has to reach through the one
// that is awaiting.
Routine Await(Routine inner) { co_await std::move(inner); }

TEST_F(SceneTest, ARoutineEndsWithItsHost) {
    using End = void (*)(Handle<Probe>);
    // The third way switches the object off and on again at once: coming back must not revive the
    // routine.
    const End ends[] = {[](Handle<Probe> p) { DestroyNow(p); }, [](Handle<Probe> p) { DestroyNow(p->GetObject()); },
                        [](Handle<Probe> p) { p->GetObject()->SetActive(false), p->GetObject()->SetActive(true); },
                        [](Handle<Probe> p) { p->StopAllRoutines(); }};
    for (const End end : ends) {
        const auto probe = Make("a");
        const auto count = std::make_shared<int>();
        // It is ended from inside, and goes on to its next wait.
        const RoutineHandle routine = probe->StartRoutine(Await(Loop(count, [=] { end(probe); })));
        // Three frames would bring the count to 3 if the routine lived on.
        Step(3);
        EXPECT_EQ(*count, 1);
        EXPECT_FALSE(routine.IsRunning());
        // The routine's frame holds a share of the count, so a use count of 1 shows that the frame
        // is gone and not just parked.
        EXPECT_EQ(count.use_count(), 1);
    }
}

template <class Wait>
Routine WaitFor(Wait wait) {
    co_await wait;
}

TEST_F(SceneTest, GameTimeStopsAndIsCappedButRealTimeIsNot) {
    const auto probe = Make("a");
    const RoutineHandle game = probe->StartRoutine(WaitFor(Seconds{0.5f}));
    const RoutineHandle real = probe->StartRoutine(WaitFor(RealSeconds{100}));
    const RoutineHandle follower = probe->StartRoutine(WaitFor(game));
    // With the scale at 0 only real time passes, and the suspension counts towards it. At a
    // sixtieth of a second a step, 99 seconds and 59 steps are just short of 100, and the next
    // step completes them.
    Time::SetScale(0);
    m_App.Suspend(99);
    Step(59);
    EXPECT_TRUE(real.IsRunning());
    Step();
    EXPECT_FALSE(real.IsRunning());

    Time::SetScale(1);
    // This frame lasts 30 seconds but advances game time by no more than the longest frame, so the
    // wait for half a second isn't over yet. The 24 steps that follow add 0.4 seconds and finish
    // it, and the follower ends in the same frame.
    m_App.Step(false, 30);
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
    Step(23);
    EXPECT_TRUE(game.IsRunning() && follower.IsRunning());
    Step();
    EXPECT_FALSE(game.IsRunning() || follower.IsRunning());
}

TEST_F(SceneTest, ClonesPointIntoThemselves) {
    // Paths are read from the object that holds the probe: "." is itself, ".." its parent. Both
    // branches have a "leaf", so finding it by name alone would pick the wrong one.
    const auto original = Spawn(R"(
        Probe: {number: 4, links: [{probe: b/leaf}, {probe: .}]}
        children:
          - {name: a, children: [{name: leaf, Probe: {}}]}
          - {name: b, children: [{name: leaf, Probe: {other: ..}}]})");
    const auto outside = SceneObject::Create("outside");
    // Changed after loading, so the copy must take the live values and not those of the YAML. The
    // handle leads out of the cloned subtree and therefore has to stay as it is.
    original->GetComponent<Probe>()->other = outside;
    original->GetComponent<Probe>()->number = 5;

    const auto copy = Instantiate(original);
    const auto probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->number, 5);
    EXPECT_EQ(probe->other, outside);
    EXPECT_EQ(probe->links[0].probe->GetObject(), copy->Find("b/leaf"));
    EXPECT_EQ(probe->links[0].probe->other, copy->Find("b"));
    EXPECT_EQ(probe->links[1].probe, probe);
}

TEST_F(SceneTest, PlacementFollowsTheHierarchy) {
    const auto parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const auto child = SceneObject::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
    // moved by (1, 2, 3).
    ExpectNear(child->GetPosition(), {3, 2, 3});
    ExpectNear(child->GetForward(), {1, 0, 0});
    parent->SetPosition({0, 0, 0});
    ExpectNear(child->GetPosition(), {2, 0, 0});

    // Without Keep::Local a change of parent keeps the world placement, so the local values take
    // over the parent's scale. With it the local (2, 0, 0) stays, and the parent's scale and turn
    // make it (0, 0, -4).
    child->SetParent(nullptr);
    ExpectNear(child->GetLocalPosition(), {2, 0, 0});
    ExpectNear(child->GetLocalScale(), Vector3(2));
    child->SetParent(parent, Keep::Local);
    ExpectNear(child->GetPosition(), {0, 0, -4});
    // A parent below its own child would close a ring, so this is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    child->SetEuler({-30, 200, 10});
    // Angles are read back from 0 up to 360, so -30 comes out as 330. LookAt then drops the roll
    // of 10, and looking down gives a positive pitch.
    ExpectNear(child->GetEuler(), {330, 200, 10});
    child->LookAt(child->GetPosition() + Vector3(1, -1, 0));
    ExpectNear(child->GetEuler(), {45, 90, 0});
}

// World placements are kept between reads: whichever levels were read in between, a move above shows below.
TEST_F(SceneTest, AKeptWorldPlacementFollowsEveryMoveAbove) {
    const auto top = SceneObject::Create("top");
    const auto middle = SceneObject::Create("middle", top);
    const auto bottom = SceneObject::Create("bottom", middle);
    bottom->SetLocalPosition({0, 0, 1});
    ExpectNear(bottom->GetPosition(), {0, 0, 1});
    const std::uint32_t before = bottom->GetPlacementVersion();

    // Reading the middle here refreshes it while the bottom stays out of date, so the later moves
    // must still reach the bottom: turned to (1, 0, 0), doubled, and moved by 1 it is at 3.
    top->SetLocalPosition({1, 0, 0});
    ExpectNear(middle->GetPosition(), {1, 0, 0});
    middle->SetLocalEuler({0, 90, 0});
    top->SetLocalScale(Vector3(2));
    ExpectNear(bottom->GetPosition(), {3, 0, 0});
    const std::uint32_t after = bottom->GetPlacementVersion();
    EXPECT_NE(after, before);
    SceneObject::Create("elsewhere")->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(bottom->GetPlacementVersion(), after);

    // New parents whose placements were worked out equally often.
    const auto left = SceneObject::Create("left");
    const auto right = SceneObject::Create("right");
    left->SetLocalPosition({-1, 0, 0});
    right->SetLocalPosition({3, 0, 0});
    // Equal versions make the next step telling: comparing the parent's version alone wouldn't
    // notice that the parent is a different object.
    EXPECT_EQ(left->GetPlacementVersion(), right->GetPlacementVersion());
    bottom->SetParent(left, Keep::Local);
    ExpectNear(bottom->GetPosition(), {-1, 0, 1});
    bottom->SetParent(right, Keep::Local);
    ExpectNear(bottom->GetPosition(), {3, 0, 1});
}

TEST_F(SceneTest, AHeldLoadReplacesTheSceneOnlyWhenAllowed) {
    AddScene("Next", "children: [{name: new, Probe: {other: other}}, {name: other}]");
    const auto old = Make("old");
    const auto kept = Make("kept");
    kept->GetObject()->KeepAcrossScenes();

    // The lower case is deliberate: the scene was added as "Next" and is found regardless of case.
    const auto load = Scenes::LoadAsync("next");
    load->SetAllowActivation(false);
    Step(20);
    EXPECT_EQ(load->GetProgress(), SceneOperation::kReadyProgress);
    EXPECT_TRUE(old);

    // Drops the frames that old and kept ran through while the load was held.
    TakeTrace();
    load->SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    // The exchange fits into one frame: the old scene is gone before the new one is created, and
    // new gets its start and update in that same frame, behind the longer-lived kept.
    EXPECT_THAT(TakeTrace(), ElementsAre("old.disable", "old.destroy", "new.create", "new.enable", "new.start",
                                         "kept.update", "new.update", "kept.late", "new.late"));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Next");
    // "other" stands after "new" in the YAML, so the reference can only be settled once both
    // objects exist.
    EXPECT_EQ(Scenes::FindObject("new")->GetComponent<Probe>()->other, Scenes::FindObject("/other"));
}

TEST_F(SceneTest, AnAdditiveSceneComesAndGoesAlone) {
    AddScene("Extra", "children: [{name: extra}]");
    const auto old = Make("old");
    ASSERT_TRUE(Scenes::Load("Extra", LoadMode::Additive));
    const auto extra = Scenes::FindObject("extra");
    // Makes the scene that is about to go the active one, so unloading it has to hand that role
    // back.
    Scenes::SetActive(extra->GetScene());
    const auto unload = Scenes::UnloadAsync("Extra");
    ASSERT_TRUE(StepUntil([&] { return unload->IsDone(); }));
    EXPECT_FALSE(extra);
    EXPECT_EQ(Scenes::GetActive(), old->GetObject()->GetScene());

    // A load that fails reports the error and leaves the present scene alone.
    ExpectError("'Nowhere' can't be loaded");
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_TRUE(old);
}

}  // namespace
}  // namespace Engine
