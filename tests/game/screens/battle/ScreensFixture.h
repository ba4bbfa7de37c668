#pragma once

#include <sstream>

#include "base/File.h"
#include "engine/ui/Text.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/world/battle/EntityBase.h"
#include "game/world/battle/EntityMgr.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"
#include "platform/analytics/Journal.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Target.h"

namespace Torvane::Game {

inline constexpr int kPistol = Define::STARTER_WEAPON_ID;
inline constexpr int kSmg = 101020100;
inline constexpr int kRailgun = 101080300;
inline constexpr int kDragonDay = 3;

// The shipped game at its home screen, for tests that go through the real panels.
class ScreensFixture : public Testing::GameTest {
protected:
    ScreensFixture() { BootToHome(); }

    // Goes into that day's battle without paying. No wave comes, nor the boss until it is called.
    void EnterBattle(int day) {
        constexpr float kNever = 1e6f;
        Record().currentIdleLevel = day;
        SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
        Play("until GamingPanel\ngone LoadingPanel");
        Battle().toNextTime = Battle().levelTime = kNever;
    }
    // The boss's entity id.
    int CallBoss() {
        const auto& announced = Heard(EventID::OnRoleIsBoss);
        Battle().levelTime = 0;
        Step(2);
        return announced.back().Get<int>(0);
    }
    static void Hurt(int entityId, const BigInteger& damage = 1'000'000'000) {
        EventSystem::S()->Send(EventID::OnRoleActBehurt, entityId, damage);
    }
    static FpsBattleData& Battle() { return *FpsBattleData::S(); }

    static bool IsOpen(UIID id) { return UIMgr::S()->HasPanelActiveInScene(id); }
    static bool IsShown(const std::string& target) { return Drive::Target(target).FindShown() != nullptr; }
    template <class T>
    static Handle<T> Shown(const std::string& target) {
        return Drive::Target(target).FindShown()->GetComponent<T>();
    }
    // The lines of the analytics journal that have the event.
    static std::string Reported(const std::string& event) {
        std::istringstream journal(Base::ReadFile(Testing::DataFolder() / Platform::Journal::kFileName).value_or(""));
        std::string found;
        for (std::string line; std::getline(journal, line);) {
            if (line.find('"' + event + '"') != std::string::npos) found += line + '\n';
        }
        return found;
    }
};

}  // namespace Torvane::Game
