/*
 * Checks how assets are found in bundles, loaded with what they depend on, and let go again. The
 * fixture installs a small package in the downloads folder, where t/top depends on t/base, before
 * the resource manager starts. Tests then load by name through m_Loader, at once or over frames,
 * and count the open bundles or watch weak pointers to see what is still alive. A recycled loader
 * is followed by a step before the checks, so keep that order.
 */
#include "engine/app/Prefs.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/SceneMgr.h"
#include "pellam/resources/Sprites.h"
#include "pellam/resources/catalogue/AssetDataTable.h"
#include "pellam/resources/kinds/AssetBundleRes.h"
#include "tests/pellam/resources/SampleBundles.h"
#include "tools/pack/Importer.h"

namespace Pellam {
namespace {

using Testing::SamplePackage;

class BundleTest : public Testing::EngineTest {
protected:
    BundleTest() {
        // Installed before InitResMgr so that its catalogue is read with the others; a test that
        // installs something later calls ReloadABTable itself.
        SamplePackage("t", 5)
            .Add("t/base", {{"under", "U"}})
            .Add("t/top", {{"one", "1"}, {"two", "2"}}, {"t/base"})
            .Install();
        ResMgr::S()->InitResMgr();
    }

    static std::string TextOf(const std::string& name) {
        const auto text = ResMgr::S()->GetAsset<Engine::TextAsset>(name);
        return text ? text->GetText() : "<none>";
    }
    // Returns for a failed load too: the callback comes either way, and the loader is then asked
    // for the outcome. isDone is taken by reference, which is why the frames are stepped here
    // until the callback has come.
    bool LoadOverFrames(const std::string& name) {
        bool isDone = false;
        m_Loader->Add2Load(name);
        m_Loader->LoadAsync([&] { isDone = true; });
        EXPECT_TRUE(StepUntil([&] { return isDone; }));
        return m_Loader->IsAllResLoadSuccess();
    }

    const std::filesystem::path m_Downloads = Testing::DataFolder() / "Res/Assets";
    std::shared_ptr<ResLoader> m_Loader = ResLoader::Allocate("Test");
};

TEST_F(BundleTest, ThePackedCatalogueLeadsToItsAssetsAndAudioStandsAlone) {
    // Every bundle in the catalogue must be readable, match its hash and name only dependencies
    // that the catalogue knows.
    for (const ABUnit& bundle : AssetDataTable::S()->GetAllABUnit()) {
        const auto bytes = Engine::Package::ReadPath(ProjectPathConfig::AssetBundleName2Url(bundle.abName));
        EXPECT_EQ(Base::Md5Hex(bytes.value()), bundle.md5);
        for (const std::string& dependency : bundle.abDepends) EXPECT_TRUE(AssetDataTable::S()->GetABUnit(dependency));
    }
    EXPECT_TRUE(m_Loader->LoadSync<Engine::AudioClip>("Click"));
    // One open bundle means that the clip's bundle pulled in no other.
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 1);
}

TEST_F(BundleTest, AnAssetBringsItsBundlesWhichCloseWithItsLoader) {
    // Names are matched without regard to case: the asset is called one.
    EXPECT_TRUE(LoadOverFrames("ONE"));
    EXPECT_EQ(TextOf("ONE"), "1");
    // t/top for the asset itself, and t/base, on which it depends.
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 2);
    // Closes the bundles but leaves the loaded asset usable until the loader itself is recycled.
    m_Loader->UnloadImage(false);
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
    Step();
    EXPECT_EQ(TextOf("ONE"), "1");
    ResLoader::RecycleAndClear(m_Loader);
    Step();
    EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
}

TEST_F(BundleTest, TheUIStrategyLoadsWholeBundles) {
    m_Loader->SetStrategy(UILoaderStrategy::S());
    // With this strategy a bundle's name brings in its contents, so under is found without having
    // been asked for.
    m_Loader->LoadSync("t/base");
    EXPECT_EQ(TextOf("under"), "U");
    EXPECT_TRUE(LoadOverFrames("t/top"));
    EXPECT_EQ(TextOf("one") + TextOf("two"), "12");
}

TEST_F(BundleTest, AMissingOrDamagedBundleFailsItsAssets) {
    ExpectError("Failed Load AssetBundle:t/base");
    ExpectError("Not Find AssetBundleImage:t/base");
    // First a broken file in place of the bundle, further down no file at all.
    ASSERT_TRUE(Base::WriteFileSafely(m_Downloads / "t/base", "damaged"));
    EXPECT_FALSE(m_Loader->LoadSync("under"));
    m_Loader->ReleaseAllRes();
    std::filesystem::remove(m_Downloads / "t/base");
    // one lies in the intact t/top but fails because t/base is missing, and t/top must not stay
    // open either.
    EXPECT_FALSE(LoadOverFrames("one"));
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
}

TEST_F(BundleTest, ANewInstallDropsTheDownloadsThatItOvertakes) {
    const std::string audio = "audio/audio.bundle";
    const int64_t packed = AssetDataTable::S()->GetABUnit(audio)->buildTime;
    const int stamp = Engine::Prefs::GetInt(ResMgr::INNER_RES_BUILDTIME);
    // The stored stamp tells whether the program was installed anew. One off in either direction
    // still counts as the same install; two off is a new one, which drops a download only if it
    // was built before the packed bundle.
    const struct {
        int stampOffset;
        int64_t downloadTime;
        bool isKept;
    } cases[] = {{1, packed - 1, true}, {-1, packed - 1, true}, {2, packed - 1, false}, {2, packed + 1, true}};
    for (const auto& [stampOffset, downloadTime, isKept] : cases) {
        SamplePackage("audio", downloadTime).Add(audio, {{"click", "downloaded"}}).Install();
        // Unsigned arithmetic keeps a stamp at the limit of int from overflowing.
        Engine::Prefs::SetInt(ResMgr::INNER_RES_BUILDTIME,
                              static_cast<int>(static_cast<unsigned>(stamp) + stampOffset));
        ResMgr::S()->ReloadABTable();
        EXPECT_EQ(std::filesystem::exists(m_Downloads / audio), isKept) << stampOffset;
    }
    // The last case kept its download, which now answers in place of the packed clip.
    m_Loader->LoadSync("Click");
    EXPECT_EQ(TextOf("Click"), "downloaded");
}

TEST_F(BundleTest, PackagesGoByFolderLanguageAndBuildTime) {
    AssetDataTable table;
    const auto add = [&](const std::string& bundle) {
        const auto [index, package] = table.AddAssetBundleName({.abName = bundle, .buildTime = 100});
        package->AddAssetData({"font", eResType::kABAsset, index});
        return package->key() + " " + package->exportPath();
    };
    // A language or subres folder makes a package of its own, marked by brackets in the key but
    // not in the path; the plain bundle goes by its first folder.
    EXPECT_EQ(add("i18res/cn/font"), "i18res/[cn] i18res/cn");
    EXPECT_EQ(add("i18res/en/font"), "i18res/[en] i18res/en");
    EXPECT_EQ(add("ui/subres/hd/tex"), "ui/subres/[hd] ui/subres/hd");
    EXPECT_EQ(add("t/panel"), "t t");
    table.SwitchLanguage("en");
    EXPECT_EQ(table.FindBundleOfAsset("Font"), "i18res/en/font");

    const std::string file = m_Downloads / "t/asset_bindle_config.bin";
    // The package in the file has build time 5 and the one in the table 100, so the older one
    // doesn't replace it.
    table.LoadPackageFromFile(file);
    EXPECT_TRUE(table.GetABUnit("t/panel"));
    table.Save(m_Downloads.string() + "/");
    // Now the file holds the newer package, which replaces the old one whole: t/top is gone.
    AssetDataTable::S()->LoadPackageFromFile(file);
    EXPECT_TRUE(AssetDataTable::S()->GetABUnit("t/panel"));
    EXPECT_FALSE(AssetDataTable::S()->GetABUnit("t/top"));
}

TEST_F(BundleTest, ADamagedCatalogueFindsNothing) {
    AllowError("");
    const std::string file = m_Downloads / "t/asset_bindle_config.bin";
    const std::string whole = Base::ReadFile(file).value();
    // Cuts the file at every seventh length, from empty to just short of whole.
    for (size_t size = 0; size < whole.size(); size += 7) {
        ASSERT_TRUE(Base::WriteFileSafely(file, whole.substr(0, size)));
        EXPECT_FALSE(AssetDataTable::S()->LoadPackageFromFile(file));
    }
    // The package has two bundles, so -1 and 2 lie just outside the valid indexes 0 and 1.
    for (const int index : {-1, 2}) {
        const std::string name = "stray" + std::to_string(index);
        AssetDataTable::S()->AddAssetData("t", {name, eResType::kABAsset, index});
        EXPECT_FALSE(AssetDataTable::S()->GetABUnit(name));
        EXPECT_FALSE(LoadOverFrames(name));
    }
}

TEST_F(BundleTest, AScenesBundleIsHeldOnlyWhileItLoads) {
    const std::string scene = Pack::ParseYaml("children: [{name: Marker}]", "test").Serialize();
    SamplePackage("s", 5).Add("s/scenes", {{"yard", scene}, {"roof", scene}}, {}, Engine::SceneAsset::kKind).Install();
    ResMgr::S()->ReloadABTable();
    std::vector<bool> results;
    const SceneMgr::LoadCallback record = [&](const std::string&, bool success) { results.push_back(success); };

    EXPECT_TRUE(SceneMgr::S()->LoadABSceneFromSync("yard"));
    // Additive, so that yard is still there for the check below.
    SceneMgr::S()->LoadABSceneAsync("roof", record, Engine::LoadMode::Additive);
    AllowError("absent");
    SceneMgr::S()->LoadABSceneAsync("absent", record);
    Wait(1);
    // The failure is reported first although it was asked for last.
    EXPECT_THAT(results, testing::ElementsAre(false, true));
    EXPECT_TRUE(Engine::Scenes::Find("yard") && Engine::Scenes::Find("roof"));
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
    EXPECT_FALSE(SceneMgr::S()->LoadBuildInSceneSync("absent"));
}

TEST_F(BundleTest, AnAtlasGoesWithItsSpritesOnceNobodyHoldsAnyOfThem) {
    const Engine::Sprite::Layout layout{.rect = {0, 0, 4, 4}};
    // Both sprites lie on one page of 8 by 4, so neither can be freed with its picture while the
    // other is in use.
    const std::string sheet = Engine::SpriteAtlas::Encode({Engine::Bitmap::Blank(8, 4).EncodePng()},
                                                          {{"left", 0, layout}, {"right", 0, layout}});
    const std::string left = Engine::SpriteAtlas::EncodeSprite("Sheet", "left");
    const std::string right = Engine::SpriteAtlas::EncodeSprite("Sheet", "right");
    const std::vector<Engine::BundleFile::Entry> entries{{"Sheet", Engine::SpriteAtlas::kKind, "sheet.svg", sheet},
                                                         {"left", Engine::Sprite::kKind, "sheet.svg", left},
                                                         {"right", Engine::Sprite::kKind, "sheet.svg", right},
                                                         {"note", Engine::TextAsset::kKind, "note.txt", "N"}};
    const auto file = Engine::BundleFile::Decode(Engine::BundleFile::Encode(entries));
    // The library and the new bundle get the same file, so the test can look up in it what is
    // decoded even after the bundle was unloaded.
    const auto open = [&file] {
        Engine::AssetLibrary::Get().AddOpen(file);
        return std::make_shared<Engine::Bundle>(file);
    };
    const auto decoded = [&file](std::string_view key) { return file->Find(key)->decoded; };

    // A held sprite keeps its atlas and the other sprites; an asset of its own goes.
    auto bundle = open();
    auto held = bundle->Load("left");
    // Only left is held; the other two results are dropped at once, so the test doesn't keep them
    // alive.
    ASSERT_TRUE(held && bundle->Load("right") && bundle->Load("note"));
    const std::weak_ptr<Engine::Asset> atlas = decoded("sheet");
    bundle->Unload(true);
    EXPECT_FALSE(atlas.expired());
    EXPECT_TRUE(decoded("right"));
    EXPECT_FALSE(decoded("note"));

    held.reset();
    // True when something was freed; the second call below finds nothing left.
    EXPECT_TRUE(file->ReleaseUnused());
    EXPECT_TRUE(atlas.expired());
    for (const std::string_view key : {"sheet", "left", "right"}) EXPECT_FALSE(decoded(key)) << key;
    EXPECT_FALSE(file->ReleaseUnused());

    // It decodes again when it is asked for, and goes as the bundle closes.
    bundle = open();
    auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(bundle->Load("right"));
    ASSERT_TRUE(sprite);
    // The width of the whole page; the sprite's own part is 4 wide.
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), 8);
    const std::weak_ptr<Engine::Asset> again = decoded("sheet");
    // With no sprite held, closing the bundle is enough and ReleaseUnused isn't needed.
    sprite.reset();
    bundle->Unload(true);
    EXPECT_TRUE(again.expired());
}

TEST_F(BundleTest, ReleasingWhatIsUnusedFreesAPackedAtlasOnceNoSpriteOfItIsHeldAndItComesBack) {
    auto sprite = Engine::Assets::Find<Engine::Sprite>("icon_diamond");
    ASSERT_TRUE(sprite);
    const int width = sprite->GetTexture()->GetWidth();
    const std::weak_ptr<Engine::Texture> page = sprite->GetTexture();
    // A sprite shares its atlas's count.
    const std::weak_ptr<Engine::Sprite> atlas = sprite;

    // The held sprite has to save the whole atlas from this first release; only the second, with
    // nothing held, may free it and its page.
    Engine::Assets::ReleaseUnused();
    EXPECT_FALSE(atlas.expired());
    sprite.reset();
    Engine::Assets::ReleaseUnused();
    EXPECT_TRUE(atlas.expired());
    EXPECT_TRUE(page.expired());

    sprite = Engine::Assets::Find<Engine::Sprite>("icon_diamond");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), width);
}

TEST_F(BundleTest, TheStartPagesPicturesGoWithTheLastOfThemAndComeBack) {
    auto logoPage = ResLoader::Allocate("Logo");
    ASSERT_TRUE(logoPage->LoadSync<Engine::Template>("Resources/UI/Panels/LogoPanel/LogoPanel"));
    ASSERT_TRUE(m_Loader->LoadSync<Engine::Template>("LoadingPanel"));
    // The loading page loads its street itself, from a bundle of its own.
    ASSERT_TRUE(m_Loader->LoadSync<Engine::Sprite>("loading_street"));
    // Held weakly, in the order of the names below: the first is the logo's, which both pages use.
    std::vector<std::weak_ptr<Engine::Asset>> atlases;
    for (const std::string_view name : {"LogoAtlas", "LogoBackdropAtlas", "LoadingAtlas"}) {
        atlases.push_back(Engine::Assets::Find(name));
        ASSERT_FALSE(atlases.back().expired()) << name;
    }

    // The loading page shows the logo too.
    ResLoader::RecycleAndClear(logoPage);
    Step();
    EXPECT_FALSE(atlases[0].expired());
    // With the last page gone the three atlases must go by themselves, as the test makes no call
    // to ReleaseUnused.
    ResLoader::RecycleAndClear(m_Loader);
    Step();
    for (const auto& atlas : atlases) EXPECT_TRUE(atlas.expired());

    m_Loader = ResLoader::Allocate("Again");
    ASSERT_TRUE(m_Loader->LoadSync<Engine::Template>("LoadingPanel"));
    const auto street = m_Loader->LoadSync<Engine::Sprite>("loading_street");
    ASSERT_TRUE(street);
    EXPECT_EQ(street->GetTexture()->GetHeight(), 1632);
}

TEST_F(BundleTest, ASpriteRendererShowsOnlyItsLastRequest) {
    const auto object = Spawn("{SpriteRenderer: {}, AsyncSpriteRenderer: {m_SpriteName: icon_coin, m_IsAsync: true}}");
    const auto renderer = object->GetComponent<Engine::SpriteRenderer>();
    // Asked for right after the spawned component's own request for the coin, which must not win
    // even if it finishes later.
    object->GetComponent<AsyncSpriteRenderer>()->Load("icon_diamond");
    ASSERT_TRUE(StepUntil([&] { return renderer->GetSprite() != nullptr; }));
    Step(5);
    EXPECT_EQ(renderer->GetSprite()->GetName(), "icon_diamond");
    // one is a text, not a sprite, so the renderer ends up without a picture.
    object->GetComponent<AsyncSpriteRenderer>()->Load("one");
    EXPECT_TRUE(StepUntil([&] { return renderer->GetSprite() == nullptr; }));
}

TEST_F(BundleTest, TheLastSpriteSetThatHasANameAnswers) {
    const auto atlas =
        std::make_shared<SpritesData>(Engine::Read<SpritesData>(Pack::ParseYaml("atlas: PropProp", "test")));
    const auto patch = std::make_shared<SpritesData>();
    const auto coin = std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(1, 1));
    coin->SetName("icon_coin");
    patch->AddSprite(coin);

    SpritesHandler handler;
    // A later set goes before an earlier one and the null one is skipped: the coin comes from
    // patch, while the diamond is still found in the atlas. Case matters here, unlike in the names
    // given to a loader.
    handler.SetData({atlas, patch, nullptr});
    EXPECT_EQ(handler.FindSprite("icon_coin"), coin);
    EXPECT_TRUE(handler.FindSprite("icon_diamond"));
    EXPECT_FALSE(handler.FindSprite("ICON_COIN"));

    // Adding to a set that hasn't been searched yet keeps what content put there.
    auto extended = Engine::Read<SpritesData>(Pack::ParseYaml("atlas: Stats", "test"));
    const size_t authored = extended.spritesList().size();
    extended.AddSprite(coin);
    EXPECT_EQ(extended.spritesList().size(), authored + 1);
}

}  // namespace
}  // namespace Pellam
