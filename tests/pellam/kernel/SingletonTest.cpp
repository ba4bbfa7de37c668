/*
 * Checks when singletons are created, initialised, replaced and destroyed, both as plain objects
 * and as components. The structs below record what happens to them in counters and in s_Ended, and
 * the tests reach them through S(). An instance can already be reached while its own
 * initialisation runs, but other threads have to wait for the end of it.
 */
#include <atomic>
#include <thread>

#include "engine/scene/Scene.h"
#include "pellam/kernel/app/AppLoopMgr.h"
#include "pellam/kernel/threads/ThreadMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;

std::vector<std::string> s_Ended;

struct Inner : TSingleton<Inner> {
    ~Inner() override { s_Ended.push_back("inner"); }
    void Count() { ++count; }

    int count = 0;
};

struct Outer : TSingleton<Outer> {
    ~Outer() override { s_Ended.push_back("outer"); }
    void OnSingletonInit() override {
        EXPECT_EQ(S(), this);
        // Creates Inner halfway through Outer's initialisation; at quitting Outer still goes
        // first.
        Inner::S()->Count();
        throw std::runtime_error("half way");
    }
};

struct Slow : TSingleton<Slow> {
    void OnSingletonInit() override {
        // The sleep gives the other threads time to read inits as 0, should S() hand the instance
        // out too early.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++inits;
    }

    int inits = 0;
};

struct Loner : TMonoSingleton<Loner> {
    void OnSingletonInit() override {
        ++inits;
        EXPECT_EQ(S(), this);
    }

    int inits = 0;
};

using Singleton = Testing::EngineTest;

TEST_F(Singleton, InitialisesOnceEvenAfterAFailureAndEndsInReverse) {
    EXPECT_THROW(Outer::S(), std::runtime_error);
    // The failed instance is kept and not initialised again, or Inner's count would be 2.
    EXPECT_NE(Outer::S(), nullptr);
    EXPECT_EQ(Inner::S()->count, 1);
    m_App.Quit();
    EXPECT_THAT(s_Ended, ElementsAre("outer", "inner"));
}

TEST_F(Singleton, AReplacedInstanceLastsTheFrameAndThenSilencesItsDelegates) {
    Inner* old = Inner::S();
    const Pellam::Run<> count(old, &Inner::Count);
    EXPECT_NE(Inner::ResetInstance(), old);
    EXPECT_NE(Inner::S(), old);
    EXPECT_TRUE(s_Ended.empty());
    // The old instance may be used up to here; the step destroys it.
    Step();
    EXPECT_THAT(s_Ended, ElementsAre("inner"));
    EXPECT_TRUE(count.IsOwnerGone());
}

TEST(SingletonThreaded, OtherThreadsWaitForTheInitialisation) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { EXPECT_EQ(Slow::S()->inits, 1); });
}

TEST_F(Singleton, ComponentsShareTheirPathAndOutliveScenes) {
    const Handle<SceneObject> object = AppLoopMgr::S()->GetObject();
    EXPECT_EQ(object->GetPath(), "[App]/AppLoopMgr");
    EXPECT_EQ(MainThreadHandler::S()->GetObject(), object);
    EXPECT_EQ(Loner::S()->Object().GetPath(), "Singleton of Loner");
    EXPECT_TRUE(Engine::Scenes::GetActive()->GetRoots().empty());
}

TEST_F(Singleton, AComponentIsAdoptedThenReplacedButNotWhileQuitting) {
    const Handle<Loner> placed = SceneObject::Create("Placed")->AddComponent<Loner>();
    EXPECT_EQ(Loner::S(), placed);
    EXPECT_EQ(placed->inits, 1);
    EXPECT_EQ(placed->Object().GetScene(), Engine::Scenes::GetActive());

    Engine::DestroyNow(placed->GetObject());
    // A fresh instance with a count of its own, since the placed one went with its object.
    EXPECT_EQ(Loner::S()->inits, 1);

    MonoSingleton::SetIsApplicationQuit(true);
    EXPECT_TRUE(Loner::S());
    // Loner already exists and stays available, but nothing new is created while quitting, not
    // even the parent object.
    EXPECT_FALSE(AppLoopMgr::S());
    EXPECT_FALSE(Engine::Scenes::FindObject("[App]"));
}

}  // namespace
}  // namespace Pellam
