#pragma once

#include "game/Common.h"
#include "game/events/Events.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

// Compares the current task with the player's progress and sends OnTaskComplete when it is met. Moving on to the next
// task is the task widget's job, and so is asking for the reward with OnReceiveReward.
class TaskMgr final : public TSingleton<TaskMgr> {
public:
    // Listens for the rest of the run.
    void Init();
    // Starts and stops the regular check, which finds a task that was met before it came up.
    void SyncTask();
    void CleanTimer();
    // Announces all of the player's progress again.
    void UpdateTaskProgress();

private:
    void OnUpgradeFactoryLv(const UpgradeFactoryLvEvent& event);
    void OnUpgradeHeroLv(const UpgradeHeroLvEvent& event);
    void OnUnlockGunFactory(const UnlockGunFactoryEvent& event);
    void OnClearanceDays(const ClearanceDaysEvent& event);
    void OnReceiveReward(const ReceiveRewardEvent& event);

    int m_TimerId = 0;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
