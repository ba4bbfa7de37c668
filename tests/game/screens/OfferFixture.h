#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/tables/TDTask.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/stock/FloatMessagePanel.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Target.h"

namespace Torvane::Game {

// The home screen on day 5 with no soldier and no task left, so that only the screen under test moves a balance.
class OfferFixture : public Testing::GameTest {
protected:
    using GameTest::GameTest;

    static constexpr int kDay = 5;
    static constexpr double kVideoSeconds = 3.5;

    void SetUp() override {
        BootToHome();
        Record().currentIdleLevel = kDay;
        Record().curTaskID = TDTaskTable::count();
        m_StartCoins = Record().GetCoins();
    }

    BigInteger CoinsGained() const { return Record().GetCoins() - m_StartCoins; }

    void Open(UIID id, const Args& args = {}) {
        UIMgr::S()->OpenPanel(id, args);
        Play(Format("until {0}", EnumeratorName(id)));
    }
    // For a panel that has no UI id.
    void OpenTemplate(const std::string& name) {
        constexpr int kSpareId = 900;
        UIDataTable::AddPanelData(kSpareId, nullptr, name);
        UIMgr::S()->OpenPanel(kSpareId);
        Play("until " + name);
    }
    static bool IsOpen(EnumKey id) { return UIMgr::S()->HasPanelActiveInScene(id); }
    static bool IsShown(std::string_view target) { return Drive::Target(target).FindShown() != nullptr; }

    // The later taps land on the same spot, whatever has come to lie there.
    void Tap(std::string_view target, int times = 1) {
        const Vector2 spot = Drive::FindOnScreen(*Drive::Target(target).Require())->GetCenter();
        for (int i = 0; i < times; ++i) m_Driver.Tap(spot);
    }
    void Watch(std::string_view button, int taps = 1) {
        Tap(button, taps);
        Wait(kVideoSeconds);
    }
    // The player gets nothing for a video that is skipped, fails or isn't there. Afterwards videos pay again.
    void MissEveryVideo(std::string_view button) {
        for (const char* answer : {"skip", "fail", "nofill"}) {
            Play(Format("ads {0}", answer));
            Watch(button);
        }
        Play("ads reward\nwait 70");
    }

    bool HasToast(std::string_view text) {
        Step(2);
        return std::ranges::any_of(Engine::Scenes::FindComponents<FloatMessageItem>(),
                                   [&](const auto& toast) { return Engine::FindShownText(toast->Object()) == text; });
    }

    BigInteger m_StartCoins;
};

}  // namespace Torvane::Game
