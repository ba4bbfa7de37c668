#pragma once

#include <memory>
#include <optional>

#include "game/Common.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

class TDTestGuideConfig;

// The step tutorial. A preference for each step counts the taps that it has had.
class TestGuideMgr final : public TSingleton<TestGuideMgr> {
public:
    enum class Type {
        FirstOpen,
        FirstStartFight,
        FirstZombieComing,
        FirstKillZombie,
        FirstBossComing,
        FirstUnlcokFriend,
        SecondOpen,
        SecondStartFight,
        FirstUpgradeFriend,
        ThirdOpen,
        ThirdStartFight,
        FirstDragonComing,
        FirstDragonAtk,
        FirstGetWeapon,
        FirstWantToEquip,
        FirstChooseSecondWeapon,
        FirstChooseNewWeapom,
        FirstWeaponTips,
        FirstLose = 10000,
        FirstChooseWeapon,
        FirstClickWeapon,
        FirstClickWeaponUpgrade,
        FirstUpgradeWeapon,
        FirstCloseWeaponUpgrade,
    };

    // Offers again the steps of any sequence that the last run left unfinished.
    void Init();

    // Asks for a step: `args` are its Type and, if it points at something, that object. `callback` does what a tap on
    // that object would. The request is dropped unless the step is pending, the one before it is done, and no step
    // is on screen.
    void TriggerTestGuide(Run<> callback, const Args& args);

    // Counts a step as done without showing it, on the same terms as TriggerTestGuide would show it, but whether or not
    // another step is on screen: for one whose lesson the player has already learned unasked.
    void PassTestGuide(Type type);

    // The panel reports each tap here.
    void OnClickCallback(const TDTestGuideConfig& config);

    static int GetTaps(int step);
    static void SetTaps(int step, int taps);

private:
    // The step's row, while it is pending and the one before it is done; null otherwise.
    std::shared_ptr<const TDTestGuideConfig> FindDueStep(int step) const;
    static void LogFinished(int step);

    Run<> m_Callback;
    std::optional<int> m_Performing;  // The step whose callback is running.
};

}  // namespace Torvane::Game
