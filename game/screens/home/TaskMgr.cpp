/*
 * Checks progress events against the targets of the current task and announces the task when they
 * are met. UpdateTaskProgress, run by a repeating timer, replays the saved progress as the same
 * events that live changes use, so old and new progress go through the same handlers. Init must
 * have subscribed them first, or the replay has no effect here. Rewards take a separate path, in
 * which OnReceiveReward pays for the task that its event names.
 */
#include "game/screens/home/TaskMgr.h"

#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDTask.h"
#include "pellam/kernel/Timer.h"

namespace Torvane::Game {
namespace {

using Define::TaskType;
using Targets = std::vector<int>;

constexpr float kCheckSeconds = 2;

// Completes the current task if it has that type and `isMet` accepts its targets. The task has to give as many
// numbers as the event does, `valueCount`.
template <class Test>
void CheckTask(TaskType type, size_t valueCount, Test isMet) {
    // Looked up afresh on every call, because the current task changes between events. The size
    // test runs before `isMet`, so the handlers can index their targets without a check of their
    // own.
    const auto task = TDTaskTable::Find(PlayerInfoMgr::data()->curTaskID);
    if (!task || task->type() != type || task->taskTargetLst().size() < valueCount) return;
    if (isMet(task->taskTargetLst())) Events::Send(TaskCompleteEvent{task->iD()});
}

}  // namespace

void TaskMgr::Init() {
    m_Events.Listen(this, &TaskMgr::OnUpgradeFactoryLv);
    m_Events.Listen(this, &TaskMgr::OnUpgradeHeroLv);
    m_Events.Listen(this, &TaskMgr::OnUnlockGunFactory);
    m_Events.Listen(this, &TaskMgr::OnClearanceDays);
    m_Events.Listen(this, &TaskMgr::OnReceiveReward);
}

void TaskMgr::SyncTask() {
    // Cancelling first means that a repeated call restarts the check instead of leaving two timers
    // running.
    CleanTimer();
    m_TimerId = Timer::S()->Post2Really({this, [this](int) { UpdateTaskProgress(); }}, kCheckSeconds, Timer::kForever);
}

void TaskMgr::CleanTimer() { Timer::CancelAndClear(m_TimerId); }

void TaskMgr::UpdateTaskProgress() {
    const GameData& data = *PlayerInfoMgr::data();
    for (const auto& factory : data.basementDatas.saveDatas()) {
        Events::Send(UpgradeFactoryLvEvent{factory->id, factory->lv});
        // A factory at level 0 reports its level but doesn't count as unlocked.
        if (factory->lv > 0) Events::Send(UnlockGunFactoryEvent{factory->id});
    }
    Events::Send(UpgradeHeroLvEvent{data.currentPlayerLevel});
    Events::Send(ClearanceDaysEvent{data.currentIdleLevel});
}

void TaskMgr::OnUpgradeFactoryLv(const UpgradeFactoryLvEvent& event) {
    // The targets are a factory and its lowest accepted level: {2, 5} accepts factory 2 at level
    // 7, but not factory 3 at level 9.
    CheckTask(TaskType::UpgradeFactoryLv, 2,
              [&](const Targets& target) { return event.factory == target[0] && event.level >= target[1]; });
}

void TaskMgr::OnUpgradeHeroLv(const UpgradeHeroLvEvent& event) {
    CheckTask(TaskType::UpgradeHeroLv, 1, [&](const Targets& target) { return event.value >= target[0]; });
}

void TaskMgr::OnUnlockGunFactory(const UnlockGunFactoryEvent& event) {
    CheckTask(TaskType::UnlockGunFactory, 1, [&](const Targets& target) { return event.value == target[0]; });
}

// With a target of 3, an event value of 3 isn't enough, since that day is still to be played; 4
// meets it.
void TaskMgr::OnClearanceDays(const ClearanceDaysEvent& event) {
    // The event gives the day that is now to be played.
    CheckTask(TaskType::ClearanceDays, 1, [&](const Targets& target) { return event.value > target[0]; });
}

void TaskMgr::OnReceiveReward(const ReceiveRewardEvent& event) {
    // Uses the event's task, not curTaskID, so the payment doesn't depend on whether the record
    // has moved on.
    const auto task = TDTaskTable::GetData(event.task);
    if (!task) return;
    const Vector3 iconPosition = event.iconPosition;
    const Handle<WorldUIPanel> worldUI = WorldUIPanel::S();
    const auto payCoins = [&](const BigInteger& coins) {
        // Without a world UI only the flying icons are dropped; the balance still grows.
        if (worldUI) worldUI->AllocateCoinUIRandom(iconPosition);
        PropMgr::S()->AddPropByType(Define::PropType::Coin, coins);
    };
    switch (task->rewardType()) {
        case Define::RewardType::FixedCoin: payCoins(task->value()); break;
        case Define::RewardType::CusMonCoin:
            payCoins(ValueExtensions::TaskRewardCoin(task->value(), PlayerInfoMgr::data()->currentIdleLevel));
            break;
        case Define::RewardType::Diamond:
            if (worldUI) worldUI->AllocateDiamondUIRandom(iconPosition);
            PropMgr::S()->AddPropByType(Define::PropType::Diamond, task->value());
            break;
    }
}

}  // namespace Torvane::Game
