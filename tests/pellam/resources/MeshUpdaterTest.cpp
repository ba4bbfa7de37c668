/*
 * Checks that a mesh updater swaps meshes and materials without dropping what it shows too early
 * or holding it too long. The fixture registers a creator for names that start with "Made:" and
 * fills a map with three collections of two meshes each. An updater asks for a name, the creator
 * wraps the asset from the map in a resource, and the tests compare the mesh shown with the
 * reference counts in the manager.
 */
#include "pellam/resources/MeshUpdater.h"

#include <map>

#include "engine/render/MeshRenderer.h"
#include "pellam/kernel/geometry/MeshHolder.h"
#include "pellam/resources/ResFactory.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using Engine::Mesh;

// Resources named "Made:..." that give the assets of the test, and take a frame when loaded over frames.
class MadeRes : public AbstractRes {
public:
    MadeRes(std::string name, std::shared_ptr<Engine::Asset> made) : AbstractRes(std::move(name)), m_Made(made) {}

    // A name without an entry in the map brings a null asset here, which makes the load fail with
    // this message.
    bool LoadSync() override { return FinishLoad(m_Made, "Nothing was made for " + name()); }
    void LoadAsync() override {
        if (CheckLoadAble()) PostLoad();
    }

private:
    // The one-frame wait leaves a gap in which a test can ask for another mesh before this one
    // arrives.
    Engine::Routine LoadOverFrames() override {
        co_await Engine::NextFrame{};
        LoadSync();
    }

    std::shared_ptr<Engine::Asset> m_Made;
};

class MeshUpdaterTest : public Testing::EngineTest {
protected:
    MeshUpdaterTest() {
        // The map is read when a resource is created, not at registration, so a test can still add
        // assets before it first uses their names. A name that isn't in the map yields null.
        ResFactory::RegisterResCreate(
            "Made:", [this](const std::string& name) { return std::make_shared<MadeRes>(name, m_Made[name]); });
        for (const char* name : {"Made:a", "Made:b", "Made:c"}) {
            const auto holder = std::make_shared<MeshHolder>();
            for (const char* meshName : {"one", "two"}) {
                const auto mesh = std::make_shared<Mesh>(std::vector<Mesh::Bone>(1), std::vector<Mesh::Level>(1));
                mesh->SetName(meshName);
                holder->AddMesh(mesh);
                // The names "one" and "two" recur in each collection, so the label is tied to the
                // mesh object and tells which collection it came from.
                m_Labels[mesh] = Format("{0} {1}", name, meshName);
            }
            m_Made[name] = holder;
        }
    }

    static Handle<MeshUpdater> Make(bool async) {
        const auto yaml =
            Format("MeshRenderer: {{}}\nMeshUpdater: {{m_Render: ., m_AsyncLoad: {0}}}", async ? "true" : "false");
        return Spawn(yaml)->GetComponent<MeshUpdater>();
    }
    // The manager may still list a resource after its last user let go, so being found isn't
    // enough; the count decides.
    static bool IsHeld(std::string_view name) {
        const std::shared_ptr<IRes> res = ResMgr::S()->GetRes(name);
        return res && res->refCount() > 0;
    }
    std::string Shown(Handle<MeshUpdater> updater) { return m_Labels[updater->meshFilter()->GetMesh()]; }

    std::map<std::string, std::shared_ptr<Engine::Asset>> m_Made;
    std::map<std::shared_ptr<Mesh>, std::string> m_Labels;
};

TEST_F(MeshUpdaterTest, KeepsTheOldCollectionUntilTheLatestHasArrived) {
    const Handle<MeshUpdater> updater = Make(true);
    updater->SetMesh("Made:a", "one");
    Step(3);
    // The collection is already loaded, so the other mesh shows at once, without a step.
    updater->SetMesh("Made:a", "two");
    EXPECT_EQ(Shown(updater), "Made:a two");

    updater->SetMesh("Made:b", "one");
    EXPECT_TRUE(IsHeld("Made:a"));
    // Asked for before "Made:b" has had a frame to load, so "b" is overtaken: it is never shown,
    // and it isn't held afterwards.
    updater->SetMesh("Made:c", "one");
    Step(3);
    EXPECT_EQ(Shown(updater), "Made:c one");
    EXPECT_FALSE(IsHeld("Made:a") || IsHeld("Made:b"));

    ExpectError("Nothing was made");
    // A failed load leaves the current mesh in place.
    updater->SetMesh("Made:missing", "two");
    Step(3);
    EXPECT_EQ(Shown(updater), "Made:c one");
}

TEST_F(MeshUpdaterTest, HoldsAMaterialUntilTheNextOrTheEnd) {
    for (const char* name : {"Made:red", "Made:blue"}) {
        m_Made[name] = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"));
    }
    // Counted before the updater exists, so that the last check shows it gave back the loaders it
    // took.
    const int loaders = ResLoader::activeResLoaderCount();
    const Handle<MeshUpdater> updater = Make(false);
    // "Made:a" is a mesh collection and not a material, so the last call changes nothing: blue
    // stays and "a" is let go.
    for (const char* name : {"Made:red", "Made:blue", "Made:a"}) updater->SetMaterial(name);
    EXPECT_EQ(updater->meshFilter()->GetSharedMaterial(), m_Made["Made:blue"]);
    EXPECT_TRUE(IsHeld("Made:blue"));
    EXPECT_FALSE(IsHeld("Made:red") || IsHeld("Made:a"));

    updater->SetMesh("Made:a", "one");
    EXPECT_EQ(Shown(updater), "Made:a one");
    Engine::DestroyNow(updater->GetObject());
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

}  // namespace
}  // namespace Pellam
