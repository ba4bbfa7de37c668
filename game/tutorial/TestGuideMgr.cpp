#include "game/tutorial/TestGuideMgr.h"

#include "engine/app/Prefs.h"
#include "game/core/Define.h"
#include "game/tables/TDTestGuideConfig.h"

namespace Torvane::Game {
namespace {

std::string StepKey(int step) { return Format("test_guide_{0}", step); }

}  // namespace

void TestGuideMgr::Init() {
    // "No step" always counts as done.
    Engine::Prefs::SetInt(StepKey(Define::INVALID_ID), 1);
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        if (Engine::Prefs::GetInt(StepKey(step->finishID())) == 0) Engine::Prefs::SetInt(StepKey(step->iD()), 0);
    }
}

}  // namespace Torvane::Game
