/*
 * Writes small content folders, runs the packer over them, and checks either the mistakes it gives
 * or the package it writes. PackFiles is the way in for each test: it replaces the content folder,
 * keeps the cache folder and the package's path, and adds the caller's checks as the last list of
 * steps. Tests of the finished package first assert that there were no mistakes, then mount it and
 * load from it through the engine. Gadget is the component that the templates carry, with a field
 * for each kind of value or reference under test.
 */
#include "tools/pack/Packer.h"

#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "tests/support/GameTest.h"
#include "tools/pack/CoreImporters.h"
#include "tools/pack/PanelChecks.h"
#include "tools/pack/tables/TableChecks.h"

namespace Pack {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Template;
using Files = std::map<std::string, std::string>;

// The strings are the keys that the YAML uses. Only size is required, so a template with an empty
// Gadget must be refused while one that sets nothing but size passes.
struct Gadget : Engine::Component {
    static void Describe(Engine::Fields<Gadget>& fields) {
        fields.Required("size", &Gadget::size);
        fields.Optional("color", &Gadget::color);
        fields.Optional("part", &Gadget::part);
        fields.Optional("spawns", &Gadget::spawns);
    }

    int size = 0;
    Engine::Color color;
    // YAML gives an object's name here, and the reference is to that object's Gadget: naming an
    // object without one is a mistake of its own, apart from naming no object.
    Handle<Gadget> part;
    // Names a template asset, which may lie in another bundle. This is the field that makes
    // bundles depend on each other in the tests below.
    std::shared_ptr<Template> spawns;
};

class PackerTest : public Testing::EngineTest {
protected:
    // The packer refuses components it doesn't know, as the Widget case shows, so Gadget has to be
    // registered before a test body packs anything.
    PackerTest() { Engine::RegisterComponents<Gadget>(); }

    // Gives the mistakes.
    std::vector<std::string> PackFiles(const Files& files, std::vector<Pack::Step> checks = {}) {
        const auto content = Testing::TempFolder() / "content";
        // Several tests call this in a loop. Without the removal, files of an earlier case would
        // be packed again and add their mistakes to the next one's.
        std::filesystem::remove_all(content);
        for (const auto& [path, text] : files) EXPECT_TRUE(Base::WriteFileSafely(content / path, text));
        // The cache lies beside the content folder, not in it, so the removal above spares it and
        // a second call in the same test can find earlier results.
        Packer packer(content, Testing::TempFolder() / "cache");
        // The steps come as three lists. The middle one, where the sprite tests put their atlases,
        // stays empty here, and the checks come last, when there are bundles to look at.
        packer.Run({{ImportObjects, ImportSettings, ImportTexts}, {}, std::move(checks)}, m_Package);
        return packer.GetMistakes();
    }

    const std::filesystem::path m_Package = Testing::TempFolder() / "test.obb";
};

TEST_F(PackerTest, MistakesAreRefusedWithFileAndLine) {
    // Each mistake is what follows "one/A.template.yaml:", beginning with the line number. The
    // file's name makes the template A, hence 'A/b' for its child and the circle in "spawns: A".
    // In the color case the bare # begins a YAML comment, so no value is left; a color has to be
    // quoted. The last case expects only a line number, leaving the wording open.
    const std::pair<std::string, std::string> cases[] = {
        {"name: a\nWidget: {}", "2: Widget: unknown component"},
        {"Gadget:\n  size: 1\n  weight: 2", "3: weight: unknown field"},
        {"name: a\nGadget: {}", "2: Gadget: the required field size is not set"},
        {"Gadget:\n  size: 1.5", "2: size: '1.5' is not a whole number"},
        {"Gadget:\n  color: #FFB627\n  size: 1", "2: color: a value is missing"},
        {"Gadget:\n  size: 1\n  part: Nobody", "3: part: there is no object 'Nobody'"},
        {"Gadget: {size: 1, part: b}\nchildren: [{name: b}]", "1: part: 'A/b' has no Gadget"},
        {"Gadget: {size: 1, part: b}\nchildren: [{name: b}, {name: b}]", "1: part: 'b' could be"},
        {"Gadget: {size: 1, spawns: Nothing}", "1: spawns: there is no asset named 'Nothing'"},
        {"Gadget: {size: 1, spawns: A}", "1: A: its references lead back to it"},
        {"name: a\nname: b", "2: the key 'name' appears twice"},
        {"name: a\ninclude: Nothing", "2: include: there is no template or part"},
        {"children: [{include: A}]", "1: 'A' includes itself"},
        {"set:\n  Nobody: {tag: x}", "2: Nobody: there is no such object"},
        {"name: a\nposition: [1, 2]", "2: position: expected 3 numbers"},
        {"name: a\n  b: [", "2: "},
    };
    for (const auto& [yaml, mistake] : cases) {
        // ElementsAre asks for exactly one mistake, so a fault must not bring others in its wake.
        EXPECT_THAT(PackFiles({{"one/A.template.yaml", yaml}}),
                    testing::ElementsAre(testing::StartsWith("one/A.template.yaml:" + mistake)));
    }
    // Names clash regardless of case, as A and a do. In the last case no template leads back to
    // itself, since A needs B and B needs C, but A and C share the folder one while B is in two,
    // so the two bundles would need each other.
    const std::pair<Files, std::string> acrossFiles[] = {
        {{{"one/A.template.yaml", "{}"}, {"two/a.txt", ""}}, "the name 'a' is taken"},
        {{{"one/A.tempate.yaml", "{}"}}, "no kind of content"},
        {{{"one/A.templates.yaml", "{A: {Gadget: {size: 1, spawns: B}}, C: {}}"},
          {"two/B.template.yaml", "Gadget: {size: 1, spawns: C}"}},
         "circle of bundles"},
    };
    // Unlike above, other mistakes may come along here.
    for (const auto& [files, mistake] : acrossFiles)
        EXPECT_THAT(PackFiles(files), testing::Contains(testing::HasSubstr(mistake)));
    // Not one of the runs above may have left a package behind, since each had a mistake.
    EXPECT_FALSE(std::filesystem::exists(m_Package));
}

TEST_F(PackerTest, OneRunReportsEveryMistakeOfTemplatesAndTables) {
    // B and C refer to A, which is itself broken. That reference is sound, so it must add nothing
    // to the list: C gives no mistake at all and B only the one for Nobody.
    Files files{{"one/A.template.yaml", "Gadget:\n  weight: 2\nchildren:\n  - {name: b, Gadget: {size: x}}"},
                {"one/B.template.yaml", "name: b\nGadget: {size: 1, spawns: A, part: Nobody}"},
                {"one/C.template.yaml", "Gadget: {size: 1, spawns: A}"}};
    // The game's real tables go in, so that the one cell changed below is the only fault
    // CheckGameTables can report.
    for (const std::filesystem::directory_entry& table :
         std::filesystem::directory_iterator(Testing::SourceFolder() / "content/config")) {
        const std::string name = table.path().stem().string();
        // The decimal comma in 0,35 makes the cell no float.
        files["config/" + name + ".txt"] = name == "PlayerWeapon"
                                               ? Testing::WithCell(Testing::ReadTable(name), "101010100", "IAS", "0,35")
                                               : Testing::ReadTable(name);
    }
    // The tables' mistake has to appear along with the templates', so the checks must run even
    // after templates have failed.
    EXPECT_THAT(PackFiles(files, {CheckGameTables}),
                testing::UnorderedElementsAre(
                    testing::StartsWith("one/A.template.yaml:2: weight: unknown field"),
                    testing::StartsWith("one/A.template.yaml:1: Gadget: the required field size is not set"),
                    testing::StartsWith("one/A.template.yaml:4: size: 'x' is not a whole number"),
                    testing::StartsWith("one/B.template.yaml:2: part: there is no object 'Nobody'"),
                    testing::StartsWith("config/PlayerWeapon.txt:10: IAS must be of type float")));
    // A template that can't be expanded stops the loading of the others, but gives all of its own mistakes.
    EXPECT_THAT(PackFiles({{"one/A.template.yaml", "Gadget: remove\nset:\n  Nobody: {tag: x}\n  Elsewhere: remove"}}),
                testing::ElementsAre(testing::StartsWith("one/A.template.yaml:1: Gadget: there is nothing to remove"),
                                     testing::StartsWith("one/A.template.yaml:3: Nobody: there is no such object"),
                                     testing::StartsWith("one/A.template.yaml:4: Elsewhere: there is no such object")));
}

TEST_F(PackerTest, ThePanelRegistryNamesEachIdAndTemplateOnceAndWhereTheyAre) {
    // The numbers after this prefix count from the raw string's first line, PanelRegistry:, as 1.
    // That puts LogoPanel on 3, the first HomePanel on 6 and TestPanel on 10.
    const std::string registry = "resources/UI/PanelRegistry.settings.yaml:";
    EXPECT_THAT(PackFiles({{"config/Level.txt", ""},
                           {"resources/UI/Panels/Boot/Logo.template.yaml", "{}"},
                           {"resources/UI/Splash.template.yaml", "{}"},
                           {"resources/UI/Other.template.yaml", "{}"},
                           {"one/Home.template.yaml", "{}"},
                           {"resources/UI/PanelRegistry.settings.yaml", R"(PanelRegistry:
                              startup:
                                - {id: LogoPanel, template: Boot/Logo}
                                - {id: SplashPanel, template: Elsewhere/Splash}
                              panels:
                                - {id: HomePanel, template: Screens/Home}
                                - {id: EngineUI.MsgBoxPanel, template: Common/Home}
                                - {id: HomePanel, template: Missing}
                                - {id: Nobody, template: Nothing}
                                - {id: TestPanel, template: X/Other}
                              passive: [SDKUI.AdDisplayer])"}},
                          {CheckPanelRegistry}),
                testing::UnorderedElementsAre(
                    testing::StartsWith(registry + "4: template: the template Splash lies in resources/UI/Splash"),
                    testing::StartsWith(registry + "7: template: a template of that name is registered already, at " +
                                        registry + "6"),
                    testing::StartsWith(registry + "8: id: the id is registered already, at " + registry + "6"),
                    testing::StartsWith(registry + "8: template: there is no template 'Missing'"),
                    testing::StartsWith(registry + "9: id: 'Nobody' is no panel of UIID, EngineUI or SDKUI"),
                    testing::StartsWith(registry + "10: template: resources/UI/Other.template.yaml is a built-in")));
}

TEST_F(PackerTest, IncludesMergeAndKeepTheirOwnReferences) {
    // Frame's own Gadget lacks the required size, which is no mistake because the including
    // template supplies it: fields are checked after merging. The anchor under _frame is merged
    // into both children with <<, so each includes Frame anew and gets an Inner of its own.
    ASSERT_THAT(PackFiles({{"kit/Kit.parts.yaml", R"(
                                Frame:
                                  Gadget: {color: "#FF0000", part: Inner}
                                  children: [{name: Inner, Gadget: {size: 010}}, {name: Spare}])"},
                           {"resources/UI/Pair.template.yaml", R"(
                                _frame: &frame {include: Frame, Gadget: {size: 1}}
                                layer: 5
                                children:
                                  - {<<: *frame, name: Left}
                                  - {<<: *frame, name: Right, set: {Inner: {Gadget: {size: 3}}, Spare: remove}})"}}),
                testing::IsEmpty());
    Engine::Package::Mount(m_Package);
    // A part serves only to be included and doesn't become an asset.
    EXPECT_FALSE(Engine::Assets::Exists("Frame"));
    // A resource is found by its path below resources, so the right name in the wrong folder gives
    // nothing.
    EXPECT_FALSE(Engine::Assets::LoadResource("Other/Pair"));

    const auto pair = Engine::Assets::LoadResource<Template>("UI/Pair")->Instantiate();
    const auto right = pair->Find("Right")->GetComponent<Gadget>();
    // Inner's size is written 010 and must be read as ten, not as octal eight. It also shows that
    // the size set for Right didn't reach Left's copy.
    EXPECT_EQ(pair->Find("Left")->GetComponent<Gadget>()->part->size, 10);
    EXPECT_EQ(right->part->size, 3);
    // The include gives Gadget a size only, and the color from Frame stays: components merge field
    // by field.
    EXPECT_EQ(right->color, Engine::Color::Red);
    // The layer is set on the root alone and reaches Inner, two levels down.
    EXPECT_EQ(right->part->GetObject()->GetLayer(), 5);
    EXPECT_TRUE(pair->Find("Left/Spare") && !pair->Find("Right/Spare"));
}

TEST_F(PackerTest, BundlesLoadByNameAndInstancesOutliveThem) {
    // c is needed only through b, since Gun spawns Bullet and Bullet spawns Spark, but a bundle's
    // dependencies list the indirect ones too.
    const Pack::Step checkDependencies = [](Build& build) {
        EXPECT_THAT(build.GetBundles().at(0).dependencies, testing::ElementsAre("b", "c"));
    };
    ASSERT_THAT(PackFiles({{"a/deep/Gun.template.yaml", "Gadget: {size: 1, spawns: Bullet}"},
                           {"b/Bullet.template.yaml", "Gadget: {size: 2, spawns: Spark}"},
                           {"c/Spark.template.yaml", "{}"}},
                          {checkDependencies}),
                testing::IsEmpty());
    Engine::Package::Mount(m_Package);

    const auto request = Engine::Bundle::OpenAsync(Engine::Package::GetAssetsPath() + "Assets/a/a.bundle");
    // Opening has only begun, so there is no result until the request is done.
    EXPECT_FALSE(request->GetResult());
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    const auto bundle = request->GetResult();
    // Names come in lower case, and Bullet isn't among them because it belongs to bundle b.
    EXPECT_THAT(bundle->GetAssetNames(), testing::ElementsAre("gun"));
    // A path finds the asset too, in any case. The cast is unchecked and relies on the asset being
    // a template.
    const auto gun = std::static_pointer_cast<Template>(bundle->Load("Assets/Deep/GUN.template"))->Instantiate();

    // The instance is made before this. Unloading, releasing what is unused and a step give the
    // engine every chance to drop Bullet, which gun still refers to.
    bundle->Unload(true);
    Engine::Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(bundle->Load("gun"));
    // Size 2 is Bullet's, so the reference into bundle b still works.
    EXPECT_EQ(gun->GetComponent<Gadget>()->spawns->Instantiate()->GetComponent<Gadget>()->size, 2);

    std::string bytes = Engine::Package::Read("assets/Assets/a/a.bundle").value();
    // One flipped bit in the last byte is enough: a damaged bundle must give null instead of
    // opening.
    bytes.back() ^= 1;
    ASSERT_TRUE(Base::WriteFileSafely(Testing::TempFolder() / "damaged", bytes));
    EXPECT_FALSE(Engine::Bundle::Open((Testing::TempFolder() / "damaged").string()));
}

TEST_F(PackerTest, ASlowStepIsRedoneOnlyWhenItsSourceChanges) {
    // Static, so that the lambdas can count without capturing it.
    static int runs = 0;
    const Pack::Step slow = [](Build& build) {
        // The key is the file's bytes, so equal bytes find the earlier result.
        for (const Source* source : build.GetSources(".txt"))
            build.Cached(source->bytes, [] { return std::to_string(++runs); });
    };
    PackFiles({{"a/one.txt", "1"}, {"a/two.txt", "2"}}, {slow});
    PackFiles({{"a/one.txt", "1"}, {"a/two.txt", "changed"}}, {slow});
    // The first call runs the step for both files and the second only for the changed one: 2 + 1 =
    // 3.
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace Pack
