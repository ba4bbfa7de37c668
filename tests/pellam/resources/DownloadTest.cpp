/*
 * Runs downloads against a local web server and checks what reaches the disk, the memory and the
 * log. The fixture points the download addresses at that server, installs package "t" with build
 * time 5 and starts the resource manager. A test then puts replies on the server, starts a load or
 * a handler step, and steps the app until a callback sets a flag. Results are read from the files
 * below Res, from the server's journal of requests and from the log, so replies have to be in
 * place before the step that asks for them.
 */
#include <thread>

#include "base/Zip.h"
#include "engine/render/Texture.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/update/HotUpdateRes.h"
#include "pellam/resources/update/ResUpdateMgr.h"
#include "tests/pellam/resources/SampleBundles.h"
#include "tests/support/LoopbackServer.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using Testing::SamplePackage;

class DownloadThreadedTest : public Testing::EngineTest {
protected:
    // The members are built before this body runs, so m_Server can already give its address, while
    // m_Loader and m_Handler are constructed before the addresses are set and the manager is
    // started.
    DownloadThreadedTest() {
        ResUpdateConfig::RES_WEB_URL = ResUpdateConfig::ZIP_WEB_URL = m_Server.GetUrl("/");
        SamplePackage("t", 5).Add("t/same", {{"kept", "old"}}).Add("t/changed", {{"text", "old"}}).Install();
        ResMgr::S()->InitResMgr();
    }

    // The simulated clock all but stands still, so that a slow machine doesn't look like a stalled server.
    void Await(const bool& isDone) {
        // The flag is a reference, so a callback that runs during a step ends the loop. The limit
        // allows at least 30 seconds of real sleep, yet 30,000 steps of 1e-5 add up to only 0.3
        // simulated seconds, far too few to reach a download timeout.
        for (int frame = 0; !isDone; ++frame) {
            ASSERT_LT(frame, 30'000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_App.Step(false, 1e-5);
        }
    }
    // The callback also arrives when resources fail, so success has to be asked for separately
    // once the wait is over.
    bool Load() {
        bool isDone = false;
        m_Loader->LoadAsync([&] { isDone = true; });
        Await(isDone);
        return m_Loader->IsAllResLoadSuccess();
    }
    // Taking the step as a member pointer lets checking, updating, downloading and unzipping share
    // one wait. The outcome isn't returned; tests read it from m_Handler afterwards.
    void Perform(void (ResPackageHandler::*step)(ResPackageHandler::Callback)) {
        bool isDone = false;
        (m_Handler.*step)([&](ResPackageHandler&) { isDone = true; });
        Await(isDone);
    }
    // The name has to be added to the loader first, because that is what makes GetRes find the
    // resource whose target file, address and checker are then set. All this comes before the load
    // starts.
    void QueueFile(const std::string& name, const std::string& path, OnDownloadValidCheck checker = {}) {
        const std::string resName = ResPackageHandler::AssetName2ResName(name);
        m_Loader->Add2Load(resName);
        ResMgr::S()->GetRes<HotUpdateRes>(resName)->SetUpdateInfo(m_Res / name, m_Server.GetUrl(path), 10, checker);
    }
    // Putting a path again replaces its earlier reply, which is how a test repairs a damaged
    // bundle.
    void Serve(const SamplePackage& package) const {
        for (const auto& [path, bytes] : package.GetFiles()) m_Server.Put("/" + path, bytes);
    }
    // Reads an asset as a fresh start would see it. The release and the step let go of what is in
    // memory, and the reloaded table describes the files now on disk; without them the text could
    // come from the old bundle.
    std::string TextAfterRestart(const std::string& name) {
        m_Loader->ReleaseAllRes();
        Step();
        ResMgr::S()->ReloadABTable();
        return m_Loader->LoadSync<Engine::TextAsset>(name)->GetText();
    }

    const std::filesystem::path m_Res = Testing::DataFolder() / "Res";
    Testing::WebServer m_Server;
    std::shared_ptr<ResLoader> m_Loader = ResLoader::Allocate("Test");
    ResPackageHandler m_Handler{{"t", "Assets/"}};
};

TEST_F(DownloadThreadedTest, OnlyAValidReplyReplacesTheLocalFile) {
    m_Server.Put("/empty", "");
    m_Server.Put("/invalid", "<html>");
    m_Server.Put("/valid", "ID new");
    ASSERT_TRUE(Base::WriteFileSafely(m_Res / "table", "ID old"));
    // The valid reply comes last because it overwrites the file; the four before it must each
    // leave "ID old" behind. The checker turns down "<html>", which doesn't start with "ID".
    for (const std::string path : {"/status/404", "/cut", "/empty", "/invalid", "/valid"}) {
        QueueFile("table", path, [](std::string_view raw) { return raw.starts_with("ID"); });
        EXPECT_EQ(Load(), path == "/valid") << path;
        EXPECT_EQ(Base::ReadFile(m_Res / "table"), path == "/valid" ? "ID new" : "ID old") << path;
        // Each round queues the same name, so the loader has to let go of it before the next.
        m_Loader->ReleaseAllRes();
    }
}

TEST_F(DownloadThreadedTest, AStallTimesOutAndTheNewestWantedFileGoesNext) {
    QueueFile("stalled", "/stall");
    for (const std::string name : {"a", "b", "c"}) {
        m_Server.Put("/" + name, name);
        QueueFile(name, "/" + name);
    }
    // The stalled download is now under way with the others waiting behind it, so releasing "b"
    // withdraws a file that hasn't been requested yet.
    m_Loader->LoadAsync();
    m_Loader->ReleaseRes("HotUpdateRes:b");
    m_App.Step(false, 10.5);
    EXPECT_FALSE(m_Log.Has("TimeOut"));
    m_App.Step(false, 1);
    EXPECT_TRUE(m_Log.Has("ResDownloader: Downloading Error:TimeOut"));

    // Loading again on the same loader waits for what is left. The result is false because the
    // stalled file failed, although "a" and "c" arrive.
    EXPECT_FALSE(Load());
    std::vector<std::string> journal = m_Server.GetJournal();
    // Without the stalled request the journal shows just the order of the waiting files: "c",
    // queued last, goes before "a", and "b" is never asked for.
    std::erase(journal, "GET /stall");
    EXPECT_THAT(journal, ElementsAre("GET /c", "GET /a"));
}

TEST_F(DownloadThreadedTest, PicturesTextsAndSoundsAreFetchedIntoMemory) {
    m_Server.Put("/picture", Engine::Bitmap::Blank(3, 2).EncodePng());
    m_Server.Put("/text", "hello");
    const std::string picture = "NetImage:" + m_Server.GetUrl("/picture");
    const std::string text = "NetText:" + m_Server.GetUrl("/text");
    m_Loader->Add2Load(std::array{picture, text});
    ASSERT_TRUE(Load());
    EXPECT_EQ(ResMgr::S()->GetAsset<Engine::Texture>(picture)->GetWidth(), 3);
    EXPECT_EQ(std::any_cast<std::string>(ResMgr::S()->GetRes(text)->rawAsset()), "hello");

    ExpectError("Res:file:///absent.ogg, WWW Errors:");
    AllowError("WWW Errors:");
    // Four ways to fail: a reply that is no picture, a server error, a file that doesn't exist,
    // and a file that exists but holds a bundle instead of sound.
    for (const std::string& name :
         {"NetImage:" + m_Server.GetUrl("/text"), "NetText:" + m_Server.GetUrl("/status/500"),
          std::string("LocalMusic:/absent.ogg"), "LocalMusic:" + (m_Res / "Assets/t/same").string()}) {
        m_Loader->ReleaseAllRes();
        m_Loader->Add2Load(name);
        EXPECT_FALSE(Load()) << name;
    }
}

TEST_F(DownloadThreadedTest, AnUpdateFetchesWhatChangedAndStaysInItsFolder) {
    // Of these five bundles only "t/changed" and "t/added" are to be fetched. "t/same" has the
    // same content as the installed one, "t/barred" is on the black list and "../escape" would
    // land outside the package's folder.
    Serve(SamplePackage("t", 6)
              .Add("t/same", {{"kept", "old"}})
              .Add("t/changed", {{"text", "new"}})
              .Add("t/added", {{"extra", "new"}})
              .Add("t/barred", {{"barred", ""}})
              .Add("../escape", {{"evil", ""}}));
    ResPackage package("t", "Assets/");
    package.SetUpdateBlackList({"t/barred"});
    const ResPackageHandler& handler = ResUpdateMgr::S()->AddPackage(package);
    ExpectError("Refusing a bundle outside its folder:../escape");

    bool isDone = false;
    ResUpdateMgr::S()->CheckUpdate([&](bool needsUpdate) {
        EXPECT_TRUE(needsUpdate);
        // The flag takes the result itself, so a failed update would leave Await running to its
        // limit instead of passing unnoticed.
        ResUpdateMgr::S()->StartUpdate([&](bool result) { isDone = result; });
    });
    Await(isDone);
    EXPECT_EQ(handler.needUpdateFileCount(), 2);
    EXPECT_EQ(handler.alreadyUpdateFileSize(), handler.needUpdateFileSize());
    // One request for the remote table and one for each of the two bundles.
    EXPECT_EQ(m_Server.GetJournal().size(), 3);
    EXPECT_FALSE(std::filesystem::exists(m_Res / "Assets/t/update_config.bin"));
    EXPECT_EQ(TextAfterRestart("text") + TextAfterRestart("extra"), "newnew");
}

TEST_F(DownloadThreadedTest, AnUpdateGivesUpOnADamagedBundleAndResumesLater) {
    const SamplePackage update =
        SamplePackage("t", 6).Add("t/changed", {{"text", "new"}}).Add("t/added", {{"extra", "new"}});
    Serve(update);
    // The table still carries the hash and size of the real bundle, so these bytes can't match it.
    m_Server.Put("/Assets/t/changed", "damaged");
    ExpectError("Update Res Failed:HotUpdateRes:t/changed");
    Perform(&ResPackageHandler::CheckUpdateList);
    Perform(&ResPackageHandler::StartUpdate);
    EXPECT_FALSE(m_Handler.updateResult());
    EXPECT_EQ(m_Log.Count("Update Res Failed:"), ResPackageHandler::kMaxAttempts);
    EXPECT_EQ(TextAfterRestart("text"), "old");

    // The right bytes replace the damaged ones. Only one file is then left to update, because
    // "t/added" arrived in the first attempt and isn't fetched again.
    Serve(update);
    Perform(&ResPackageHandler::CheckUpdateList);
    EXPECT_EQ(m_Handler.needUpdateFileCount(), 1);
    Perform(&ResPackageHandler::StartUpdate);
    EXPECT_TRUE(m_Handler.updateResult());
    EXPECT_EQ(TextAfterRestart("text"), "new");
}

TEST_F(DownloadThreadedTest, AFailedCheckCallsBackWithNothingToUpdate) {
    ExpectError("Download remote abConfig File Failed.");
    // Nothing has been put on the server, so the table can't be fetched. The callback must come
    // all the same, or the wait would run to its limit.
    Perform(&ResPackageHandler::CheckUpdateList);
    EXPECT_FALSE(m_Handler.needUpdate());
}

TEST_F(DownloadThreadedTest, AZipIsUnpackedUnlessAnEntryLeavesItsFolder) {
    ExpectError("lies outside its folder");
    // From Assets/t the two ".." steps lead up to Res, so the bad entry would become Res/escape.
    // It has to go first, since the good archive leaves "t/!first" on disk.
    for (const std::string entry : {"t/../../escape", "t/fine"}) {
        ASSERT_TRUE(Base::WriteZip(m_Res / "made.zip", {{"t/!first", "1"}, {entry, "2"}}));
        m_Server.Put("/t.zip", Base::ReadFile(m_Res / "made.zip").value());
        Perform(&ResPackageHandler::DownloadPackage);
        ASSERT_TRUE(m_Handler.updateResult());
        Perform(&ResPackageHandler::UnZipPackage);
        EXPECT_EQ(m_Handler.updateResult(), entry == "t/fine");
        // "t/!first" is harmless and stands ahead of the bad entry, so its absence shows that one
        // bad entry keeps the whole archive from being unpacked.
        EXPECT_EQ(std::filesystem::exists(m_Res / "Assets/t/!first"), entry == "t/fine");
    }
    EXPECT_FALSE(std::filesystem::exists(m_Res / "escape"));
}

}  // namespace
}  // namespace Pellam
