/*
 * Runs the downloads of tables, cloud texts and remote values against a web server on the local
 * machine. The fixture points the configuration at that server, and the tests publish files, start
 * a fetch and wait for its callback. The server's journal of requests shows whether anything was
 * asked for, and stored files, parsed tables and log lines show what became of the replies.
 */
#include "base/File.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/save/AppConfig.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/SdkExtensions.h"
#include "pellam/sdk/net/CloudMgr.h"
#include "pellam/sdk/remote/RemoteConfigMgr.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;

class DownloadsThreadedTest : public Testing::SdkTest {
protected:
    DownloadsThreadedTest() {
        SDKConfig::S()->configServerUrl = m_Server.GetUrl();
        AppConfig::S()->m_IsResUpdateActive = true;
        // The spaces must be trimmed, since the tables are published under a path with a plain 2.
        AppConfig::S()->m_ResUpdateVersion = " 2 ";
        for (const char* name : {"app_config", "remote_config", "ad_config"})
            Publish(name, Table({"Id,Value", "edition,1"}));
    }

    void Publish(const std::string& table, const std::string& text) {
        m_Server.Put("/com.torvane.game/2/config/" + table + ".txt", text);
    }

    static std::string Stored(const std::string& table) {
        return Base::ReadFile(FilePath::persistentDataPath4Res() + "config/" + table + ".txt").value_or("");
    }

    // Gives how many files the check asked for.
    std::size_t Check() {
        // The journal keeps growing over the whole test, so the difference belongs to this check
        // alone.
        const std::size_t before = m_Server.GetJournal().size();
        bool isOver = false;
        RemoteConfigMgr::S()->StartChecker([&] { isOver = true; });
        // isOver is captured by reference and has to outlive the fetch, so the function waits here
        // before it returns.
        EXPECT_TRUE(AwaitOutside([&] { return isOver; }));
        return m_Server.GetJournal().size() - before;
    }

    // Gives "ok:" or "error:" with the callback's text.
    std::string FetchCloudText(const std::string& base, const std::string& file) {
        AppConfig::S()->m_CloudUtl = base;
        std::string result;
        // Both callbacks append instead of assigning, so a second one arriving before the return
        // would show in the text.
        CloudMgr::S()->GetCloudTextRes(
            file, [&](const std::string& text) { result += "ok:" + text; },
            [&](const std::string& text) { result += "error:" + text; });
        EXPECT_TRUE(AwaitOutside([&] { return !result.empty(); }));
        return result;
    }

    Testing::WebServer m_Server;
};

TEST_F(DownloadsThreadedTest, TablesAreFetchedAgainOnlyOnceTheyAreOld) {
    EXPECT_EQ(Check(), 3);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("edition"), 1);

    Publish("remote_config", Table({"Id,Value", "edition,2"}));
    // Ages are given in seconds before the simulated now and stored as ticks, the form in which
    // the check reads its last time.
    const auto stampAgo = [](int seconds) { return std::to_string(Engine::Time::Now().AddSeconds(-seconds).Ticks()); };
    Engine::Prefs::SetString("k_lpt123", stampAgo(10800));
    // Exactly 10,800 seconds, or three hours, is not yet old; one second more fetches the three
    // tables again.
    EXPECT_EQ(Check(), 0);
    Engine::Prefs::SetString("k_lpt123", stampAgo(10801));
    EXPECT_EQ(Check(), 3);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("edition"), 2);
    // A time that cannot be read counts as old, so a spoilt entry cannot block updates for good.
    Engine::Prefs::SetString("k_lpt123", "yesterday");
    EXPECT_EQ(Check(), 3);
}

TEST_F(DownloadsThreadedTest, AFailedFileKeepsItsStoredCopyAndFailsTheBatch) {
    Check();
    const std::string good = Stored("ad_config");
    // Without the stored time the next check is due at once.
    Engine::Prefs::Delete("k_lpt123");
    // A header without rows is refused, although the download itself succeeds.
    Publish("ad_config", "Id\tValue\n");
    Publish("remote_config", Table({"Id,Value", "edition,2"}));
    Check();
    EXPECT_TRUE(m_Log.Has("Update Config Error:HotUpdateRes:ad_config.txt"));
    // The new remote_config was fine, but the batch failed with ad_config, so edition 2 is not
    // taken over.
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("edition"), 1);

    SDKConfig::S()->configServerUrl = m_Server.GetUrl("/cut");
    Check();
    m_Server.Stop();
    Check();
    EXPECT_EQ(Stored("ad_config"), good);
    // A failed batch records no time, which leaves the next check free to try again.
    EXPECT_FALSE(Engine::Prefs::Has("k_lpt123"));
}

TEST_F(DownloadsThreadedTest, WithUpdatesOffTheCheckEndsAtOnce) {
    AppConfig::S()->m_IsResUpdateActive = false;
    bool isOver = false;
    RemoteConfigMgr::S()->StartChecker([&] { isOver = true; });
    // The callback has to come before StartChecker returns, as nothing here waits for it.
    EXPECT_TRUE(isOver);
}

TEST(AppVersions, CompareByTheirParts) {
    // Parts are compared as numbers, so 10 is above 9, where comparing texts would say the
    // opposite. An empty version is older than 1.0.0.
    for (const auto& [newer, older] : {std::pair{"1.10", "1.9"}, {"2", "1.9.9"}, {"1.0.1", "1"}, {"1.0.0", ""}}) {
        EXPECT_TRUE(RemoteConfigMgr::IsNewerVersion(newer, older)) << newer;
        EXPECT_FALSE(RemoteConfigMgr::IsNewerVersion(older, newer)) << newer;
    }
    // Parts that are missing count as 0, which makes these two equal and neither of them newer.
    EXPECT_FALSE(RemoteConfigMgr::IsNewerVersion("1.0.0", "1.0"));
}

TEST_F(DownloadsThreadedTest, CloudTextEndsInExactlyOneCallback) {
    m_Server.Put("/com.torvane.game/a.txt", "héllo");
    m_Server.Put("/com.torvane.game/empty.txt", "");
    ExpectError("404 >>> ");
    ExpectError("CloudMgr   :");

    EXPECT_EQ(FetchCloudText(m_Server.GetUrl(), "a.txt"), "ok:héllo");
    // An empty file is a success and must not be taken for a failure.
    EXPECT_EQ(FetchCloudText(m_Server.GetUrl(), "empty.txt"), "ok:");
    EXPECT_THAT(FetchCloudText(m_Server.GetUrl(), "b.txt"), StartsWith("error:404 >>> "));
    EXPECT_EQ(FetchCloudText(m_Server.GetUrl("/cut"), "a.txt"), "error:");
    // With no base address the error callback still comes, so a caller is not left waiting.
    EXPECT_EQ(FetchCloudText("", "a.txt"), "error:") << "as shipped";
}

TEST_F(DownloadsThreadedTest, OnlyARealValueReachesTheKeyValueCallback) {
    // Four replies that must not reach the callback, and one that must. The last key has a space,
    // to check that it is escaped in the address.
    const std::pair<const char*, const char*> replies[] = {
        {"empty", R"({"success": true, "data": {"v": ""}})"},
        {"refused", R"({"success": false, "data": {"v": "no"}})"},
        {"odd", R"({"success": true, "data": 3})"},
        {"broken", "{"},
        {"a b", R"({"success": true, "data": {"k": "a b", "v": "yes"}})"},
    };
    ExpectError("remote conf :");
    Texts values;
    for (const auto& [key, reply] : replies) {
        m_Server.Put(std::string("/v1/kv/game/web/") + key, reply);
        CustomExtensions::FetchRemoteConfParams(
            "game", key, [&](const std::string& value) { values.push_back(value); }, "web", m_Server.GetUrl());
    }
    // Waits for the value, the logged error and all five requests, because the fetches overlap and
    // the good reply alone would not show that the others were made.
    ASSERT_TRUE(AwaitOutside([&] {
        return !values.empty() && m_Log.Has("remote conf :") && m_Server.GetJournal().size() == std::size(replies);
    }));
    EXPECT_THAT(values, ElementsAre("yes"));
    EXPECT_THAT(m_Server.GetJournal(), Contains("GET /v1/kv/game/web/a%20b"));
}

TEST_F(DownloadsThreadedTest, TheKeyValueFetchRetriesThreeTimesAndThenLogsOnce) {
    AllowError("");
    CustomExtensions::FetchRemoteConfParams(
        "game", "key", [](const std::string&) { ADD_FAILURE(); }, "web", m_Server.GetUrl("/cut"));
    ASSERT_TRUE(AwaitOutside([&] { return m_Log.Has("remote conf :"); }));
    // One first attempt and three retries.
    EXPECT_THAT(m_Server.GetJournal(), SizeIs(4));
    // The retries are spaced out: at least 15 seconds of engine time pass before the fetch gives
    // up.
    EXPECT_GE(Engine::Time::RealSeconds(), 15);
    EXPECT_THAT(m_Log.GetLines(Base::Severity::Error), SizeIs(2));
}

}  // namespace
}  // namespace Pellam
