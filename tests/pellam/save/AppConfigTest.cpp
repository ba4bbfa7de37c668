/*
 * Checks which configuration the game ends up with when its assets are present, partly missing or
 * missing together with their defaults. The fixture rebuilds the package without the named assets
 * and mounts the result. A test must do this before it first asks for a config, because
 * AppConfig::S() goes on handing out the copy it has made.
 */
#include "pellam/save/AppConfig.h"

#include "base/File.h"
#include "base/Zip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Package.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

class AppConfigTest : public Testing::EngineTest {
protected:
    // Goes on with a package whose built-in resources lack these.
    static void RemoveFromPackage(std::initializer_list<std::string_view> names) {
        const std::string entry = "builtin/resources";
        const auto bundle = Engine::BundleFile::Decode(Engine::Package::Read(entry).value());
        std::vector<Engine::BundleFile::Entry> kept;
        for (const auto& [key, asset] : bundle->GetEntries()) {
            // Only the name is compared, so assets of any type that bear a listed name are left
            // out.
            if (std::ranges::count(names, asset.name) == 0) kept.push_back(asset);
        }
        const std::filesystem::path package = Testing::TempFolder() / "lacking.obb";
        // A failed ASSERT leaves only this function; the calling test would run on with the
        // package that was mounted before.
        ASSERT_TRUE(Base::WriteZip(package, {{entry, Engine::BundleFile::Encode(kept)}}));
        Engine::Package::Mount(package);
    }
};

TEST_F(AppConfigTest, TheShippedGameNamesNoServer) {
    const Handle<AppConfig> config = AppConfig::S();
    EXPECT_EQ(config->appMode(), APP_MODE::ReleaseMode);
    EXPECT_EQ(config->serverIp() + config->websocketUri() + config->KvsServerIp() + config->cloudUrl(), "");
    EXPECT_FALSE(config->isResUpdateActive() || config->isCloudLanguage());
}

TEST_F(AppConfigTest, TheWorkingCopyChangesWithoutTheAsset) {
    const auto asset = Engine::Assets::LoadResource<AppConfig>("Config/AppConfig");
    // Both writes and the read below reach the same working copy through separate calls of S(),
    // while the asset loaded above stays in ReleaseMode.
    AppConfig::S()->m_TestServerIp = "test";
    AppConfig::S()->SetAppMode(APP_MODE::TestMode);
    EXPECT_EQ(AppConfig::S()->serverIp(), "test");
    EXPECT_EQ(asset->appMode(), APP_MODE::ReleaseMode);
}

TEST_F(AppConfigTest, MissingAssetsFallBackOnTheDefaults) {
    RemoveFromPackage({"AppConfig", "ProjectConfig"});
    ExpectError("Failed to Load Asset From Resources:Config/AppConfig");
    // DebugMode tells the default asset from the shipped one, which says ReleaseMode.
    EXPECT_EQ(AppConfig::S()->appMode(), APP_MODE::DebugMode);
    EXPECT_EQ(m_Log.Count("Will Use Default App Config."), 1);
    EXPECT_EQ(m_Log.Count("Try Load Default Config."), 1);
}

TEST_F(AppConfigTest, WithoutAnyAppConfigTheStartEnds) {
    RemoveFromPackage({"AppConfig", "DefaultAppConfig"});
    AllowError("Config");
    // A missing default gives the caller an empty handle here, whereas the project path getter in
    // the next test throws.
    EXPECT_FALSE(AppConfig::S());
    EXPECT_EQ(m_App.GetAbortReason(), "Not Find Default App Config File!");
}

TEST_F(AppConfigTest, WithoutAnyProjectConfigTheStartEnds) {
    RemoveFromPackage({"ProjectConfig", "DefaultProjectConfig"});
    AllowError("Config");
    EXPECT_THROW(ProjectPathConfig::uiRootPath(), std::logic_error);
    EXPECT_EQ(m_App.GetAbortReason(), "Not Find Default Project Config File!");
}

}  // namespace
}  // namespace Pellam
