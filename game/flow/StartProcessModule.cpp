/*
 * Defines the four nodes of the start and appends them in their order. A node reports its end
 * through SetIsFinish: the environment, module and login nodes do so in the same call that does
 * their work, while the table node polls until its loading is over. That node is also the gate, as
 * it finishes only when no fatal fault was found.
 */
#include "game/flow/StartProcessModule.h"

#include "base/StartTrace.h"
#include "engine/app/App.h"
#include "game/core/TableFaults.h"
#include "game/core/modules/ColorModule.h"
#include "game/core/modules/CommonResModule.h"
#include "game/core/modules/InputModule.h"
#include "game/core/modules/UIDataModule.h"
#include "game/flow/GameMgr.h"
#include "game/tables/TableModule.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/save/AppConfig.h"

namespace Torvane::Game {
namespace {

class InitEnvironmentNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:InitEnvironmentNode");
        const Base::StartTrace::Step step("environment");
        ResMgr::S()->InitResMgr();
        AppConfig::S()->InitAppConfig();
        // Before the record is read or written, and whatever becomes of the package later.
        ERunner::Run([] { CipherConfig::Load(); });
        RandomHelper::Reseed();
        SetIsFinish(true);
    }
};

// OnBegin only adds the table module and keeps its handle. OnExecute returns without finishing
// until that module reports its tables loaded, so the node lasts as long as the loading does.
class LoadTableNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:LoadTableNode");
        m_TableModule = GameMgr::S()->AddCom<TableModule>();
    }

    void OnExecute() override {
        if (!m_TableModule->isTableLoadFinish()) return;
        const std::vector<TableFault> faults = FindFatalTableFaults();
        if (!faults.empty()) Engine::App::Abort("The game's data is damaged: " + faults.front().ToString());
        // With a fault the node stays unfinished, so it doesn't report success while the
        // application is ending.
        SetIsFinish(faults.empty());
    }

    Handle<TableModule> m_TableModule;
};

class InitModuleNode final : public ExecuteNode {
    void OnBegin() override {
        Log::i("ExecuteNode:InitModuleNode");
        const Base::StartTrace::Step step("modules");
        AdsMgr::S()->InitAllAdData();
        const Handle<GameMgr> game = GameMgr::S();
        game->AddCom<UIDataModule>();
        game->AddCom<InputModule>();
        game->AddCom<CommonResModule>();
        ColorModule::S()->Init();
        SetIsFinish(true);
    }
};

// The game has no accounts, so logging in takes no time.
class LoginNode final : public ExecuteNode {
    void OnExecute() override {
        Log::i("ExecuteNode:LoginNode");
        SetIsFinish(true);
    }
};

}  // namespace

// The environment comes first because it readies the resources and the cipher settings. The tables
// are checked before the modules are added, so damaged data stops the start at that point.
void StartProcessModule::InitExechuteContainer() {
    Append(std::make_shared<InitEnvironmentNode>());
    Append(std::make_shared<LoadTableNode>());
    Append(std::make_shared<InitModuleNode>());
    Append(std::make_shared<LoginNode>());
}

}  // namespace Torvane::Game
