#include "game/tutorial/TestGuideMgr.h"

#include "base/Console.h"
#include "engine/app/Prefs.h"
#include "game/core/UIID.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/enums/Define.h"
#include "game/tables/TDTestGuideConfig.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

std::string StepKey(int step) { return Format("test_guide_{0}", step); }

}  // namespace

int TestGuideMgr::GetTaps(int step) { return Engine::Prefs::GetInt(StepKey(step)); }

void TestGuideMgr::SetTaps(int step, int taps) { Engine::Prefs::SetInt(StepKey(step), taps); }

void TestGuideMgr::Init() {
    // "No step" always counts as done.
    SetTaps(Define::INVALID_ID, 1);
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        if (GetTaps(step->finishID()) == 0) SetTaps(step->iD(), 0);
    }
}

void TestGuideMgr::TriggerTestGuide(Run<> callback, const Args& args) {
    if (args.empty()) return;
    const auto config = FindDueStep(static_cast<int>(args.Get<Type>(0)));
    if (!config || UIMgr::S()->FindPanel(UIID::TestGuidePanel)) return;
    // A battle goes on behind the loading screen, which waits in game time. Its steps are left for the next battle.
    if (config->isPause() && !config->isUI() && SceneLogicMgr::S()->isLoading()) return;
    m_Callback = std::move(callback);
    UIMgr::S()->OpenTopPanel(UIID::TestGuidePanel, {}, args);
}

void TestGuideMgr::PassTestGuide(Type type) {
    const auto config = FindDueStep(static_cast<int>(type));
    if (!config) return;
    SetTaps(config->iD(), config->callbackCount());
    LogFinished(config->iD());
}

void TestGuideMgr::OnClickCallback(const TDTestGuideConfig& config) {
    const int step = config.iD();
    const int taps = GetTaps(step) + 1;
    const bool finished = taps >= config.callbackCount();
    // Let go of first, since the action may open the next step and leave that one's callback here.
    const Run<> callback = finished ? std::exchange(m_Callback, nullptr) : m_Callback;
    m_Performing = step;
    Base::Guarded(callback);
    m_Performing.reset();

    // A crash must not leave the step done and what it bought lost.
    PlayerInfoMgr::Save();
    SetTaps(step, taps);
    if (finished) LogFinished(step);
}

std::shared_ptr<const TDTestGuideConfig> TestGuideMgr::FindDueStep(int step) const {
    // A step's own action may ask for it again, before its tap has been counted.
    if (GetTaps(step) != 0 || step == m_Performing) return nullptr;
    auto config = TDTestGuideConfigTable::GetData(step);
    return config && GetTaps(config->lastID()) >= 1 ? config : nullptr;
}

void TestGuideMgr::LogFinished(int step) { DataAnalysisMgr::S()->CustomEvent("test_guide", std::to_string(step)); }

}  // namespace Torvane::Game
