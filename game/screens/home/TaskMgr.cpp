#include "game/screens/home/TaskMgr.h"

#include "game/core/EventID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDTask.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Timer.h"

namespace Torvane::Game {
namespace {

using Define::TaskType;
using Targets = std::vector<int>;

constexpr float kCheckSeconds = 2;

// Completes the current task if it has that type and `isMet` accepts its targets. Event and task both have to give
// `valueCount` numbers.
template <class Test>
void CheckTask(TaskType type, size_t valueCount, const Args& args, Test isMet) {
    const auto task = TDTaskTable::Find(PlayerInfoMgr::data()->curTaskID);
    if (!task || task->type() != type || args.size() < valueCount || task->taskTargetLst().size() < valueCount) return;
    if (isMet(task->taskTargetLst())) EventSystem::S()->Send(EventID::OnTaskComplete, task->iD());
}

}  // namespace

void TaskMgr::Init() {
    EventSystem& bus = *EventSystem::S();
    bus.Register(EventID::OnUpgradeFactoryLv, {this, &TaskMgr::OnUpgradeFactoryLv});
    bus.Register(EventID::OnUpgradeHeroLv, {this, &TaskMgr::OnUpgradeHeroLv});
    bus.Register(EventID::OnUnlockGunFactory, {this, &TaskMgr::OnUnlockGunFactory});
    bus.Register(EventID::OnClearanceDays, {this, &TaskMgr::OnClearanceDays});
    bus.Register(EventID::OnReceiveReward, {this, &TaskMgr::OnReceiveReward});
}

void TaskMgr::SyncTask() {
    CleanTimer();
    m_TimerId = Timer::S()->Post2Really({this, [this](int) { UpdateTaskProgress(); }}, kCheckSeconds, Timer::kForever);
}

void TaskMgr::CleanTimer() { Timer::CancelAndClear(m_TimerId); }

void TaskMgr::UpdateTaskProgress() {
    const GameData& data = *PlayerInfoMgr::data();
    EventSystem& bus = *EventSystem::S();
    for (const auto& factory : data.basementDatas.saveDatas()) {
        bus.Send(EventID::OnUpgradeFactoryLv, factory->id, factory->lv);
        if (factory->lv > 0) bus.Send(EventID::OnUnlockGunFactory, factory->id);
    }
    bus.Send(EventID::OnUpgradeHeroLv, data.currentPlayerLevel);
    bus.Send(EventID::OnClearanceDays, data.currentIdleLevel);
}

void TaskMgr::OnUpgradeFactoryLv(int /*key*/, const Args& args) {
    CheckTask(TaskType::UpgradeFactoryLv, 2, args,
              [&](const Targets& target) { return args.Get<int>(0) == target[0] && args.Get<int>(1) >= target[1]; });
}

void TaskMgr::OnUpgradeHeroLv(int /*key*/, const Args& args) {
    CheckTask(TaskType::UpgradeHeroLv, 1, args, [&](const Targets& target) { return args.Get<int>(0) >= target[0]; });
}

void TaskMgr::OnUnlockGunFactory(int /*key*/, const Args& args) {
    CheckTask(TaskType::UnlockGunFactory, 1, args,
              [&](const Targets& target) { return args.Get<int>(0) == target[0]; });
}

void TaskMgr::OnClearanceDays(int /*key*/, const Args& args) {
    // The event gives the day that is now to be played.
    CheckTask(TaskType::ClearanceDays, 1, args, [&](const Targets& target) { return args.Get<int>(0) > target[0]; });
}

void TaskMgr::OnReceiveReward(int /*key*/, const Args& args) {
    const auto task = args.empty() ? nullptr : TDTaskTable::GetData(args.Get<int>(0));
    if (!task) return;
    const Vector3 iconPosition = args.TryGet<Vector3>(1).value_or(Vector3(0));
    const Handle<WorldUIPanel> worldUI = WorldUIPanel::S();
    const auto payCoins = [&](const BigInteger& coins) {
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
