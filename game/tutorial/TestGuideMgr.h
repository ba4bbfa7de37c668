#pragma once

#include "game/Common.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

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

    // Asks for a step: `args` are its Type and, if it points at something, that object.
    void TriggerTestGuide(Run<> /*callback*/, const Args& /*args*/) {}

    // Offers again the steps of any sequence that the last run left unfinished.
    void Init();
};

}  // namespace Torvane::Game
