/*
 * Checks the order in which a loader loads resources, whom it tells and when it lets go. Scripted
 * resources, created for names that start with "~", write their names to m_Started when they
 * begin; listeners and completion callbacks write to m_Heard. Comparing the two lists with the
 * expected ones shows queueing, dependencies, sharing, failure and release. Asynchronous loads
 * take simulated time, so tests wait or step between starting a load and checking it.
 */
#include "pellam/resources/ResLoader.h"

#include "pellam/resources/ResFactory.h"
#include "pellam/resources/ResMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Its name starts with "~" and says how it behaves: "~fail" fails, and "~idle" never starts.
class ScriptedRes : public AbstractRes {
public:
    // Resources share the fixture's list by reference, so it records their starts in one common
    // order.
    ScriptedRes(std::string name, Names dependencies, Names& started)
        : AbstractRes(std::move(name)), m_Dependencies(std::move(dependencies)), m_Started(started) {}

    std::span<const std::string> GetDependResList() const override { return m_Dependencies; }
    bool LoadSync() override {
        m_Started.push_back(name());
        return Finish();
    }
    void LoadAsync() override {
        // For "~idle" nothing is posted, so it never reports an end and the loader has to get by
        // without one.
        if (CheckLoadAble() && name() != "~idle") PostLoad();
    }

private:
    Engine::Routine LoadOverFrames() override {
        m_Started.push_back(name());
        co_await Engine::Seconds{0.1f};
        Finish();
    }
    bool Finish() {
        // A null asset is what makes the load count as failed.
        return FinishLoad(name() == "~fail" ? nullptr : std::make_shared<Engine::Asset>(), "Scripted failure");
    }

    Names m_Dependencies;
    Names& m_Started;
};

class ResLoaderTest : public Testing::EngineTest {
protected:
    ResLoaderTest() {
        ResFactory::RegisterResCreate("~", [this](const std::string& name) {
            // Dependencies are looked up when the resource is created, so a test may replace the
            // map before it adds a name. A name without an entry has none.
            return std::make_shared<ScriptedRes>(name, m_Dependencies[name], m_Started);
        });
    }

    ResListener Record() {
        return [this](bool result, IRes& res) { m_Heard.push_back(res.name() + (result ? " ready" : " failed")); };
    }
    // "done" goes into the same list as the listeners' entries, so their order can be checked too.
    void Start(ResLoader& loader) {
        loader.LoadAsync([this] { m_Heard.push_back("done"); });
    }

    std::map<std::string, Names> m_Dependencies{{"~a", {"~b"}}, {"~b", {"~c"}}};
    Names m_Started;
    Names m_Heard;
    std::shared_ptr<ResLoader> m_Loader = ResLoader::Allocate("Test");
};

TEST_F(ResLoaderTest, DependenciesWaitAheadUnlessANameJumpsTheQueue) {
    m_Loader->Add2Load(Names{"~x", "~y"});
    m_Loader->Add2Load("~a", {}, false);
    m_Loader->LoadSync();
    // The list is queued from its end, "~y" then "~x". The dependencies follow, deepest first,
    // "~c" then "~b". "~a" was added with false and so goes in front of them all, even of what it
    // depends on.
    EXPECT_THAT(m_Started, ElementsAre("~a", "~y", "~x", "~c", "~b"));
}

TEST_F(ResLoaderTest, AnAsynchronousLoadStartsEachAfterItsDependencies) {
    m_Loader->Add2Load("~a", Record());
    Start(*m_Loader);
    EXPECT_THAT(m_Started, ElementsAre("~c"));
    StepUntil([&] { return m_Started.size() == 2; });
    // "~b" has just started, so of the three resources only "~c" is finished.
    EXPECT_FLOAT_EQ(m_Loader->progress(), 1.0f / 3);
    Wait(1);
    EXPECT_THAT(m_Started, ElementsAre("~c", "~b", "~a"));

    // Everything is loaded by now, so the listener and "done" are called without a wait. Adding
    // the name twice to one loader still counts as a single reference.
    m_Loader->Add2Load("~a", Record());
    Start(*m_Loader);
    EXPECT_THAT(m_Heard, ElementsAre("~a ready", "done", "~a ready", "done"));
    EXPECT_EQ(ResMgr::S()->GetRes("~a")->refCount(), 1);
}

TEST_F(ResLoaderTest, LoadersShareAResourceUntilTheLastLetsGo) {
    std::shared_ptr<ResLoader> second = ResLoader::Allocate();
    for (const auto& loader : {m_Loader, second}) {
        loader->Add2Load("~x");
        Start(*loader);
    }
    Wait(1);
    EXPECT_THAT(m_Started, ElementsAre("~x"));
    EXPECT_THAT(m_Heard, ElementsAre("done", "done"));

    // A weak pointer watches the asset without keeping it alive.
    const std::weak_ptr asset = ResMgr::S()->GetRes("~x")->asset();
    ResLoader::RecycleAndClear(second);
    Step();
    EXPECT_FALSE(asset.expired());
    m_Loader->ReleaseRes("~x");
    EXPECT_TRUE(asset.expired());
    // The asset goes with the last release, but the manager's entry stays until the sweep in the
    // next step.
    EXPECT_TRUE(ResMgr::S()->GetRes("~x"));
    Step();
    EXPECT_FALSE(ResMgr::S()->GetRes("~x"));
}

TEST_F(ResLoaderTest, ALoaderCompletesWhateverKeepsAResourceFromLoading) {
    ExpectError("Scripted failure");
    ExpectError("Not Find ResCreate For Res:unknown");
    // The cases are a dependency that fails, one that no creator knows, one that never starts, and
    // two resources that depend on each other. Each must end in one failure and one "done".
    m_Dependencies = {{"~1", {"~fail"}}, {"~2", {"unknown"}}, {"~3", {"~idle"}}, {"~4", {"~5"}}, {"~5", {"~4"}}};
    for (const std::string name : {"~fail", "~idle", "~1", "~2", "~3", "~4"}) {
        m_Heard.clear();
        m_Loader->Add2Load(name, Record());
        Start(*m_Loader);
        Wait(1);
        EXPECT_THAT(m_Heard, ElementsAre(name + " failed", "done"));
        EXPECT_FALSE(m_Loader->IsAllResLoadSuccess());
        m_Loader->ReleaseAllRes();
    }
}

TEST_F(ResLoaderTest, AtMostEightLoadAtOnceAndOneThatNobodyWantsNeverStarts) {
    for (int i = 0; i < 10; ++i) m_Loader->Add2Load("~" + std::to_string(i));
    Start(*m_Loader);
    EXPECT_EQ(m_Started.size(), ResMgr::kMaxCoroutineCount);
    // Eight are running, so "~8" is still waiting when it is released. Only "~9" follows, which
    // makes nine starts.
    m_Loader->ReleaseRes("~8");
    Wait(1);
    EXPECT_EQ(m_Started.size(), 9);
    EXPECT_THAT(m_Heard, ElementsAre("done"));
}

TEST_F(ResLoaderTest, AReleaseDuringTheLoadSilencesItAndALaterSweepRemovesTheResource) {
    m_Loader->Add2Load("~x", Record());
    Start(*m_Loader);
    // The load is already running and goes on to its end, but neither the listener nor "done" is
    // called.
    m_Loader->ReleaseAllRes();
    Wait(1);
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_TRUE(ResMgr::S()->GetRes("~x"));
    // The resource finished after its release, so nothing has asked for a sweep since; marking the
    // map dirty does.
    ResMgr::S()->SetResMapDirty();
    Step();
    EXPECT_FALSE(ResMgr::S()->GetRes("~x"));
}

TEST_F(ResLoaderTest, ListenersMayThrowOrHandTheLoaderToSomeoneElse) {
    ExpectError("Faulty listener");
    // The exception is logged and must not keep the second listener from being called.
    m_Loader->Add2Load("~x", [](bool, IRes&) { throw std::runtime_error("Faulty listener"); });
    m_Loader->Add2Load("~x", [this](bool, IRes&) {
        // This swaps the loader while the old one is still calling its listeners. The old one must
        // stay silent from then on, so the only "done" comes from the new loader.
        ResLoader::RecycleAndClear(m_Loader);
        m_Loader = ResLoader::Allocate();
        m_Loader->Add2Load("~y", Record());
        Start(*m_Loader);
    });
    Start(*m_Loader);
    Wait(1);
    EXPECT_THAT(m_Heard, ElementsAre("~y ready", "done"));
}

TEST_F(ResLoaderTest, BuiltInResourcesLoadByPathAndAMissingOneFails) {
    EXPECT_TRUE(m_Loader->LoadSync("Resources/Config/AppConfig"));
    ExpectError("Failed to Load Asset From Resources:UI/Absent");
    EXPECT_FALSE(m_Loader->LoadSync("Resources/UI/Absent"));
    ExpectError("Res Name Is Null.");
    // An empty name is refused when it is added, before a load begins.
    EXPECT_FALSE(m_Loader->Add2Load(""));

    ExpectError("Failed to Load Resources:Resources/Absent");
    m_Loader->Add2Load("Resources/Config/ProjectConfig", Record());
    m_Loader->Add2Load("Resources/Absent", Record());
    Start(*m_Loader);
    Step(3);
    EXPECT_THAT(m_Heard, ElementsAre("Resources/Config/ProjectConfig ready", "Resources/Absent failed", "done"));
}

}  // namespace
}  // namespace Pellam
