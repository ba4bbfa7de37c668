/*
 * Loads tables from files the tests write themselves and checks what the tables, the language
 * manager and the labels then hold. Override puts a text into the data folder first, then a load
 * runs as a routine on m_Actor or through a module, and frames are stepped until the rows are in
 * place. Parsing and taking over the rows are separate stages, so a finished parse alone changes
 * nothing a reader sees.
 */
#include <latch>

#include "base/File.h"
#include "engine/ui/Text.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/actors/AbstractActor.h"
#include "pellam/save/AppConfig.h"
#include "pellam/tables/AbstractTableModule.h"
#include "pellam/tables/ConfigTables.h"
#include "pellam/tables/GuideTables.h"
#include "pellam/tables/I18Mgr.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/tables/TableMgr.h"
#include "pellam/ui/TranslatedLabels.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

std::string Pairs(const std::string& rows) { return "ID\t\nstring\tstring\nId\tValue\n" + rows; }

class LanguageModule : public AbstractTableModule {
    void InitPreLoadTableMetaData() override {
        TableConfig::preLoadTableArray = {TDLanguageTable::GetLanguageMetaData()};
    }
    // Runs while the module still counts as loading, so once isTableLoadFinish turns true this
    // hook is already over.
    void OnTableLoadFinish() override { EXPECT_FALSE(isTableLoadFinish()); }
};

class TableLoadingThreadedTest : public Testing::EngineTest {
protected:
    static void Override(const std::string& table, const std::string& text) {
        ASSERT_TRUE(Base::WriteFileSafely(Testing::DataFolder() / "Res" / TableHelper::GetTableFilePath(table), text));
    }

    Handle<AbstractActor> m_Actor = SceneObject::Create("Host")->AddComponent<AbstractActor>();
};

TEST_F(TableLoadingThreadedTest, ABatchGoesOnPastMissingAndBrokenTables) {
    ExpectError("Can't Find File config/absent.txt");
    ExpectError("Parse table error TDabsent");
    ExpectError("Parse table error TDapp_config");
    ExpectError("No cell in column 2 at line 5");
    AllowError("No table data");
    // Row b has no second cell. Row a is parsed before it and stays, hence the count of 1 below.
    Override("app_config", Pairs("a\t1\nb\n"));

    bool isDone = false;
    // The entry with a null parser doesn't stop the batch, and the remote table stands last to
    // show that loading got past the three before it.
    m_Actor->StartRoutine(TableMgr::S()->ReadAll({{&TDGuideTable::Parse, "absent"},
                                                  {nullptr, "ignored"},
                                                  TDAppConfigTable::metaData(),
                                                  TDRemoteConfigTable::metaData()},
                                                 [&] { isDone = true; }));
    EXPECT_TRUE(TableMgr::S()->isLoading());
    ASSERT_TRUE(StepUntil([&] { return isDone; }));
    EXPECT_FALSE(TableMgr::S()->isLoading());
    EXPECT_EQ(TDAppConfigTable::count(), 1);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state"), "online");
}

TEST_F(TableLoadingThreadedTest, AReloadChangesNothingUntilTheMainThreadTakesIt) {
    TableConfig::delayLoadTableArray = {TDRemoteConfigTable::metaData()};
    Override("remote_config", Pairs("key\told\n"));
    TableMgr::S()->ReloadAll();
    const auto held = TDRemoteConfigTable::GetData("key");

    Override("remote_config", Pairs("key\tnew\n"));
    // The parser that counts down is listed after the remote table, and wait() blocks the main
    // thread, so parsing has to go on without that thread or the test would hang.
    std::latch parsed(1);
    m_Actor->StartRoutine(
        TableMgr::S()->ReadAll({TDRemoteConfigTable::metaData(), {[&](TableText) { parsed.count_down(); }, "const"}}));
    parsed.wait();
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key"), "old");
    Step(2);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key"), "new");
    EXPECT_EQ(held->value(), "old");
}

TEST_F(TableLoadingThreadedTest, ALanguageSwitchTranslatesTheScreen) {
    // The third column is not used. The backslash and n are two characters in the file and become
    // a line break in the label; {0} takes the first argument, 7.
    Override("language", "\t\t\n\t\t\nKey\tText\tNote\nhello\tHello\\n{0}\tignored\n");
    Override("language_fr", Pairs("hello\tSalut {0}\n"));
    I18Mgr::S()->Init();
    const Handle<LanguageModule> module = m_Actor->AddCom<LanguageModule>();
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));

    const auto label = Spawn("{Text: {}, AutoTranslation: {}}", UIMgr::S()->uiRoot()->GetObject());
    label->GetComponent<AutoTranslation>()->SetKeyValue("hello", {7});
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), "Hello\n7");

    std::string announced;
    // The listener reads the label during the event, so this checks that labels are translated
    // before the switch is announced.
    EventSystem::S()->Register(EngineEventID::OnLanguageTableSwitchFinish,
                               [&](int, const Args&) { announced = label->GetComponent<Engine::Text>()->GetText(); });
    I18Mgr::S()->SwitchLanguage(SystemLanguage::French);
    EXPECT_FALSE(module->isTableLoadFinish());
    Step(2);
    EXPECT_EQ(announced, "Salut 7");
    // A missing key comes back as itself and "-1" as empty text, so the sum is just "absent".
    EXPECT_EQ(TDLanguageTable::Get("absent") + TDLanguageTable::Get("-1"), "absent");
    EXPECT_EQ(m_Log.Count("in TDLanguage"), 1);
}

TEST_F(TableLoadingThreadedTest, CloudTextOutranksTheFileUnlessItIsMalformed) {
    Override("language", Pairs("hello\tfile\n"));
    I18Mgr::S()->Init();
    AppConfig::S()->m_IsCloudLanguage = true;
    std::vector<std::string> asked;
    // Failing each request at once makes the loader go on from the name with the language suffix
    // to the plain one, all within AddCom.
    TDLanguageTable::SetCloudFetch([&](const std::string& file, auto /*success*/, auto error) {
        asked.push_back(file);
        error("404");
    });
    m_Actor->AddCom<LanguageModule>();
    EXPECT_THAT(asked, testing::ElementsAre("language_en.txt", "language.txt"));

    TDLanguageTable::OnGetCloudTextSuccess(Pairs("hello\tcloud\n"));
    Step(2);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "cloud");
    // Each bad reply is refused whole: the row with "cut" is complete, yet the short row after it
    // keeps it from replacing "cloud".
    for (const std::string& reply :
         {std::string(), Pairs(""), Pairs("hello\tcut\nshort\n"), std::string("<html>\n<body>\n<p>\nGone\n")}) {
        TDLanguageTable::OnGetCloudTextSuccess(reply);
        EXPECT_EQ(TDLanguageTable::Get("hello"), "cloud") << reply;
    }
}

using LabelTest = Testing::EngineTest;

TEST_F(LabelTest, TranslationsChangeTheirLetterCase) {
    TDLanguageTable::Parse(Pairs("accent\télan Да\nplain\tgo On\n"));
    // Capital1st also raises an accented letter, while Capital1stAny leaves it alone but turns
    // "go" into "Go". The key NULL gives empty text.
    const std::array<std::string, 3> cases[] = {
        {"accent", "ToUpper", "ÉLAN ДА"},    {"accent", "ToLower", "élan да"},
        {"accent", "Capital1st", "Élan Да"}, {"accent", "Capital1stAny", "élan Да"},
        {"plain", "Capital1stAny", "Go On"}, {"NULL", "Capital1st", ""}};
    for (const auto& [key, type, text] : cases) {
        const auto label = Spawn("{Text: {}, AutoTranslation: {m_Key: '" + key + "', m_Type: " + type + "}}");
        EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), text);
    }
}

TEST_F(LabelTest, ACounterPopsFromItsSecondNumberOn) {
    const auto label = Spawn("{Text: {}, TextCountChanger: {}}");
    // Both rounds set the same 5, so the pop doesn't depend on the number having changed.
    for (const float scale : {1.0f, 1.2f}) {
        label->GetComponent<TextCountChanger>()->SetCount(5, true);
        Wait(0.3);
        EXPECT_NEAR(label->GetLocalScale().x, scale, 0.03f);
        Wait(0.3);
        EXPECT_EQ(label->GetLocalScale().x, 1);
    }
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), "5");
}

}  // namespace
}  // namespace Pellam
